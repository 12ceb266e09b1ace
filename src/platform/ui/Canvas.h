// Canvas - the root of a screen-space user interface drawn over the cameras'
// pictures.
//
// A root canvas (one without a canvas above it) covers the screen: its
// rectangle is the screen size in canvas units, its object sits at the
// screen's centre and is scaled by the scale factor, so every object below
// it has its world position in screen pixels. With scalesWithScreen the
// canvas is laid out in reference pixels (1080 x 1920 by default) and scaled
// to the screen by matching width and height in the given proportion (0:
// width, 1: height, on a logarithmic scale). Root canvases draw in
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

class Canvas : public ClonedComponent<Canvas> {
public:
    int drawOrder = 0;
    bool scalesWithScreen = true;
    Vec2 referenceSize{1080, 1920};
    float heightMatch = 0.5F;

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
