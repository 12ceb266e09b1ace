#include "platform/render/WindowPresenter.h"

#include <SDL.h>

#include "platform/core/Log.h"
#include "platform/render/MouseTouchSource.h"
#include "platform/render/RenderTarget.h"
#include "platform/render/Screen.h"

namespace platform {

struct WindowPresenter::Window {
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    SDL_Texture* frame = nullptr;
    int frameWidth = 0;
    int frameHeight = 0;

    ~Window() {
        if (frame != nullptr) SDL_DestroyTexture(frame);
        if (renderer != nullptr) SDL_DestroyRenderer(renderer);
        if (window != nullptr) SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
};

WindowPresenter::WindowPresenter() = default;

WindowPresenter::~WindowPresenter() = default;

bool WindowPresenter::IsOpen() const noexcept {
    return window != nullptr;
}

bool WindowPresenter::Open(const std::string& title, int width, int height, MouseTouchSource* touches) {
    Close();
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        Log::Error(std::string("WindowPresenter: no display to open a window on (") + SDL_GetError() +
                   "); run headless instead (kro autoplay, kro snapshot)");
        return false;
    }
    auto opened = std::make_unique<Window>();
    const std::string driver = SDL_GetCurrentVideoDriver() != nullptr ? SDL_GetCurrentVideoDriver() : "";
    if (driver == "dummy" || driver == "offscreen") {
        Log::Error("WindowPresenter: the video driver \"" + driver +
                   "\" has no display; run headless instead (kro autoplay, kro snapshot)");
        return false;
    }
    opened->window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                                      height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (opened->window != nullptr) opened->renderer = SDL_CreateRenderer(opened->window, -1, 0);
    if (opened->renderer == nullptr) {
        Log::Error(std::string("WindowPresenter: cannot open a ") + std::to_string(width) + " x " +
                   std::to_string(height) + " window (" + SDL_GetError() + ")");
        return false;
    }
    window = std::move(opened);
    touchSource = touches;
    closeRequested = false;
    Screen::SetSize(width, height);
    if (touchSource != nullptr) touchSource->SetWindowSize(width, height);
    return true;
}

bool WindowPresenter::PumpEvents() {
    if (!window) return false;
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) {
        if (event.type == SDL_QUIT ||
            (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_CLOSE)) {
            closeRequested = true;
        }
        if (touchSource != nullptr) touchSource->HandleEvent(event);
    }
    return !closeRequested;
}

void WindowPresenter::Present(const RenderTarget& frame) {
    if (!window) return;
    const Texture& pixels = frame.ColorTexture();
    if (window->frame == nullptr || window->frameWidth != pixels.Width() ||
        window->frameHeight != pixels.Height()) {
        if (window->frame != nullptr) SDL_DestroyTexture(window->frame);
        window->frame = SDL_CreateTexture(window->renderer, SDL_PIXELFORMAT_RGBA32,
                                          SDL_TEXTUREACCESS_STREAMING, pixels.Width(), pixels.Height());
        window->frameWidth = pixels.Width();
        window->frameHeight = pixels.Height();
    }
    if (window->frame == nullptr) return;
    SDL_UpdateTexture(window->frame, nullptr, pixels.Data(), pixels.Width() * 4);
    SDL_RenderClear(window->renderer);
    SDL_RenderCopy(window->renderer, window->frame, nullptr, nullptr);
    SDL_RenderPresent(window->renderer);
}

void WindowPresenter::Close() {
    window.reset();
    touchSource = nullptr;
}

}  // namespace platform
