// DebugShapes - world-space lines and triangles that the physics world and the
// navigation mesh hand out for debug drawing. Plain data: the rendering
// backend draws them; nothing here draws. Colours are RGBA in 0..1.
#pragma once

#include "platform/core/Math.h"

namespace platform {

struct DebugLine {
    Vec3 from;
    Vec3 to;
    Vec4 color;
};

struct DebugTriangle {
    Vec3 a;
    Vec3 b;
    Vec3 c;
    Vec4 color;
};

}  // namespace platform
