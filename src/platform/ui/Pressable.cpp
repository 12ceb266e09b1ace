/*
 * Decides whether a widget may act by looking up through its parents, and has the dispatcher
 * forget its presses when it is detached or becomes inactive.
 */
#include "platform/ui/Pressable.h"

#include "platform/core/SceneObject.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/UiEventDispatcher.h"

namespace platform {

bool Pressable::IsInteractable() const {
    if (!interactable) return false;
    // The search starts at the widget's own object, so a group there counts too. Without an object
    // the loop does not run and the widget's own flag decides.
    for (const SceneObject* node = ObjectOrNull(); node != nullptr; node = node->Parent()) {
        if (const auto* group = node->GetComponent<CanvasGroup>(); group != nullptr && !group->interactable) {
            return false;
        }
    }
    return true;
}

void Pressable::OnDetach(Scene& scene) {
    UiEventDispatcher::ForgetPresses(*this, &scene);
}

void Pressable::OnActiveChanged(bool activeInHierarchy) {
    if (!activeInHierarchy && ObjectOrNull() != nullptr)
        UiEventDispatcher::ForgetPresses(*this, Object().GetScene());
}

}  // namespace platform
