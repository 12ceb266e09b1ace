// TouchInput - the device's touches as the game reads them once per frame.
//
// The engine samples the installed TouchSource at the start of every frame
// (Engine::Step); game code then asks for the count and for each touch's
// phase and screen position (pixels from the bottom-left corner). Sources:
// ScriptedTouchSource for tests and the bot, the window's mouse/touch source
// in the front end. Without a source there are no touches.
#pragma once

#include <deque>
#include <vector>

#include "platform/core/Math.h"

namespace platform {

enum class TouchPhase { Began = 0, Moved = 1, Stationary = 2, Ended = 3, Canceled = 4 };

struct Touch {
    int fingerId = 0;
    TouchPhase phase = TouchPhase::Began;
    Vec2 position{0, 0};
};

class TouchSource {
public:
    virtual ~TouchSource() = default;
    // Fills out with this frame's touches (out arrives empty).
    virtual void Sample(std::vector<Touch>& out) = 0;
};

class TouchInput {
public:
    [[nodiscard]] static int TouchCount() noexcept;
    // Touch i of this frame; a touch at the origin in phase Canceled when i is out of range.
    [[nodiscard]] static Touch GetTouch(int index) noexcept;
    static void SetSource(TouchSource* source) noexcept;  // not owned; nullptr for none
    [[nodiscard]] static TouchSource* Source() noexcept;
    static void Sample();  // engine only
};

// One scripted finger. Each queued action takes one frame: Down gives Began,
// MoveTo gives Moved, Up gives Ended, Cancel gives Canceled; a frame with no
// action while the finger is down gives Stationary.
class ScriptedTouchSource : public TouchSource {
public:
    void Down(Vec2 at);
    void MoveTo(Vec2 at);
    void Up();
    void Cancel();
    // Keeps the finger still (Stationary) for the given number of frames.
    void Hold(int frames);
    void Tap(Vec2 position) {
        Down(position);
        Up();
    }
    [[nodiscard]] bool Idle() const noexcept { return actions.empty(); }
    [[nodiscard]] bool FingerDown() const noexcept { return down; }
    void Clear();

    void Sample(std::vector<Touch>& out) override;

private:
    enum class Action { Down, Move, Up, Cancel, Hold };
    struct Step {
        Action action;
        Vec2 position;
    };
    std::deque<Step> actions;
    bool down = false;
    Vec2 position{0, 0};
};

}  // namespace platform
