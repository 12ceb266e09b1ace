// WindowPresenter - shows the composed screen frame in a desktop window and
// pumps the window's events (the play front end).
//
// Open() creates a resizable window, sets the Screen size to the size asked
// for (the game's picture keeps it whatever the window does) and tells the
// touch source where the picture sits; without a display (no video device,
// or SDL's dummy or offscreen drivers) it returns false with the reason in
// FailureReason(), and the caller falls back to headless play. PumpEvents()
// hands each event first to the listener, as a WindowEvent; what the
// listener does not claim goes to the touch source (mouse and touch). It
// notes a close request. Present() draws a frame letterboxed: as large as
// the window allows at the picture's aspect, black bars around it. One window
// at a time; main thread only.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/render/Letterbox.h"
#include "platform/render/WindowEvent.h"

union SDL_Event;

namespace platform {

class MouseTouchSource;
class RenderTarget;

class WindowPresenter {
public:
    // True when the listener has used the event (it then goes to no touch source).
    using Listener = std::function<bool(const WindowEvent&)>;

    WindowPresenter();
    ~WindowPresenter();
    WindowPresenter(const WindowPresenter&) = delete;
    WindowPresenter& operator=(const WindowPresenter&) = delete;

    bool Open(const std::string& title, int width, int height, MouseTouchSource* touches = nullptr);
    [[nodiscard]] bool IsOpen() const noexcept;
    // Why the last Open failed, in one sentence (empty after a success).
    [[nodiscard]] const std::string& FailureReason() const noexcept { return failure; }
    void SetListener(Listener listener) { listener_ = std::move(listener); }
    // False once the window has been asked to close.
    bool PumpEvents();
    void Present(const RenderTarget& frame);
    void Close();

    // Resizes the window (not the picture, which keeps the size Open gave the Screen).
    void Resize(int width, int height);
    void SetFullscreen(bool fullscreen);
    [[nodiscard]] bool Fullscreen() const noexcept;
    // The window's size in window coordinates (its last size outside fullscreen while fullscreen).
    [[nodiscard]] int Width() const noexcept { return windowedWidth; }
    [[nodiscard]] int Height() const noexcept { return windowedHeight; }
    // Where the picture sits in the window now, in window coordinates.
    [[nodiscard]] const Letterbox& PictureArea() const noexcept { return picture; }

private:
    struct Window;
    void FollowWindowSize();
    // The event in the front end's terms; false for events it does not hear.
    bool Translate(const SDL_Event& event, WindowEvent& out) const;

    std::unique_ptr<Window> window;
    MouseTouchSource* touchSource = nullptr;
    Listener listener_;
    std::string failure;
    Letterbox picture;
    int windowedWidth = 0;
    int windowedHeight = 0;
    bool closeRequested = false;
};

}  // namespace platform
