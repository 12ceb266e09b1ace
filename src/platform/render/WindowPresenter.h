// WindowPresenter - shows the composed screen frame in a desktop window and
// pumps the window's events (the play front end).
//
// Open() creates the window, sets the Screen size to the window's size and
// tells the touch source about it; without a display (no video device, or
// SDL's dummy or offscreen drivers) it logs why and returns false, and the
// caller falls back to headless play. PumpEvents() hands mouse and touch
// events to the touch source and notes a close request. Present() stretches a
// frame over the window. One window at a time; main thread only.
#pragma once

#include <memory>
#include <string>

namespace platform {

class MouseTouchSource;
class RenderTarget;

class WindowPresenter {
public:
    WindowPresenter();
    ~WindowPresenter();
    WindowPresenter(const WindowPresenter&) = delete;
    WindowPresenter& operator=(const WindowPresenter&) = delete;

    bool Open(const std::string& title, int width, int height, MouseTouchSource* touches = nullptr);
    [[nodiscard]] bool IsOpen() const noexcept;
    // False once the window has been asked to close.
    bool PumpEvents();
    void Present(const RenderTarget& frame);
    void Close();

private:
    struct Window;
    std::unique_ptr<Window> window;
    MouseTouchSource* touchSource = nullptr;
    bool closeRequested = false;
};

}  // namespace platform
