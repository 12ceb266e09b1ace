// TextLabel - a line (or lines) of text inside its rectangle, in its colour
// and font size, aligned as asked; inline sprite tags in the string are drawn
// as icons from spriteAsset (see TextRuns), one line high.
//
// fontSize is in canvas units: it grows and shrinks with the canvas and the
// label's own scale. Labels do not catch touches unless catchesTouches is set.
// Text wider or taller than its rectangle is drawn smaller until it fits
// (fitToRect, on by default), down to minimumFontSize; below that it is drawn
// anyway (no wrapping, no clipping). A label with an outline colour and
// width draws a rim of that colour around its letters, so that it reads over
// a background as light or as dark as the letters; the rim fades with them.
#pragma once

#include <memory>
#include <string>

#include "platform/render/Sprite.h"
#include "platform/ui/UiDrawList.h"
#include "platform/ui/UiWidget.h"

namespace platform {

class TextLabel : public ClonedComponent<TextLabel, UiGraphic> {
public:
    TextLabel() { catchesTouches = false; }

    std::string text;
    float fontSize = 36.0F;
    bool fitToRect = true;
    float minimumFontSize = 16.0F;
    TextAlignment alignment = TextAlignment::Center;
    Rgba outlineColor = Rgba::Clear();
    float outlineWidth = 0;  // canvas units
    std::shared_ptr<SpriteSet> spriteAsset;

    void AppendDraw(UiDrawList& out, const UiDrawState& state) const override;
};

}  // namespace platform
