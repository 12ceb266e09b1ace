/*
 * Sizes a root canvas to the screen and then walks the objects below it from the top down.
 * Refresh() takes the scale first, since the rectangle's size and the transform both derive from
 * it, and only then lets the children follow, so that they follow a parent already in place. A
 * nested canvas returns at once and is reached by its root's walk.
 */
#include "platform/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/render/Screen.h"
#include "platform/ui/StackLayout.h"
#include "platform/ui/UiEventDispatcher.h"
#include "platform/ui/UiRect.h"

namespace platform {
namespace {

// Inactive objects too: a panel shown later must already sit where its anchors put it. A stack is laid out
// before its children follow it, so they follow from where it put them.
void FollowParents(SceneObject& object) {
    if (const auto* stack = object.GetComponent<StackLayout>()) stack->Apply();
    for (const auto& child : object.Children()) {
        if (auto* rect = child->GetComponent<UiRect>()) rect->FollowParent();
        FollowParents(*child);
    }
}

}  // namespace

float ExpandScale(Vec2 referenceSize) {
    if (referenceSize.x <= 0 || referenceSize.y <= 0) return 1.0F;
    return std::min(static_cast<float>(Screen::Width()) / referenceSize.x,
                    static_cast<float>(Screen::Height()) / referenceSize.y);
}

float Canvas::Scale() const {
    if (!scalesWithScreen || referenceSize.x <= 0 || referenceSize.y <= 0) return 1.0F;
    if (match == ScreenMatch::Expand) return ExpandScale(referenceSize);
    const float byWidth = std::log2(static_cast<float>(Screen::Width()) / referenceSize.x);
    const float byHeight = std::log2(static_cast<float>(Screen::Height()) / referenceSize.y);
    const float blend = std::clamp(heightMatch, 0.0F, 1.0F);
    // Blending logarithms treats doubling and halving alike: a 2160 x 1920 screen against 1080 x
    // 1920 gives 1 and 0, so a blend of 0.5 yields a scale of about 1.41.
    return std::exp2(byWidth + (byHeight - byWidth) * blend);
}

bool Canvas::IsRoot() const {
    for (const SceneObject* node = Object().Parent(); node != nullptr; node = node->Parent()) {
        if (node->GetComponent<Canvas>() != nullptr) return false;
    }
    return true;
}

UiRect& Canvas::Rect() const {
    if (auto* rect = Object().GetComponent<UiRect>()) return *rect;
    return Object().AddComponent<UiRect>();
}

void Canvas::Refresh() {
    if (!IsRoot()) return;
    const float scale = Scale();
    const Vec2 screen(static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height()));
    UiRect& rect = Rect();
    rect.anchorMin = rect.anchorMax = rect.pivot = {0.5F, 0.5F};
    // On a 1080 x 2400 screen with the default settings the scale is min(1, 1.25) = 1, so the
    // canvas is 1080 x 2400 units.
    rect.sizeOffset = screen / scale;
    Transform& transform = GetTransform();
    transform.SetPositionAndRotation(Vec3(screen * 0.5F, 0), Quat(1, 0, 0, 0));
    const Transform* parent = transform.Parent();
    const Vec3 parentScale = parent != nullptr ? parent->LossyScale() : Vec3(1);
    // Divides out the parent's scale, so that the canvas's scale in the world is the factor itself
    // whatever it hangs under.
    transform.localScale = Vec3(scale) / parentScale;
    FollowParents(Object());
}

void Canvas::OnAttach(Scene& owner) {
    listing.Attach(owner);
    (void)Rect();
}

void Canvas::OnDetach(Scene& owner) {
    listing.Detach(owner, *this);
}

void Canvas::OnActiveChanged(bool activeInHierarchy) {
    if (listing.ActiveChanged(activeInHierarchy, *this)) Refresh();
}

}  // namespace platform
