// Letterbox - where a picture of fixed aspect sits in a window of any size:
// as large as fits, centred, the rest left as bars. Also maps window points
// back to picture pixels (bottom-left origin), which is how the mouse reaches
// the game's screen in a resized window.
#pragma once

#include "platform/core/Math.h"

namespace platform {

struct Letterbox {
    int x = 0;  // window pixels from the top-left
    int y = 0;
    int width = 1;
    int height = 1;

    // The largest rectangle of the picture's aspect inside the window, centred.
    [[nodiscard]] static Letterbox Fit(int pictureWidth, int pictureHeight, int windowWidth,
                                       int windowHeight);
    // A window point (top-left origin) in picture pixels (bottom-left origin).
    [[nodiscard]] Vec2 ToPicture(Vec2 window, int pictureWidth, int pictureHeight) const;
};

}  // namespace platform
