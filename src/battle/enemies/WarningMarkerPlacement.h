// WarningMarkerPlacement - where a spawn warning marker sits on the screen.
//
// Works in the local units of the marker canvas's root, whose origin is the
// screen centre. A spawn point inside the rectangle inset from the screen
// edge by the marker's own size plus a padding shows its marker over the
// point; a point outside is pulled back along the line from the centre onto
// that rectangle's border, so the marker points the way the enemies come from.
#pragma once

#include <algorithm>
#include <cmath>

#include "platform/core/Math.h"

namespace kro::Battle {

[[nodiscard]] inline platform::Vec2 PlaceWarningMarker(const platform::Vec2& point,
                                                       const platform::Vec2& screenSize,
                                                       const platform::Vec2& markerSize,
                                                       const platform::Vec2& padding) {
    const platform::Vec2 half = screenSize * 0.5F - markerSize - padding;
    const float r = std::max(std::abs(point.x / half.x), std::abs(point.y / half.y));
    return r > 1.0F ? point / r : point;
}

}  // namespace kro::Battle
