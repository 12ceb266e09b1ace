/*
 * Adapts the platform's touch list to the framework's own phase and position types. Both per-touch
 * queries check the index against the current count first, so asking for an absent touch yields a
 * neutral value.
 */
#include "framework/MultiPlatformTouchUtils.h"

#include "platform/core/TouchInput.h"

namespace Tessel {
namespace {

bool Exists(int index) noexcept {
    // With one touch down, index 0 passes while 1 and -1 fail.
    return index >= 0 && index < platform::TouchInput::TouchCount();
}

}  // namespace

int MultiPlatformTouchUtils::touchCount() noexcept {
    return platform::TouchInput::TouchCount();
}

TouchInfo MultiPlatformTouchUtils::GetTouchWithGUI(int index) noexcept {
    if (!Exists(index)) return TouchInfo::None;
    switch (platform::TouchInput::GetTouch(index).phase) {
        case platform::TouchPhase::Began:
            return TouchInfo::Began;
        case platform::TouchPhase::Moved:
            return TouchInfo::Moved;
        case platform::TouchPhase::Stationary:
            return TouchInfo::Stationary;
        case platform::TouchPhase::Ended:
            return TouchInfo::Ended;
        case platform::TouchPhase::Canceled:
            return TouchInfo::Canceled;
    }
    // Reached only for a phase value outside the cases above, which then reads as no touch.
    return TouchInfo::None;
}

platform::Vec3 MultiPlatformTouchUtils::GetTouchPosition(int index) noexcept {
    if (!Exists(index)) return {0, 0, 0};
    const platform::Vec2 position = platform::TouchInput::GetTouch(index).position;
    return {position.x, position.y, 0};
}

}  // namespace Tessel
