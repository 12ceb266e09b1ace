/*
 * Keeps one SDL window, its renderer and a streaming texture together in a single owned object,
 * whose presence is what the other methods test for an open window. Events are drained in
 * PumpEvents, turned into the front end's terms by Translate, and offered to the listener before
 * the touch source. FollowWindowSize recomputes the letterbox after each size change, and
 * Translate uses that same letterbox to map mouse positions. Present fits its own box, because it
 * draws in output pixels rather than window coordinates.
 */
#include "platform/render/WindowPresenter.h"

#include <SDL.h>

#include <cstdlib>

#include "platform/render/MouseTouchSource.h"
#include "platform/render/RenderTarget.h"
#include "platform/render/Screen.h"

namespace platform {
namespace {

// Ends the two failure texts that mean there is no display; a failed window or renderer gives
// SDL's error without it.
constexpr const char* kHeadlessHint = "; `kro autoplay` and `kro snapshot` play headless";

// Keycodes follow the keyboard layout but not Shift. On layouts where plus is Shift and =, the
// press arrives as SDLK_EQUALS, so that code counts as Plus too.
Key KeyOf(SDL_Keycode code) {
    switch (code) {
        case SDLK_ESCAPE:
            return Key::Escape;
        case SDLK_p:
            return Key::P;
        case SDLK_f:
            return Key::F;
        case SDLK_m:
            return Key::M;
        case SDLK_F3:
            return Key::F3;
        case SDLK_F11:
            return Key::F11;
        case SDLK_w:
            return Key::W;
        case SDLK_a:
            return Key::A;
        case SDLK_s:
            return Key::S;
        case SDLK_d:
            return Key::D;
        case SDLK_UP:
            return Key::Up;
        case SDLK_DOWN:
            return Key::Down;
        case SDLK_LEFT:
            return Key::Left;
        case SDLK_RIGHT:
            return Key::Right;
        case SDLK_PLUS:
        case SDLK_EQUALS:
        case SDLK_KP_PLUS:
            return Key::Plus;
        case SDLK_MINUS:
        case SDLK_KP_MINUS:
            return Key::Minus;
        default:
            return Key::Other;
    }
}

}  // namespace

// Exists only once the video subsystem has been started, so its destructor can give back exactly
// one SDL_InitSubSystem, also when Open gives up halfway.
struct WindowPresenter::Window {
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    SDL_Texture* frame = nullptr;
    int frameWidth = 0;
    int frameHeight = 0;

    // Order matters: the texture belongs to the renderer and the renderer to the window, and all
    // three need the video subsystem still running.
    ~Window() {
        if (frame != nullptr) SDL_DestroyTexture(frame);
        if (renderer != nullptr) SDL_DestroyRenderer(renderer);
        if (window != nullptr) SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
};

WindowPresenter::WindowPresenter() = default;

// Defaulted here rather than in the header because unique_ptr can delete a Window only where that
// type is complete.
WindowPresenter::~WindowPresenter() = default;

bool WindowPresenter::IsOpen() const noexcept {
    return window != nullptr;
}

bool WindowPresenter::Open(const std::string& title, int width, int height, MouseTouchSource* touches) {
    Close();
    failure.clear();
    // With only an X display named, SDL would otherwise try Wayland and its offscreen driver first and print
    // their complaints when the X display does not answer.
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    // The hint has to be set before SDL_InitSubSystem, which picks the driver. A driver named in
    // the environment is left alone.
    if (std::getenv("SDL_VIDEODRIVER") == nullptr && (wayland == nullptr || *wayland == '\0'))
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        failure = std::string("no display to open a window on (") + SDL_GetError() + ")" + kHeadlessHint;
        return false;
    }
    // From here on each early return destroys this object, which also shuts the video subsystem
    // down again.
    auto opened = std::make_unique<Window>();
    const std::string driver = SDL_GetCurrentVideoDriver() != nullptr ? SDL_GetCurrentVideoDriver() : "";
    if (driver == "dummy" || driver == "offscreen") {
        failure = "the video driver \"" + driver + "\" has no display" + kHeadlessHint;
        return false;
    }
    opened->window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                                      height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (opened->window != nullptr) opened->renderer = SDL_CreateRenderer(opened->window, -1, 0);
    // One test covers both failures, since the renderer is only tried when the window exists. The
    // error text is read before the return destroys anything.
    if (opened->renderer == nullptr) {
        failure = "cannot open a " + std::to_string(width) + " x " + std::to_string(height) + " window (" +
                  SDL_GetError() + ")";
        return false;
    }
    window = std::move(opened);
    touchSource = touches;
    closeRequested = false;
    // Must come before FollowWindowSize, which fits the picture to the Screen's size.
    Screen::SetSize(width, height);
    FollowWindowSize();
    return true;
}

void WindowPresenter::FollowWindowSize() {
    if (!window) return;
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(window->window, &width, &height);
    // Fullscreen sizes are not recorded, so Width() and Height() keep the last windowed size.
    if (!Fullscreen()) {
        windowedWidth = width;
        windowedHeight = height;
    }
    picture = Letterbox::Fit(Screen::Width(), Screen::Height(), width, height);
    if (touchSource != nullptr) touchSource->SetLetterbox(width, height, picture);
}

// May have written to out even when it returns false, as for a repeated key, so out counts only
// after true.
bool WindowPresenter::Translate(const SDL_Event& event, WindowEvent& out) const {
    using Type = WindowEvent::Type;
    const auto at = [this](int x, int y) {
        return picture.ToPicture({static_cast<float>(x), static_cast<float>(y)}, Screen::Width(),
                                 Screen::Height());
    };
    switch (event.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            out.type = event.type == SDL_KEYDOWN ? Type::KeyDown : Type::KeyUp;
            out.key = KeyOf(event.key.keysym.sym);
            // Auto-repeat would toggle pause and speed many times while a key is held.
            return event.key.repeat == 0;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            // SDL also reports touches as mouse events under this id. Refusing them keeps a finger
            // from reaching the listener as a click; the event still goes on to the touch source.
            if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT)
                return false;
            out.type = event.type == SDL_MOUSEBUTTONDOWN ? Type::MouseDown : Type::MouseUp;
            out.screen = at(event.button.x, event.button.y);
            return true;
        case SDL_MOUSEMOTION:
            if (event.motion.which == SDL_TOUCH_MOUSEID) return false;
            out.type = Type::MouseMove;
            out.screen = at(event.motion.x, event.motion.y);
            return true;
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST)
                out.type = Type::FocusLost;
            else if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED)
                out.type = Type::FocusGained;
            else
                return false;
            return true;
        default:
            return false;
    }
}

