// Pressable - the base of widgets a finger presses: buttons, sliders,
// scroll bars, scroll views.
//
// The touch dispatcher sends one press at a time to a widget: it begins where
// a finger touches down on the widget, follows the finger while it stays down
// and ends when it lifts (releasedOver: the finger came up inside the widget)
// or is cancelled (releasedOver false). A widget is pressable while its
// interactable flag and the interactable flag of every canvas group above it
// are set. Widgets that want to be dragged (WantsDrag) take over a press that
// began on a pressable widget inside them once the finger has moved far
// enough. A widget that is deactivated or destroyed loses its press silently.
#pragma once

#include "platform/ui/UiWidget.h"

namespace platform {

class Pressable : public UiWidget {
public:
    bool interactable = true;
    Rgba disabledTint{0.6F, 0.6F, 0.6F,
                      1.0F};  // for the graphics on its object and below it while not pressable

    // Own flag and the flags of the canvas groups above.
    [[nodiscard]] bool IsInteractable() const;
    [[nodiscard]] virtual bool WantsDrag() const { return false; }

    virtual void OnPressBegan(Vec2 /*screenPoint*/) {}
    virtual void OnPressMoved(Vec2 /*screenPoint*/, Vec2 /*delta*/) {}
    virtual void OnPressEnded(Vec2 /*screenPoint*/, bool /*releasedOver*/) {}
    // A finger came down on the widget while it could not act (whatever under it takes the touch).
    virtual void OnPressRefused(Vec2 /*screenPoint*/) {}

protected:
    Pressable() = default;
    Pressable(const Pressable& other) = default;

    void OnDetach(Scene& scene) override;
    void OnActiveChanged(bool activeInHierarchy) override;
};

}  // namespace platform
