/*
 * Draws an image as triangles by addressing its rectangle in fractions from 0 to 1. Mapping turns
 * such a fraction into a screen point and a texture coordinate together, so a partial fill cuts
 * the sprite off instead of squeezing it. Straight fills become one shortened quad, the radial one
 * a fan of triangles.
 */
#include "platform/ui/UiImage.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/ui/UiDrawList.h"
#include "platform/ui/UiRect.h"

namespace platform {
namespace {

// Screen point and texture coordinate of a point given as fractions (u, v) of the rectangle.
struct Mapping {
    std::array<Vec3, 4> corners;  // bottom-left, top-left, top-right, bottom-right
    Rect uv;

    // Goes along the bottom and top edges by u, then between those two points by v, so a turned
    // rectangle is followed too; depth is dropped.
    [[nodiscard]] Vec2 At(float u, float v) const {
        const Vec3 bottom = corners[0] + (corners[3] - corners[0]) * u;
        const Vec3 top = corners[1] + (corners[2] - corners[1]) * u;
        const Vec3 point = bottom + (top - bottom) * v;
        return {point.x, point.y};
    }
    [[nodiscard]] Vec2 Uv(float u, float v) const { return {uv.x + uv.width * u, uv.y + uv.height * v}; }
    [[nodiscard]] PaintVertex Vertex(float u, float v, Color32 color) const {
        return {At(u, v), Uv(u, v), color};
    }
};

void AppendRadial(const Mapping& map, float amount, Color32 color, const Texture* texture, UiDrawList& out) {
    // A fan around the centre, clockwise from straight up, in steps of at most 1/64 turn.
    const int steps = std::max(1, static_cast<int>(std::ceil(amount * 64.0F)));
    std::array<PaintVertex, 3> triangle{};
    const PaintVertex centre = map.Vertex(0.5F, 0.5F, color);
    auto edge = [&](float turn) {
        const float angle = turn * 2.0F * std::numbers::pi_v<float>;
        Vec2 d(std::sin(angle), std::cos(angle));
        // Dividing by the larger part moves the point from the circle onto a square: an eighth of
        // a turn, about (0.71, 0.71), becomes (1, 1), the top-right corner. Sine and cosine are
        // never both zero, so the divisor is not either.
        d /= std::max(std::abs(d.x), std::abs(d.y));  // out to the rectangle's border
        return map.Vertex(0.5F + d.x * 0.5F, 0.5F + d.y * 0.5F, color);
    };
    for (int i = 0; i < steps; ++i) {
        // Both angles are worked out from i rather than summed up, so one triangle's end is
        // exactly the next one's start and no seam opens.
        triangle = {centre, edge(amount * static_cast<float>(i) / static_cast<float>(steps)),
                    edge(amount * static_cast<float>(i + 1) / static_cast<float>(steps))};
        out.AddTriangles(triangle, texture);
    }
}

}  // namespace

void UiImage::AppendDraw(UiDrawList& out, const UiDrawState& state) const {
    const UiRect* rect = Rect();
    if (rect == nullptr) return;
    // Without a fill mode fillAmount is ignored, even at 0.
    const float amount = fillMode == ImageFill::None ? 1.0F : std::clamp(fillAmount, 0.0F, 1.0F);
    if (amount <= 0) return;
    const Rgba tint = DrawColor(state);
    if (tint.a <= 0) return;
    const Mapping map{rect->WorldCorners(),
                      sprite != nullptr ? sprite->UvRect() : platform::Rect{0, 0, 1, 1}};
    const Texture* texture = sprite != nullptr ? sprite->texture.get() : nullptr;
    const Color32 color = tint.ToColor32();
    if (fillMode == ImageFill::Radial360) {
        AppendRadial(map, amount, color, texture, out);
        return;
    }
    // Only the axis being filled is shortened: Horizontal at 0.25 gives u1 = 0.25 and v1 = 1, the
    // left quarter of rectangle and sprite alike.
    const float u1 = fillMode == ImageFill::Horizontal ? amount : 1.0F;
    const float v1 = fillMode == ImageFill::Vertical ? amount : 1.0F;
    const std::array<PaintVertex, 6> quad = {map.Vertex(0, 0, color),   map.Vertex(0, v1, color),
                                             map.Vertex(u1, v1, color), map.Vertex(0, 0, color),
                                             map.Vertex(u1, v1, color), map.Vertex(u1, 0, color)};
    out.AddTriangles(quad, texture);
}

}  // namespace platform
