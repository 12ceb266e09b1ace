// KeyboardStick - WASD and the arrow keys as a finger on the floating stick.
//
// While a direction key is held, a virtual finger is down at the stick's
// centre and pushed kReach pixels the way the keys point (two keys give the
// diagonal, opposite keys cancel out): the stick at full deflection. It wraps
// the window's mouse source; keys and mouse never fight: the one used last
// wins and the other's finger is lifted (a held mouse is lifted a frame
// before the keys' finger comes down). Keys steer only where the
// caller enables them (the battle), so a key is never a tap on a button.
#pragma once

#include <array>

#include "platform/core/TouchInput.h"
#include "platform/render/WindowEvent.h"

namespace platform {
class MouseTouchSource;
}  // namespace platform

namespace kro::app {

class KeyboardStick : public platform::TouchSource {
public:
    static constexpr float kReach = 80.0F;  // pixels from the centre: well past any dead zone
    static constexpr int kFingerId = 9;     // clear of the mouse (0) and touch-screen fingers

    explicit KeyboardStick(platform::MouseTouchSource& mouse) : mouse(mouse) {}

    // A key went down or up; false for keys that do not steer.
    bool HandleKey(platform::Key key, bool down);
    // The mouse was pressed: it takes over from the keys.
    void MousePressed() { mouseLast = true; }
    void SetEnabled(bool enabled);
    // Lets go of every key (focus lost, paused): the stick returns to the centre.
    void ReleaseKeys();
    // The stick's centre, pixels from the bottom-left.
    void SetCentre(platform::Vec2 point) { centre = point; }

    void Sample(std::vector<platform::Touch>& out) override;

    // The direction the held keys point (screen up is +y; zero when none or they cancel out).
    [[nodiscard]] platform::Vec2 Direction() const;

private:
    enum Held { kUp = 0, kDown, kLeft, kRight, kCount };

    platform::MouseTouchSource& mouse;
    std::array<bool, kCount> held{};
    platform::Vec2 centre{270, 300};
    platform::Vec2 reported{0, 0};
    bool enabled = false;
    bool fingerDown = false;  // the virtual finger
    bool mouseDown = false;   // as the mouse source last reported
    bool mouseLast = false;   // the mouse was used after the keys
    std::vector<platform::Touch> mouseTouches;
};

}  // namespace kro::app
