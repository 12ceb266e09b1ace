// Ray - a half line in world space: where it starts and which way it points.
//
// Shared by the cameras (a ray through a screen pixel) and the physics casts
// that take it, so both speak the same type. The direction is unit length
// whenever a producer can make it so; consumers normalise before measuring.
#pragma once

#include "platform/core/Math.h"

namespace platform {

struct Ray {
    Vec3 origin{0, 0, 0};
    Vec3 direction{0, 0, 1};

    [[nodiscard]] Vec3 GetPoint(float distance) const { return origin + direction * distance; }
};

}  // namespace platform
