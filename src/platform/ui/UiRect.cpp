/*
 * Works out a rectangle's size and position from its parent's on demand, walking up the hierarchy,
 * and stores only the offsets and the last placement. The position methods write through the
 * Transform, and Place records the reference point and parent that the position was measured
 * against. FollowParent later compares that record with the current reference point and shifts the
 * object by the difference.
 */
#include "platform/ui/UiRect.h"

#include "platform/core/SceneObject.h"

namespace platform {

UiRect* UiRect::ParentRect() const {
    SceneObject* parent = ObjectOrNull() != nullptr ? Object().Parent() : nullptr;
    return parent != nullptr ? parent->GetComponent<UiRect>() : nullptr;
}

Vec2 UiRect::Size() const {
    const UiRect* parent = ParentRect();
    const Vec2 parentSize = parent != nullptr ? parent->Size() : Vec2(0);
    // With a parent 800 wide, anchors at 0 and 1 and a sizeOffset of -20, the width is 800 * 1 -
    // 20 = 780.
    return parentSize * (anchorMax - anchorMin) + sizeOffset;
}

void UiRect::SetSize(Vec2 size) {
    const UiRect* parent = ParentRect();
    const Vec2 parentSize = parent != nullptr ? parent->Size() : Vec2(0);
    sizeOffset = size - parentSize * (anchorMax - anchorMin);
}

void UiRect::SetAnchors(Vec2 min, Vec2 max) {
    // Must be read before the anchors change: without a current placement it is measured against
    // the reference point the anchors give at this moment.
    const Vec2 position = AnchoredPosition();
    anchorMin = min;
    anchorMax = max;
    SetAnchoredPosition(position);
}

void UiRect::Stretch() {
    anchorMin = {0, 0};
    anchorMax = {1, 1};
    pivot = {0.5F, 0.5F};
    sizeOffset = {0, 0};
    SetAnchoredPosition({0, 0});
}

Vec2 UiRect::AnchorReference() const {
    const UiRect* parent = ParentRect();
    if (parent == nullptr) return {0, 0};
    const Vec2 parentSize = parent->Size();
    const Vec2 parentMin = -parent->pivot * parentSize;
    // For a parent 200 wide with pivot 0.5 the left edge is at -100; anchors 0 and 1 with an own
    // pivot of 0.25 give -100 + 200 * 0.25 = -50.
    return parentMin + parentSize * (anchorMin + (anchorMax - anchorMin) * pivot);
}

Vec2 UiRect::AnchoredPosition() const {
    const bool current = placed && placedParent == ParentRect();
    // While the parent is the same, the stored reference keeps this value steady between a
    // parent's resize and the next FollowParent.
    return Vec2(GetTransform().localPosition) - (current ? placedReference : AnchorReference());
}

void UiRect::SetAnchoredPosition(Vec2 position) {
    const Vec2 local = AnchorReference() + position;
    Transform& transform = GetTransform();
    transform.localPosition = Vec3(local, transform.localPosition.z);
    Place();
}

void UiRect::Place() {
    placedReference = AnchorReference();
    placedParent = ParentRect();
    placed = true;
}

void UiRect::FollowParent() {
    const UiRect* parent = ParentRect();
    // A reference recorded in another parent's local space cannot be compared with the new one, so
    // no shift is worked out.
    if (!placed || placedParent != parent) {
        Place();
        return;
    }
    const Vec2 reference = AnchorReference();
    if (reference == placedReference) return;
    Transform& transform = GetTransform();
    transform.localPosition += Vec3(reference - placedReference, 0);
    placedReference = reference;
}

Rect UiRect::LocalRect() const {
    const Vec2 size = Size();
    return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
}

std::array<Vec3, 4> UiRect::WorldCorners() const {
    const Rect r = LocalRect();
    const Transform& t = GetTransform();
    return {t.TransformPoint({r.x, r.y, 0}), t.TransformPoint({r.x, r.YMax(), 0}),
            t.TransformPoint({r.XMax(), r.YMax(), 0}), t.TransformPoint({r.XMax(), r.y, 0})};
}

bool UiRect::ContainsScreenPoint(Vec2 screenPoint) const {
    const Rect r = LocalRect();
    const Vec2 local = ScreenToCanvasPoint(*this, screenPoint);
    return local.x >= r.x && local.x <= r.XMax() && local.y >= r.y && local.y <= r.YMax();
}

Vec2 ScreenToCanvasPoint(const UiRect& rect, Vec2 screenPoint) {
    const Vec3 local =
        rect.GetTransform().InverseTransformPoint(Vec3(screenPoint, rect.GetTransform().Position().z));
    return {local.x, local.y};
}

}  // namespace platform
