// Canvas - the root of a screen-space user interface drawn over the cameras'
// pictures.
//
// A root canvas (one without a canvas above it) covers the screen: its
// rectangle is the screen size in canvas units, its object sits at the
// screen's centre and is scaled by the scale factor, so every object below
// it has its world position in screen pixels. With scalesWithScreen the
// canvas is laid out in reference pixels (1080 x 1920 by default) and scaled
// to the screen so that the whole reference layout fits (Expand: the tighter
// side is matched and the other side gains room, so a taller phone gets a
// taller canvas of the same width), or by matching width and height in the
// given proportion (WidthAndHeight; 0: width, 1: height, on a logarithmic
// scale), which squeezes the layout on screens of another shape. Root
// canvases draw in
// increasing drawOrder (ties: the order they became active). A canvas
// object gets a UiRect if it has none. Refresh() follows the screen size and
// moves every rectangle below along with its resized parent (see
// UiRect::FollowParent); the touch dispatcher and the screen composer call it
// every frame.
#pragma once

#include "platform/core/Math.h"
#include "platform/core/ObjectComponent.h"
#include "platform/core/ServiceListing.h"

namespace platform {

class UiEventDispatcher;

class UiRect;

enum class ScreenMatch { Expand, WidthAndHeight };

// Screen pixels per reference pixel of a layout made for the given size when the whole of it fits the
// screen (the Expand match): what converts an offset in reference pixels to the screen in every direction.
[[nodiscard]] float ExpandScale(Vec2 referenceSize = {1080, 1920});

class Canvas : public ClonedComponent<Canvas> {
public:
    int drawOrder = 0;
    bool scalesWithScreen = true;
    Vec2 referenceSize{1080, 1920};
    ScreenMatch match = ScreenMatch::Expand;
    float heightMatch = 0.5F;  // WidthAndHeight only

    [[nodiscard]] float Scale() const;
    [[nodiscard]] bool IsRoot() const;
    [[nodiscard]] UiRect& Rect() const;
    // Lays a root canvas over the whole screen and the rectangles below it after their parents (nested
    // canvases are laid out by their root).
    void Refresh();

protected:
    void OnAttach(Scene& owner) override;
    void OnDetach(Scene& owner) override;
    void OnActiveChanged(bool activeInHierarchy) override;

private:
    ServiceListing<UiEventDispatcher> listing;
};

}  // namespace platform
