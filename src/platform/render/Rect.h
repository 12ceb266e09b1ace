// Rect - an axis-aligned rectangle in a plane: position of its lower-left
// corner and its size. Used for camera viewports (normalised or in pixels),
// sprite areas in a texture (pixels) and texture read-backs. Y grows upwards,
// as screen positions do (pixels from the bottom-left corner).
#pragma once

#include "platform/core/Math.h"

namespace platform {

struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    [[nodiscard]] float XMax() const noexcept { return x + width; }
    [[nodiscard]] float YMax() const noexcept { return y + height; }
    [[nodiscard]] Vec2 Min() const noexcept { return {x, y}; }
    [[nodiscard]] Vec2 Size() const noexcept { return {width, height}; }
    [[nodiscard]] Vec2 Center() const noexcept { return {x + width * 0.5F, y + height * 0.5F}; }
    [[nodiscard]] bool Contains(const Vec2& point) const noexcept {
        return point.x >= x && point.x < XMax() && point.y >= y && point.y < YMax();
    }

    friend bool operator==(const Rect&, const Rect&) = default;
};

}  // namespace platform
