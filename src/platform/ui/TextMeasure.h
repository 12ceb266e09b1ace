// TextMeasure - how much room a label's text takes when drawn: the widest
// line and the height of all lines, at a pixel size, with inline sprites one
// line high (the same rules the canvas painter draws by).
//
// Fitting: the largest pixel size, not above the one asked for and not below
// a floor, at which the text fits a box. Without a font every text measures
// 0 x 0 (it is not drawn either), so everything fits. Allocates nothing once
// warm.
#pragma once

#include <string_view>

#include "platform/core/Math.h"

namespace platform {

struct SpriteSet;

[[nodiscard]] Vec2 MeasureTextBlock(std::string_view text, int pixelSize, const SpriteSet* sprites);

// The pixel size to draw the text at so it fits the box, shrinking from pixelSize down to minimumPixelSize
// at the most (a text that does not fit even there is drawn at the floor and overflows).
[[nodiscard]] int FitPixelSize(std::string_view text, int pixelSize, const SpriteSet* sprites, Vec2 box,
                               int minimumPixelSize);

}  // namespace platform
