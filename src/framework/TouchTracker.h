// TouchTracker - the one-finger input state shared by the backpack and battle
// touch systems: reads the first touch once per frame and raises exactly one
// single-touch event for its phase (position in screen pixels), and
// recognises a double tap (two begins less than DoubleTapSecond apart) and a
// long press (held for more than LongTouchSecond without moving more than
// LongTouchPermitDelta pixels in a frame; reported once per touch).
// Times are seconds of frame time. The second touch's fields are kept up to
// date when exactly two touches exist; nothing reads them.
#pragma once

#include "framework/FrameworkEvents.h"
#include "framework/TouchInfo.h"

namespace Tessel {

class TouchTracker {
public:
    static constexpr float DoubleTapSecond = 0.3F;
    static constexpr float LongTouchSecond = 0.78F;
    static constexpr float LongTouchPermitDelta = 3.0F;  // pixels per frame

    TouchInfo info = TouchInfo::None;
    platform::Vec3 touchPos{0, 0, 0};
    platform::Vec3 prevTouchPos{0, 0, 0};  // of the last frame that had a touch
    platform::Vec3 deltaPos{0, 0, 0};      // movement since then while Moved, else zero
    TouchInfo info2 = TouchInfo::None;
    platform::Vec3 touchPos2{0, 0, 0};
    platform::Vec3 prevTouchPos2{0, 0, 0};
    platform::Vec3 deltaPos2{0, 0, 0};
    bool isDoubleTapCheck = false;
    float doubleTapCheckSec = 0;
    bool isLongTouchCheck = false;
    float longTouchCheckSec = 0;
    bool isEnabled = true;

    void OnEnableTouch(bool enable) noexcept { isEnabled = enable; }
    // One frame: reads the device and raises the frame's events on gameEvent.
    void Step(float deltaTime, TouchEvents& gameEvent);

private:
    void CheckDoubleTap(TouchEvents& gameEvent);
    void CheckLongTouch(float deltaTime, TouchEvents& gameEvent);
};

}  // namespace Tessel