bool WindowPresenter::PumpEvents() {
    if (!window) return false;
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) {
        if (event.type == SDL_QUIT ||
            (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_CLOSE)) {
            closeRequested = true;
        }
        // Done before translating, so mouse events later in the same batch are mapped through the
        // new letterbox.
        if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
            FollowWindowSize();
        WindowEvent heard;
        const bool claimed = listener_ && Translate(event, heard) && listener_(heard);
        if (!claimed && touchSource != nullptr) touchSource->HandleEvent(event);
    }
    // The request stays set until the next successful Open, so later calls keep returning false
    // while the window is open.
    return !closeRequested;
}

void WindowPresenter::Present(const RenderTarget& frame) {
    if (!window) return;
    const Texture& pixels = frame.ColorTexture();
    // The texture is reused while the frame size stays the same. If creation fails it stays null,
    // and the next call tries again.
    if (window->frame == nullptr || window->frameWidth != pixels.Width() ||
        window->frameHeight != pixels.Height()) {
        if (window->frame != nullptr) SDL_DestroyTexture(window->frame);
        window->frame = SDL_CreateTexture(window->renderer, SDL_PIXELFORMAT_RGBA32,
                                          SDL_TEXTUREACCESS_STREAMING, pixels.Width(), pixels.Height());
        window->frameWidth = pixels.Width();
        window->frameHeight = pixels.Height();
    }
    if (window->frame == nullptr) return;
    // The last argument is the bytes per row: a frame 320 pixels wide has rows of 1280 bytes.
    SDL_UpdateTexture(window->frame, nullptr, pixels.Data(), pixels.Width() * 4);
    // The renderer's output may have more pixels than the window has points (high-density screens).
    int outputWidth = 0;
    int outputHeight = 0;
    SDL_GetRendererOutputSize(window->renderer, &outputWidth, &outputHeight);
    const Letterbox box = Letterbox::Fit(pixels.Width(), pixels.Height(), outputWidth, outputHeight);
    const SDL_Rect target{box.x, box.y, box.width, box.height};
    SDL_SetRenderDrawColor(window->renderer, 0, 0, 0, 255);
    // Clears the whole output, which is what leaves the bars black around the target rectangle.
    SDL_RenderClear(window->renderer);
    SDL_RenderCopy(window->renderer, window->frame, nullptr, &target);
    SDL_RenderPresent(window->renderer);
}

void WindowPresenter::Resize(int width, int height) {
    if (!window || Fullscreen()) return;
    SDL_SetWindowSize(window->window, width, height);
    FollowWindowSize();
}

void WindowPresenter::SetFullscreen(bool fullscreen) {
    if (!window || fullscreen == Fullscreen()) return;
    SDL_SetWindowFullscreen(window->window, fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    // Refits at once; a size change that SDL reports later is picked up again in PumpEvents.
    FollowWindowSize();
}

bool WindowPresenter::Fullscreen() const noexcept {
    return window && (SDL_GetWindowFlags(window->window) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
}

// Harmless when nothing is open. The listener is kept, so it also serves a window opened
// afterwards.
void WindowPresenter::Close() {
    window.reset();
    touchSource = nullptr;
}

}  // namespace platform
