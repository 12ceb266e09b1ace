/*
 * Derives every position afresh from the recorded poses, so repeated calls never add up.
 */
#include "backpack/rules/StageLayout.h"

#include <algorithm>

namespace kro::BackPack {

StageLayout ComputeStageLayout(const StagePoses& poses, int verticalUpLevel, int horizontalUpLevel) {
    const auto v = static_cast<float>(verticalUpLevel);
    StageLayout layout;
    layout.lowerRoot = poses.initLowerPosition + platform::Vec3(0, 0, -0.5F * v);
    layout.shopRoot = poses.initUpperPosition + platform::Vec3(0, 0, 0.5F * v);
    // Two rows and one column give 1 + 2 * 2 = 5 steps, half the way. Only y and z are limited
    // below; x is not.
    platform::Vec3 camera =
        poses.initialCameraPosition +
        poses.CameraIntervalDirection() * static_cast<float>(horizontalUpLevel + 2 * verticalUpLevel);
    camera.y = std::min(camera.y, poses.maxCameraPosition.y);
    camera.z = std::max(camera.z, poses.maxCameraPosition.z);
    layout.camera = camera;
    return layout;
}

}  // namespace kro::BackPack
