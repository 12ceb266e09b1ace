/*
 * Turns SDL mouse and finger events into touch phases by way of a list of pending steps per
 * finger. HandleEvent converts the position and Queue appends a step; Sample then consumes just
 * enough of each list for one phase and leaves the rest for its next call. A finger's down and
 * position therefore describe what was last taken from the list, while the newest input is at the
 * end of pending.
 */
#include "platform/render/MouseTouchSource.h"

#include <SDL.h>

#include <algorithm>

#include "platform/render/Screen.h"

namespace platform {
namespace {
constexpr std::int64_t kMouse = -1;
}  // namespace

void MouseTouchSource::SetWindowSize(int width, int height) {
    // A picture at 0, 0 with the window's size means no bars. The minimum of 1 keeps ToPicture
    // from dividing by zero.
    SetLetterbox(width, height, Letterbox{0, 0, std::max(width, 1), std::max(height, 1)});
}

void MouseTouchSource::SetLetterbox(int width, int height, const Letterbox& picture) {
    windowWidth = std::max(width, 1);
    windowHeight = std::max(height, 1);
    letterbox = picture;
}

void MouseTouchSource::ReleaseAll() {
    for (Finger& finger : fingers) {
        // Looks at the state after all pending steps, not the reported one, so a finger whose
        // release is already queued gets no second one. The lift is queued too and comes out as
        // Ended through Sample.
        const bool downAtEnd = finger.pending.empty() ? finger.down : finger.pending.back().step != Step::Up;
        const Vec2 last = finger.pending.empty() ? finger.position : finger.pending.back().position;
        if (downAtEnd) finger.pending.push_back({Step::Up, last});
    }
}

Vec2 MouseTouchSource::FromWindow(float x, float y) const {
    return letterbox.ToPicture({x, y}, Screen::Width(), Screen::Height());
}

// SDL gives finger positions as fractions of the window: 0.5 in a window 800 wide becomes 400
// before the letterbox is applied.
Vec2 MouseTouchSource::FromNormalised(float x, float y) const {
    return FromWindow(x * static_cast<float>(windowWidth), y * static_cast<float>(windowHeight));
}

bool MouseTouchSource::OnPicture(Vec2 screen) const {
    return screen.x >= 0 && screen.y >= 0 && screen.x <= static_cast<float>(Screen::Width()) &&
           screen.y <= static_cast<float>(Screen::Height());
}

// Finds the finger or adds it. The reference points into the vector, so it must be used before
// another finger is added or erased.
MouseTouchSource::Finger& MouseTouchSource::FingerFor(std::int64_t deviceFinger) {
    for (Finger& finger : fingers) {
        if (finger.deviceFinger == deviceFinger) return finger;
    }
    // The mouse keeps 0. With 1 and 3 held, a new finger gets 2; an id is free again once Sample
    // has erased its finger.
    int id = 0;
    if (deviceFinger != kMouse) {
        // The smallest id from 1 that no finger holds.
        for (id = 1;
             std::any_of(fingers.begin(), fingers.end(), [id](const Finger& f) { return f.id == id; });
             ++id) {
        }
    }
    fingers.push_back(Finger{deviceFinger, id, false, {0, 0}, {}});
    return fingers.back();
}

void MouseTouchSource::Queue(std::int64_t deviceFinger, Step step, Vec2 screen) {
    // The picture test below applies to unknown fingers alone: a drag that began on the picture
    // may leave it, and its release on a bar still arrives.
    const bool known = std::any_of(fingers.begin(), fingers.end(), [deviceFinger](const Finger& f) {
        return f.deviceFinger == deviceFinger;
    });
    if (!known && step != Step::Down) return;  // movement of a mouse that is not pressed
    if (!known && !OnPicture(screen)) return;  // a press on a bar beside the picture
    FingerFor(deviceFinger).pending.push_back({step, screen});
}

void MouseTouchSource::HandleEvent(const SDL_Event& event) {
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) return;
            Queue(kMouse, event.type == SDL_MOUSEBUTTONDOWN ? Step::Down : Step::Up,
                  FromWindow(static_cast<float>(event.button.x), static_cast<float>(event.button.y)));
            return;
        case SDL_MOUSEMOTION:
            if (event.motion.which == SDL_TOUCH_MOUSEID) return;
            Queue(kMouse, Step::Move,
                  FromWindow(static_cast<float>(event.motion.x), static_cast<float>(event.motion.y)));
            return;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            const Step step = event.type == SDL_FINGERDOWN ? Step::Down
                              : event.type == SDL_FINGERUP ? Step::Up
                                                           : Step::Move;
            Queue(static_cast<std::int64_t>(event.tfinger.fingerId), step,
                  FromNormalised(event.tfinger.x, event.tfinger.y));
            return;
        }
        default:
            return;
    }
}

// Down, Move and Up queued together come out as Began, Moved and Ended over three calls, because
// the loop stops after the first phase it reports.
bool MouseTouchSource::Report(Finger& finger, std::vector<Touch>& out) {
    auto& pending = finger.pending;
    std::size_t used = 0;
    bool reported = false;
    while (used < pending.size() && !reported) {
        const Pending next = pending[used];
        if (next.step == Step::Move) {
            // Every movement up to the next press or release collapses into one Moved.
            while (used < pending.size() && pending[used].step == Step::Move)
                finger.position = pending[used++].position;
            // Movement while the finger is up updates the position silently, and the loop goes on
            // to the next step.
            reported = finger.down;
            if (reported) out.push_back({finger.id, TouchPhase::Moved, finger.position});
            continue;
        }
        ++used;
        const bool press = next.step == Step::Down;
        if (finger.down == press) continue;  // a second press without a release, or a release without a press
        finger.down = press;
        finger.position = next.position;
        out.push_back({finger.id, press ? TouchPhase::Began : TouchPhase::Ended, finger.position});
        reported = true;
    }
    // Removes the consumed steps, including ignored ones; later steps wait for the next call.
    pending.erase(pending.begin(), pending.begin() + static_cast<std::ptrdiff_t>(used));
    return reported;
}

void MouseTouchSource::Sample(std::vector<Touch>& out) {
    for (Finger& finger : fingers) {
        if (!Report(finger, out) && finger.down)
            out.push_back({finger.id, TouchPhase::Stationary, finger.position});
    }
    // Comes after reporting, so Ended has gone out before the finger disappears. A finger pressed
    // again in the meantime still has pending steps and keeps its entry and id.
    std::erase_if(fingers, [](const Finger& f) { return !f.down && f.pending.empty(); });
}

}  // namespace platform
