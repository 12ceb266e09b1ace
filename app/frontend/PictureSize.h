// PictureSize - which sizes of the game's picture `kro play` draws. The game
// is laid out for a portrait phone: shapes from 9:16 (the reference) to the
// tall 9:21 phones, at least 360 x 640 pixels, below which the smallest
// captions (28 of the 1080 reference pixels) shrink under 10 pixels and stop
// being readable.
//
// A window of another shape keeps its size and shows the largest picture of a
// supported shape inside it, letterboxed (as a resized window does), so a
// landscape or square window still plays. A window whose picture would be
// smaller than the minimum is refused: the reason says what size to ask for.
#pragma once

#include <string>

namespace kro::app {

inline constexpr int kMinimumPictureWidth = 360;
inline constexpr int kMinimumPictureHeight = 640;
inline constexpr int kWidestAspectWidth = 9;  // width over height at most 9:16 ...
inline constexpr int kWidestAspectHeight = 16;
inline constexpr int kTallestAspectWidth = 9;  // ... and at least 9:21
inline constexpr int kTallestAspectHeight = 21;

struct PictureSize {
    int width = 0;
    int height = 0;
    bool letterboxed = false;  // the window's shape is not supported: the picture is smaller than it
    std::string refusal;       // empty when the picture can be drawn

    [[nodiscard]] bool Accepted() const { return refusal.empty(); }
};

// The picture drawn in a window of the given size.
[[nodiscard]] PictureSize PictureForWindow(int windowWidth, int windowHeight);

}  // namespace kro::app
