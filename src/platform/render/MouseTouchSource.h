// MouseTouchSource - the window's mouse and touch-screen events as touches.
//
// The left mouse button is finger 0; fingers of a touch screen get ids from
// 1. A press gives Began, movement while down Moved (the latest position of
// the frame), a frame without movement Stationary, the release Ended - one
// phase per finger and frame, so a press and release within one frame still
// reach the game as two frames. Positions are converted from window
// coordinates through the letterbox the picture is shown in to screen pixels
// from the bottom-left; a press on a bar beside the picture is no touch.
// ReleaseAll lifts every finger (the game is paused under a held finger, and
// the release will not come to it). Mouse events that SDL
// makes up from touches are ignored (the touches come themselves). The
// window presenter feeds it the events it pumps.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/TouchInput.h"
#include "platform/render/Letterbox.h"

union SDL_Event;

namespace platform {

class MouseTouchSource : public TouchSource {
public:
    // Window size in the coordinates of mouse events, the picture filling all of it.
    void SetWindowSize(int width, int height);
    // Window size and where the picture sits in it (both in the coordinates of mouse events).
    void SetLetterbox(int windowWidth, int windowHeight, const Letterbox& picture);
    void ReleaseAll();
    void HandleEvent(const SDL_Event& event);
    void Sample(std::vector<Touch>& out) override;

private:
    enum class Step { Down = 0, Move = 1, Up = 2 };
    struct Pending {
        Step step;
        Vec2 position;
    };
    struct Finger {
        std::int64_t deviceFinger = 0;  // SDL's finger id; -1 for the mouse
        int id = 0;
        bool down = false;
        Vec2 position{0, 0};
        std::vector<Pending> pending;
    };

    Finger& FingerFor(std::int64_t deviceFinger);
    // Reports this frame's phase of a finger from its pending steps; false when none was due.
    static bool Report(Finger& finger, std::vector<Touch>& out);
    void Queue(std::int64_t deviceFinger, Step step, Vec2 screen);
    [[nodiscard]] Vec2 FromWindow(float x, float y) const;
    [[nodiscard]] Vec2 FromNormalised(float x, float y) const;
    [[nodiscard]] bool OnPicture(Vec2 screen) const;

    std::vector<Finger> fingers;
    int windowWidth = 1;
    int windowHeight = 1;
    Letterbox letterbox;
};

}  // namespace platform
