/*
 * Fit finds which window side limits the picture and derives the other side from it; ToPicture
 * undoes that placement for one point and flips y on the way.
 */
#include "platform/render/Letterbox.h"

#include <algorithm>

namespace platform {

Letterbox Letterbox::Fit(int pictureWidth, int pictureHeight, int windowWidth, int windowHeight) {
    const int pw = std::max(pictureWidth, 1);
    const int ph = std::max(pictureHeight, 1);
    const int ww = std::max(windowWidth, 1);
    const int wh = std::max(windowHeight, 1);
    // Integer cross-multiplication keeps an exact fit exact (no one-pixel bar from rounding).
    Letterbox box;
    // A 1920x1080 picture in an 800x800 window: 800*1080 <= 800*1920, so the width fills and the
    // height is 800*1080/1920 = 450, leaving y = 175.
    if (static_cast<long long>(ww) * ph <= static_cast<long long>(wh) * pw) {
        box.width = ww;
        box.height = std::max(1, static_cast<int>(static_cast<long long>(ww) * ph / pw));
    } else {
        box.height = wh;
        box.width = std::max(1, static_cast<int>(static_cast<long long>(wh) * pw / ph));
    }
    box.x = (ww - box.width) / 2;
    box.y = (wh - box.height) / 2;
    return box;
}

Vec2 Letterbox::ToPicture(Vec2 window, int pictureWidth, int pictureHeight) const {
    // Points on the bars are not clamped: they give results outside the picture.
    const float u = (window.x - static_cast<float>(x)) / static_cast<float>(width);
    const float v = (window.y - static_cast<float>(y)) / static_cast<float>(height);
    return {u * static_cast<float>(pictureWidth), (1.0F - v) * static_cast<float>(pictureHeight)};
}

}  // namespace platform
