/*
 * Keeps one screen size behind static accessors, starting at the default until SetSize replaces it
 * or Reset restores it.
 */
#include "platform/render/Screen.h"

#include <string>

#include "platform/core/Log.h"

namespace platform {
namespace {
struct ScreenSize {
    int width = Screen::kDefaultWidth;
    int height = Screen::kDefaultHeight;
};
// The function-local static is built on first call, so even code running during static
// initialisation reads a valid size.
ScreenSize& Size() {
    static ScreenSize size;
    return size;
}
}  // namespace

int Screen::Width() noexcept {
    return Size().width;
}
int Screen::Height() noexcept {
    return Size().height;
}

void Screen::SetSize(int width, int height) {
    if (width < 1 || height < 1) {
        Log::Error("Screen: " + std::to_string(width) + " x " + std::to_string(height) +
                   " is not a screen size; keeping " + std::to_string(Size().width) + " x " +
                   std::to_string(Size().height));
        return;
    }
    Size() = {width, height};
}

void Screen::Reset() noexcept {
    Size() = {};
}

}  // namespace platform
