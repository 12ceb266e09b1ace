/*
 * Flattens a canvas's object tree into a list by a depth-first walk. Draw state and flags go down
 * by value, so a change made in one branch reaches its descendants but not its siblings.
 */
#include "platform/ui/CanvasWalk.h"

#include "platform/core/SceneObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Pressable.h"

namespace platform {
namespace {

void Walk(const SceneObject& object, UiDrawState state, bool blocks, bool interactable,
          std::vector<UiVisit>& out) {
    if (!object.ActiveSelf()) return;
    // A group also governs the widgets on its own object. Alpha 0.5 inside alpha 0.5 gives 0.25,
    // while a flag once false stays false further down.
    if (const auto* group = object.GetComponent<CanvasGroup>()) {
        state.alpha *= group->alpha;
        blocks = blocks && group->blocksTouches;
        interactable = interactable && group->interactable;
    }
    UiDrawState own = state;
    // The tint multiplies whatever came from above, so a disabled pressable inside another, both
    // at 0.6, ends at 0.36.
    if (const auto* pressable = object.GetComponent<Pressable>();
        pressable != nullptr && (!pressable->interactable || !interactable)) {
        own.tint = own.tint * pressable->disabledTint;
    }
    for (const auto& component : object.Components()) {
        if (auto* widget = dynamic_cast<UiWidget*>(component.get())) out.push_back({widget, own, blocks});
    }
    // A button that cannot act dims its caption and everything else on it too.
    for (const auto& child : object.Children()) Walk(*child, own, blocks, interactable, out);
}

}  // namespace

void WalkCanvas(const Canvas& canvas, std::vector<UiVisit>& out) {
    UiDrawState state;
    state.canvasScale = canvas.Scale();
    Walk(canvas.Object(), state, true, true, out);
}

}  // namespace platform
