// UiRect - the rectangle of a user-interface object inside its parent's
// rectangle: anchors, pivot, anchored position and size.
//
// Anchors (0 ... 1 of the parent's size) fix the rectangle's reference points
// in the parent; sizeOffset is what the rectangle adds to the span between its
// anchors (with equal anchors it is simply the size); the pivot (0 ... 1 of
// its own size) is the point placed at the object's position. The object's
// Transform holds the position: the anchored position is the pivot's offset
// from the anchor reference point, read from and written to the Transform, so
// moving the object in world space and setting an anchored position are the
// same thing. When the parent's rectangle changes size or the anchors change,
// FollowParent() moves the object along so that its anchored position stays
// (a bar anchored to the top stays at the top of a canvas that grows); root
// canvases call it on every rectangle below them when they lay themselves
// out. Inside a screen-space canvas, world space is screen pixels from the
// bottom-left. Units: canvas units (reference pixels of the canvas).
#pragma once

#include <array>

#include "platform/core/ObjectComponent.h"
#include "platform/render/Rect.h"

namespace platform {

class UiRect : public ClonedComponent<UiRect> {
public:
    Vec2 anchorMin{0.5F, 0.5F};
    Vec2 anchorMax{0.5F, 0.5F};
    Vec2 pivot{0.5F, 0.5F};
    Vec2 sizeOffset{100, 100};

    [[nodiscard]] Vec2 AnchoredPosition() const;
    void SetAnchoredPosition(Vec2 position);
    // The rectangle's size; setting it changes sizeOffset to give that size in the current parent.
    [[nodiscard]] Vec2 Size() const;
    void SetSize(Vec2 size);
    // New anchors; the anchored position stays what it was.
    void SetAnchors(Vec2 min, Vec2 max);
    // Anchors on the parent's corners, no margins, centred: the rectangle fills its parent.
    void Stretch();

    // The rectangle in the object's own space (the pivot at the origin).
    [[nodiscard]] Rect LocalRect() const;
    // The UiRect of the parent object, if it has one.
    [[nodiscard]] UiRect* ParentRect() const;
    // World corners: bottom-left, top-left, top-right, bottom-right.
    [[nodiscard]] std::array<Vec3, 4> WorldCorners() const;
    [[nodiscard]] bool ContainsScreenPoint(Vec2 screenPoint) const;

    // Moves the object by how far its anchor reference point moved since it was last placed. A rectangle
    // never placed, or placed under another parent, keeps where it is and is placed from now on.
    void FollowParent();

private:
    [[nodiscard]] Vec2 AnchorReference() const;
    void Place();

    // The anchor reference point and the parent the object's position was last laid out against.
    Vec2 placedReference{0, 0};
    const UiRect* placedParent = nullptr;
    bool placed = false;
};

// A screen point in the local space of a rectangle of a screen-space canvas (canvas units from its pivot).
[[nodiscard]] Vec2 ScreenToCanvasPoint(const UiRect& rect, Vec2 screenPoint);

}  // namespace platform
