// MultiPlatformTouchUtils - the device's touches as the touch system reads
// them: count, phase and screen position (pixels, z = 0) of touch i this
// frame, from platform::TouchInput (a device, the window's mouse, or a
// scripted source). A touch that does not exist has phase None and position zero.
#pragma once

#include "framework/TouchInfo.h"
#include "platform/core/Math.h"

namespace Tessel {

class MultiPlatformTouchUtils {
public:
    [[nodiscard]] static int touchCount() noexcept;
    [[nodiscard]] static TouchInfo GetTouchWithGUI(int index) noexcept;
    [[nodiscard]] static platform::Vec3 GetTouchPosition(int index) noexcept;
};

}  // namespace Tessel
