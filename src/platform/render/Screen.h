// Screen - the size of the device screen in pixels.
//
// Headless runs start with a 1080 x 1920 portrait screen (the game's reference
// resolution); the window front end sets the window's size. Screen positions
// everywhere are pixels from the bottom-left corner. Process-wide; set it
// before scenes lay out their canvases.
#pragma once

namespace platform {

class Screen {
public:
    static constexpr int kDefaultWidth = 1080;
    static constexpr int kDefaultHeight = 1920;

    [[nodiscard]] static int Width() noexcept;
    [[nodiscard]] static int Height() noexcept;
    // Sizes below 1 pixel are refused with a log line; the old size stays.
    static void SetSize(int width, int height);
    static void Reset() noexcept;  // back to the headless default
};

}  // namespace platform
