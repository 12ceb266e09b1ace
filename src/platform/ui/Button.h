// Button - a pressable widget that reports presses and clicks.
//
// onPress is raised when a finger comes down on it, onClick when the finger
// then lifts inside it; both only while it is pressable (see Pressable). A
// press that is dragged off the button, cancelled, or taken over by a scroll
// view does not click. onRefused is raised when a finger comes down on it
// while it cannot act, so the screen can show that the tap was seen.
#pragma once

#include "platform/ui/Pressable.h"
#include "platform/ui/UiEvent.h"

namespace platform {

class Button : public ClonedComponent<Button, Pressable> {
public:
    UiEvent<> onPress;
    UiEvent<> onClick;
    UiEvent<> onRefused;

    void OnPressBegan(Vec2 screenPoint) override;
    void OnPressEnded(Vec2 screenPoint, bool releasedOver) override;
    void OnPressRefused(Vec2 screenPoint) override;
};

}  // namespace platform
