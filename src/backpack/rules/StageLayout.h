// StageLayout - where the two stage halves and the camera stand for a
// backpack extent.
//
// Every extra row pushes the lower stage (with the backpack) and the upper
// stage (with the shop) half a cell apart and pulls the camera back two
// tenths of the way from the initial to the maximal pose; every extra column
// pulls it back one tenth. The camera never rises above, nor comes nearer
// than, the maximal pose's height and depth. World units. Pure values.
#pragma once

#include "platform/core/Math.h"

namespace kro::BackPack {

struct StagePoses {
    platform::Vec3 initLowerPosition{0, 0, 0};
    platform::Vec3 initUpperPosition{0, 0, 0};
    platform::Vec3 initialCameraPosition{0, 0, 0};
    platform::Vec3 maxCameraPosition{0, 0, 0};

    // One tenth of the way from the initial camera pose to the maximal one.
    [[nodiscard]] platform::Vec3 CameraIntervalDirection() const {
        return (maxCameraPosition - initialCameraPosition) / 10.0F;
    }
};

struct StageLayout {
    platform::Vec3 lowerRoot{0, 0, 0};
    platform::Vec3 shopRoot{0, 0, 0};
    platform::Vec3 camera{0, 0, 0};
};

// V: extra rows, H: extra columns of the backpack (BackPackLevel).
[[nodiscard]] StageLayout ComputeStageLayout(const StagePoses& poses, int verticalUpLevel,
                                             int horizontalUpLevel);

}  // namespace kro::BackPack
