// UiImage - a sprite (or a plain coloured rectangle without one) stretched
// over its rectangle, tinted by its colour, optionally only partly filled.
//
// With a fill method the image shows fillAmount (0 ... 1) of itself: from the
// left edge (Horizontal), from the bottom edge (Vertical), or as a clockwise
// sweep from the top around its centre (Radial360) - hit-point bars, timers.
#pragma once

#include "platform/render/Sprite.h"
#include "platform/ui/UiWidget.h"

namespace platform {

enum class ImageFill { None = 0, Horizontal = 1, Vertical = 2, Radial360 = 3 };

class UiImage : public ClonedComponent<UiImage, UiGraphic> {
public:
    const Sprite* sprite = nullptr;  // an asset that outlives the image; nullptr: a plain rectangle
    ImageFill fillMode = ImageFill::None;
    float fillAmount = 1.0F;

    void AppendDraw(UiDrawList& out, const UiDrawState& state) const override;
};

}  // namespace platform
