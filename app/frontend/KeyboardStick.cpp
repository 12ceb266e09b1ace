/*
 * Merges held keys and the mouse into one stream of touches. HandleKey() records what is held,
 * Direction() turns it into a unit vector, and Sample() reads the mouse first, then decides
 * whether the virtual finger goes down, moves or lifts. mouseLast settles which of the two steers:
 * a key press clears it, a mouse press sets it.
 */
#include "app/frontend/KeyboardStick.h"

#include <glm/glm.hpp>

#include "platform/render/MouseTouchSource.h"

namespace kro::app {

using platform::Touch;
using platform::TouchPhase;
using platform::Vec2;

bool KeyboardStick::HandleKey(platform::Key key, bool down) {
    using platform::Key;
    int index = -1;
    switch (key) {
        case Key::W:
        case Key::Up:
            index = kUp;
            break;
        case Key::S:
        case Key::Down:
            index = kDown;
            break;
        case Key::A:
        case Key::Left:
            index = kLeft;
            break;
        case Key::D:
        case Key::Right:
            index = kRight;
            break;
        default:
            return false;
    }
    held[static_cast<std::size_t>(index)] = down;
    // Only a press hands control to the keys; letting go of a key while the mouse steers changes
    // nothing.
    if (down) mouseLast = false;
    return true;
}

void KeyboardStick::SetEnabled(bool enabled) {
    this->enabled = enabled;
    // With no key held, the next Sample() lifts a finger that is still down.
    if (!enabled) ReleaseKeys();
}

void KeyboardStick::ReleaseKeys() {
    held.fill(false);
}

Vec2 KeyboardStick::Direction() const {
    const Vec2 raw{(held[kRight] ? 1.0F : 0.0F) - (held[kLeft] ? 1.0F : 0.0F),
                   (held[kUp] ? 1.0F : 0.0F) - (held[kDown] ? 1.0F : 0.0F)};
    // Up and right give (1, 1), length 1.41, scaled to (0.71, 0.71), so a diagonal reaches no
    // further than a straight push. Opposite keys give zero, which must not be divided by.
    const float length = glm::length(raw);
    return length > 0 ? raw / length : Vec2{0, 0};
}

void KeyboardStick::Sample(std::vector<Touch>& out) {
    const Vec2 direction = enabled ? Direction() : Vec2{0, 0};
    const bool keysWant = direction != Vec2{0, 0} && !mouseLast;
    if (keysWant && mouseDown) mouse.ReleaseAll();  // the keys take over a held mouse

    mouseTouches.clear();
    mouse.Sample(mouseTouches);
    bool mouseReports = false;
    for (const Touch& touch : mouseTouches) {
        if (touch.phase == TouchPhase::Began) mouseLast = true;
        if (touch.fingerId == 0)
            mouseDown = touch.phase != TouchPhase::Ended && touch.phase != TouchPhase::Canceled;
        mouseReports = true;
    }

    // Lifted where it was last reported, and ahead of the mouse's touches, so its end comes before
    // a mouse press of the same sample.
    if (fingerDown && (mouseLast || direction == Vec2{0, 0})) {
        out.push_back({kFingerId, TouchPhase::Ended, reported});
        fingerDown = false;
    }
    out.insert(out.end(), mouseTouches.begin(), mouseTouches.end());
    // Anything the mouse reports in this sample, its release included, holds the keys' finger back
    // until a later one.
    if (mouseReports || mouseDown || mouseLast || direction == Vec2{0, 0}) return;

    const Vec2 target = centre + direction * kReach;
    // The finger lands on the centre without deflection; the next sample pushes it out, for
    // example from (270, 300) to (270, 380) for up.
    if (!fingerDown) {
        out.push_back({kFingerId, TouchPhase::Began, centre});
        fingerDown = true;
        reported = centre;
        return;
    }
    out.push_back({kFingerId, target == reported ? TouchPhase::Stationary : TouchPhase::Moved, target});
    reported = target;
}

}  // namespace kro::app
