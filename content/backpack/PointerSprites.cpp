/*
 * Rasterises three tutorial pointers from signed distance functions. Each public function passes
 * Paint a shape made by joining Segment and Convex distances with std::min, and Paint samples that
 * shape once per pixel of a square texture. The results sit in function-local statics, so painting
 * happens on the first call and later calls share the same sprite.
 */
#include "content/backpack/PointerSprites.h"

#include <algorithm>
#include <functional>
#include <string>

#include "platform/core/Math.h"
#include "platform/render/Rgba.h"
#include "platform/render/Sprite.h"
#include "platform/render/Texture.h"

namespace kro::content::backpack {
namespace {

using platform::Rgba;
using platform::Vec2;

constexpr int kPixels = 96;
constexpr float kOutline = 0.06F;  // of the picture's size
constexpr Rgba kInk{0.12F, 0.1F, 0.1F, 1};
constexpr Rgba kSkin{1.0F, 0.86F, 0.72F, 1};
constexpr Rgba kNail{1.0F, 0.95F, 0.9F, 1};
constexpr Rgba kYellow{1.0F, 0.82F, 0.15F, 1};

// Signed distance (in picture units 0 ... 1) from a point to a shape: negative inside.
using Shape = std::function<float(Vec2)>;

float Segment(Vec2 p, Vec2 a, Vec2 b) {
    const Vec2 ab = b - a;
    // Clamping the projection to the ends makes points beyond an end measure to that end, so
    // subtracting a radius gives a bar with round caps. The two ends must differ, or this divides
    // by zero.
    const float t = std::clamp(glm::dot(p - a, ab) / glm::dot(ab, ab), 0.0F, 1.0F);
    return glm::length(p - (a + ab * t));
}

// A convex polygon given counter-clockwise: the largest distance outside any of its edges.
float Convex(Vec2 p, std::initializer_list<Vec2> corners) {
    // Lower than any distance inside the picture, so the first edge replaces it.
    float outside = -1e9F;
    // Starting from the last corner makes the first pass test the edge that closes the polygon.
    const Vec2* previous = std::data(corners) + corners.size() - 1;
    for (const Vec2& corner : corners) {
        const Vec2 edge = glm::normalize(corner - *previous);
        // The cross product is positive when p lies to the left of the edge, which is the inner
        // side only for counter-clockwise corners; a clockwise list would turn the shape inside
        // out.
        const float leftOfEdge = edge.x * (p.y - previous->y) - edge.y * (p.x - previous->x);
        outside = std::max(outside, -leftOfEdge);
        previous = &corner;
    }
    return outside;
}

// The fill colour inside the shape, an ink outline around it, transparent elsewhere.
std::shared_ptr<platform::Sprite> Paint(const std::string& name, const Shape& shape, const Rgba& fill,
                                        const Shape& detail = {}, const Rgba& detailFill = {}) {
    auto texture = std::make_shared<platform::Texture>(kPixels, kPixels, platform::Color32{0, 0, 0, 0});
    texture->name = name;
    for (int y = 0; y < kPixels; ++y) {
        for (int x = 0; x < kPixels; ++x) {
            // Samples the pixel's centre: pixel 0 reads 0.5 / 96, about 0.005, and pixel 95 about
            // 0.995.
            const Vec2 p{(static_cast<float>(x) + 0.5F) / kPixels, (static_cast<float>(y) + 0.5F) / kPixels};
            const float d = shape(p);
            if (d > 0) continue;
            // The outline is taken from the shape's own rim, about 5.8 pixels deep (0.06 of 96),
            // so it does not enlarge the shape.
            Rgba colour = d > -kOutline ? kInk : fill;
            // The detail covers ink as well as fill, but cannot spill outside the shape because
            // those pixels were skipped above.
            if (detail && detail(p) <= 0) colour = detailFill;
            texture->SetPixel(x, y, colour.ToColor32());
        }
    }
    auto sprite = platform::Sprite::Create(name, std::move(texture));
    // As many pixels per unit as the picture is wide, so the sprite measures one world unit on
    // each side.
    sprite->pixelsPerWorldUnit = kPixels;
    return sprite;
}

}  // namespace

std::shared_ptr<platform::Sprite> FingerSprite() {
    // An index finger from the knuckles at the top right down to its tip in the bottom-left corner.
    static const auto sprite = Paint(
        "TutorialFinger",
        [](Vec2 p) {
            // The 0.16 radius around 0.17 leaves the tip 0.01 from the left and bottom edges; the
            // hand below ends at 0.72 + 0.27 = 0.99 on the other side.
            const float finger = Segment(p, {0.17F, 0.17F}, {0.6F, 0.6F}) - 0.16F;
            const float hand = glm::length(p - Vec2{0.72F, 0.72F}) - 0.27F;
            return std::min(finger, hand);
        },
        kSkin,
        [](Vec2 p) {
            return Segment(p, {0.16F, 0.16F}, {0.24F, 0.24F}) - 0.06F;
        },
        kNail);
    return sprite;
}

std::shared_ptr<platform::Sprite> CornerArrowSprite() {
    static const auto sprite = Paint(
        "TutorialArrow",
        [](Vec2 p) {
            const float head = Convex(p, {{0.02F, 0.02F}, {0.62F, 0.12F}, {0.12F, 0.62F}});
            // The shaft starts inside the head, whose back edge crosses the diagonal at 0.37, so
            // the two parts join without a gap.
            const float shaft = Segment(p, {0.3F, 0.3F}, {0.9F, 0.9F}) - 0.1F;
            return std::min(head, shaft);
        },
        kYellow);
    return sprite;
}

std::shared_ptr<platform::Sprite> DownArrowSprite() {
    static const auto sprite = Paint(
        "TutorialDownArrow",
        [](Vec2 p) {
            const float head = Convex(p, {{0.5F, 0.02F}, {0.95F, 0.45F}, {0.05F, 0.45F}});
            const float shaft = Convex(p, {{0.35F, 0.4F}, {0.65F, 0.4F}, {0.65F, 0.98F}, {0.35F, 0.98F}});
            return std::min(head, shaft);
        },
        kYellow);
    return sprite;
}

}  // namespace kro::content::backpack
