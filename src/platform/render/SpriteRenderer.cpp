/*
 * Turns a sprite into a quad of two triangles per material slot. Corners gives the quad in the
 * object's space, shared by the bounds and the drawing so that both agree.
 */
#include "platform/render/SpriteRenderer.h"

#include "platform/core/SceneObject.h"
#include "platform/render/WorldGeometry.h"

namespace platform {

// Needs a sprite, which both callers check first. A 200 x 100 pixel sprite at 100 pixels per unit
// is 2 x 1 units; with a centred pivot it spans -1, -0.5 to 1, 0.5.
void SpriteRenderer::Corners(Vec2& lo, Vec2& hi) const {
    const Rect pixels = sprite->PixelRect();
    const float ppu = sprite->pixelsPerWorldUnit > 0 ? sprite->pixelsPerWorldUnit : 100.0F;
    const Vec2 size = pixels.Size() / ppu;
    lo = -sprite->pivot * size;
    hi = lo + size;
}

Bounds SpriteRenderer::LocalBounds() const {
    if (sprite == nullptr) return {};
    Vec2 lo;
    Vec2 hi;
    Corners(lo, hi);
    return Bounds::FromMinMax(Vec3(lo, 0), Vec3(hi, 0));
}

void SpriteRenderer::AppendGeometry(WorldGeometry& out, const Camera& /*camera*/) const {
    if (sprite == nullptr) return;
    Vec2 lo;
    Vec2 hi;
    Corners(lo, hi);
    const Mat4 m = GetTransform().LocalToWorldMatrix();
    const Rect uv = sprite->UvRect();
    const std::array<Vec3, 4> corners = {Vec3(m * Vec4(lo.x, lo.y, 0, 1)), Vec3(m * Vec4(hi.x, lo.y, 0, 1)),
                                         Vec3(m * Vec4(hi.x, hi.y, 0, 1)), Vec3(m * Vec4(lo.x, hi.y, 0, 1))};
    const std::array<Vec2, 4> uvs = {uv.Min(), Vec2(uv.XMax(), uv.y), Vec2(uv.XMax(), uv.YMax()),
                                     Vec2(uv.x, uv.YMax())};
    for (std::size_t slot = 0; slot < SlotCount(); ++slot) {
        const Rgba tint = color * SlotColor(slot);
        // Only the first slot shows the picture; further slots lay their plain tint over the whole
        // quad.
        const Texture* texture = slot == 0 ? sprite->texture.get() : nullptr;
        // Corners run from lower left through lower right and upper right to upper left, so both
        // triangles share the diagonal from 0 to 2.
        for (const auto& [a, b, c] :
             {std::array<std::size_t, 3>{0, 3, 2}, std::array<std::size_t, 3>{0, 2, 1}}) {
            WorldTriangle triangle;
            triangle.position = {corners[a], corners[b], corners[c]};
            triangle.uv = {uvs[a], uvs[b], uvs[c]};
            triangle.color = tint;
            triangle.texture = texture;
            triangle.lit = false;
            triangle.doubleSided = true;
            out.Add(triangle);
        }
    }
}

}  // namespace platform
