/*
 * Fits the largest picture of a supported shape into a window and judges whether it is big enough
 * to play in. A window that is too wide loses width, one that is too tall loses height, and the
 * size test then looks at the picture that is left, not at the window.
 */
#include "app/frontend/PictureSize.h"

#include <cstdint>

namespace kro::app {

PictureSize PictureForWindow(int windowWidth, int windowHeight) {
    PictureSize picture;
    picture.width = windowWidth;
    picture.height = windowHeight;
    // Compared in whole numbers, so that 1080 x 1920 is exactly 9:16 and 9:21 exactly 9:21.
    const auto wide = static_cast<std::int64_t>(windowWidth);
    const auto high = static_cast<std::int64_t>(windowHeight);
    // Example: 1600 x 900 compares 25600 with 8100, so the width becomes 900 * 9 / 16 = 506,
    // rounded down.
    if (wide * kWidestAspectHeight > high * kWidestAspectWidth) {
        picture.width = static_cast<int>(high * kWidestAspectWidth / kWidestAspectHeight);
    } else if (wide * kTallestAspectHeight < high * kTallestAspectWidth) {
        // Example: 540 x 1500 is taller than 9:21 and is cut to a height of 1260.
        picture.height = static_cast<int>(wide * kTallestAspectHeight / kTallestAspectWidth);
    }
    picture.letterboxed = picture.width != windowWidth || picture.height != windowHeight;
    // Exactly 360 x 640 passes; 900 x 600 is refused, since its picture is just 337 wide.
    if (picture.width < kMinimumPictureWidth || picture.height < kMinimumPictureHeight) {
        picture.refusal = std::to_string(windowWidth) + " x " + std::to_string(windowHeight) +
                          " is too small to read the game in: its portrait picture (9:16 to 9:21) needs at "
                          "least " +
                          std::to_string(kMinimumPictureWidth) + " x " +
                          std::to_string(kMinimumPictureHeight) + " pixels, e.g. --width 540 --height 960";
    }
    return picture;
}

}  // namespace kro::app
