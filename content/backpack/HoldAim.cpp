#include "content/backpack/HoldAim.h"

#include <cmath>

#include "platform/core/Transform.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"

namespace kro::content {

platform::Vec2 ScreenPointOf(const BackPack::GameStat& stat, const platform::Vec3& world) {
    return platform::Vec2(stat.mainCamera->WorldToScreen(world));
}

platform::Vec3 HeldWeaponTarget(const BackPack::GameStat& stat, const platform::Vec2& screenPoint) {
    const platform::Camera& camera = *stat.mainCamera;
    const float height = camera.GetTransform().Position().y;
    const float depth = camera.fieldOfView * std::abs(height / stat.yOffsetValue);
    // The touch offset is in reference pixels, scaled to the screen as the placement system scales it.
    const platform::Vec2 held =
        screenPoint + platform::Vec2(stat.touchOffset.x, stat.touchOffset.y) * platform::ExpandScale();
    return camera.ScreenToWorld({held.x, held.y, depth}) + stat.horizontalOffset;
}

platform::Vec2 FingerForHover(const BackPack::GameStat& stat, const platform::Vec3& world) {
    // The weapon and the tile it previews share one screen point, so the finger
    // moves until the weapon's screen point is the tile's; the map is nearly linear.
    const platform::Vec2 wanted = ScreenPointOf(stat, world);
    platform::Vec2 finger = wanted;
    for (int i = 0; i < 8; ++i) finger += wanted - ScreenPointOf(stat, HeldWeaponTarget(stat, finger));
    return finger;
}

}  // namespace kro::content
