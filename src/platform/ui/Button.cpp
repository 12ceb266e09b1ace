/*
 * Turns press callbacks into events, testing IsInteractable() again at release, so a button
 * disabled mid-press does not click.
 */
#include "platform/ui/Button.h"

namespace platform {

void Button::OnPressBegan(Vec2 /*screenPoint*/) {
    if (IsInteractable()) onPress.Invoke();
}

void Button::OnPressEnded(Vec2 /*screenPoint*/, bool releasedOver) {
    if (releasedOver && IsInteractable()) onClick.Invoke();
}

void Button::OnPressRefused(Vec2 /*screenPoint*/) {
    onRefused.Invoke();
}

}  // namespace platform
