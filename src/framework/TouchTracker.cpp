/*
 * Turns the first touch's phase into events and runs two timers on top, one for double taps and
 * one for long presses. Each step ages the tap window, reads the touch, raises its phase event,
 * then updates the movement and the long press. Disabling stops all of this, timers included.
 */
#include "framework/TouchTracker.h"

#include "framework/MultiPlatformTouchUtils.h"

namespace Tessel {

void TouchTracker::Step(float deltaTime, TouchEvents& gameEvent) {
    if (!isEnabled) return;
    // Runs before the no-touch return because the window must keep ageing while the finger is up
    // between taps.
    if (isDoubleTapCheck) {
        doubleTapCheckSec += deltaTime;
        if (doubleTapCheckSec >= DoubleTapSecond) isDoubleTapCheck = false;
    }
    const int count = MultiPlatformTouchUtils::touchCount();
    if (count == 0) return;

    info = MultiPlatformTouchUtils::GetTouchWithGUI(0);
    touchPos = MultiPlatformTouchUtils::GetTouchPosition(0);
    switch (info) {
        case TouchInfo::Began:
            gameEvent.onOneTouchBegin.Raise(touchPos);
            CheckDoubleTap(gameEvent);
            break;
        case TouchInfo::Moved:
            gameEvent.onOneTouchMove.Raise(touchPos);
            break;
        case TouchInfo::Stationary:
            gameEvent.onOneTouchStayed.Raise(touchPos);
            break;
        case TouchInfo::Ended:
            gameEvent.onOneTouchEnded.Raise(touchPos);
            break;
        case TouchInfo::Canceled:
            gameEvent.onOneTouchCanceled.Raise(touchPos);
            break;
        case TouchInfo::None:
            break;
    }
    // Set after the phase events, so their listeners still see the previous delta, but before
    // CheckLongTouch, which measures it.
    deltaPos = info == TouchInfo::Moved ? touchPos - prevTouchPos : platform::Vec3(0, 0, 0);
    CheckLongTouch(deltaTime, gameEvent);

    if (count == 2) {
        info2 = MultiPlatformTouchUtils::GetTouchWithGUI(1);
        touchPos2 = MultiPlatformTouchUtils::GetTouchPosition(1);
        deltaPos2 = info2 == TouchInfo::Moved ? touchPos2 - prevTouchPos2 : platform::Vec3(0, 0, 0);
    }
    // Saved last, since both deltas above need the earlier positions.
    prevTouchPos = touchPos;
    prevTouchPos2 = touchPos2;
}

void TouchTracker::CheckDoubleTap(TouchEvents& gameEvent) {
    if (isDoubleTapCheck && doubleTapCheckSec < DoubleTapSecond) {
        // Closing the window makes a third quick tap start a new pair instead of reporting a
        // second double tap.
        isDoubleTapCheck = false;
        gameEvent.onDoubleTouch.Raise(touchPos);
        return;
    }
    isDoubleTapCheck = true;
    doubleTapCheckSec = 0;
}

void TouchTracker::CheckLongTouch(float deltaTime, TouchEvents& gameEvent) {
    if (info == TouchInfo::Began) {
        isLongTouchCheck = true;
        longTouchCheckSec = 0;
        return;
    }
    if (!isLongTouchCheck) return;
    const float moved = glm::length(deltaPos);
    // A 5-pixel move in one frame ends the check until the next Began; slow drift under 3 pixels
    // per frame does not, however far it adds up.
    if (info == TouchInfo::Ended || info == TouchInfo::Canceled || moved > LongTouchPermitDelta) {
        isLongTouchCheck = false;
        return;
    }
    // A Moved frame of exactly the permitted distance neither adds time nor cancels.
    if (info == TouchInfo::Stationary || (info == TouchInfo::Moved && moved < LongTouchPermitDelta)) {
        longTouchCheckSec += deltaTime;
    }
    if (longTouchCheckSec > LongTouchSecond) {
        // Cleared before raising so that a finger held longer is not reported again.
        isLongTouchCheck = false;
        gameEvent.onLongTouchBegin.Raise(touchPos);
    }
}

}  // namespace Tessel
