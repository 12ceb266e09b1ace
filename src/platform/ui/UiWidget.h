// UiWidget - the base of everything inside a canvas that draws or takes
// touches: images, texts, buttons, sliders, scroll views.
//
// A widget uses its object's UiRect for where it is; without one it draws
// nothing and takes no touches. UiGraphic is the base of widgets that draw
// (a colour, and catchesTouches: whether the graphic catches touches for the
// nearest pressable widget on it or above it - or swallows them when there is
// none). The canvas walk calls AppendDraw in drawing order with the opacity
// and tint the canvas groups and a disabled button give it.
#pragma once

#include "platform/core/Math.h"
#include "platform/core/ObjectComponent.h"
#include "platform/render/Rgba.h"

namespace platform {

class UiDrawList;
class UiRect;

struct UiDrawState {
    float alpha = 1;            // product of the canvas groups' alphas
    Rgba tint = Rgba::White();  // a disabled pressable widget's tint for the graphics on and below its object
    float canvasScale = 1;      // screen pixels per canvas unit
};

class UiWidget : public ObjectComponent {
public:
    [[nodiscard]] UiRect* Rect() const;
    [[nodiscard]] bool ContainsScreenPoint(Vec2 screenPoint) const;
    // True for graphics that catch touches (see UiGraphic).
    [[nodiscard]] virtual bool CatchesTouches() const { return false; }
    virtual void AppendDraw(UiDrawList& /*out*/, const UiDrawState& /*state*/) const {}
};

class UiGraphic : public UiWidget {
public:
    Rgba color = Rgba::White();
    bool catchesTouches = true;

    [[nodiscard]] bool CatchesTouches() const override { return catchesTouches; }

protected:
    // The colour to draw with: own colour, tint and group alpha.
    [[nodiscard]] Rgba DrawColor(const UiDrawState& state) const;
};

}  // namespace platform
