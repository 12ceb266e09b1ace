/*
 * Places the active children that have a UiRect one after another along an axis, as a block
 * centred in the parent. The first pass adds up their sizes and the second positions them, so both
 * must skip the same children.
 */
#include "platform/ui/StackLayout.h"

#include "platform/core/SceneObject.h"
#include "platform/ui/UiRect.h"

namespace platform {

void StackLayout::Apply() const {
    const int along = axis == StackAxis::Vertical ? 1 : 0;
    float total = 0;
    int count = 0;
    for (const auto& child : Object().Children()) {
        const UiRect* rect = child->GetComponent<UiRect>();
        if (rect == nullptr || !child->ActiveSelf()) continue;
        total += rect->Size()[along];
        ++count;
    }
    if (count == 0) return;
    total += spacing * static_cast<float>(count - 1);
    // Vertical stacks run downwards (y grows upwards), horizontal ones to the right.
    const float direction = axis == StackAxis::Vertical ? -1.0F : 1.0F;
    // Starts at the block's leading edge. Vertical sizes 40 and 20 with spacing 10 total 70: the
    // cursor starts at 35, the centres fall at 15 and -25, and the block ends at -35.
    float cursor = -direction * total * 0.5F;
    for (const auto& child : Object().Children()) {
        auto* rect = child->GetComponent<UiRect>();
        if (rect == nullptr || !child->ActiveSelf()) continue;
        // Read before the anchors change, because a stretched child's size depends on them.
        const Vec2 size = rect->Size();
        Vec2 anchorMin = rect->anchorMin;
        Vec2 anchorMax = rect->anchorMax;
        // With both anchors at the middle, positions count from the parent's centre and sizeOffset
        // is the whole size. The other axis keeps its anchors.
        anchorMin[along] = anchorMax[along] = 0.5F;
        rect->SetAnchors(anchorMin, anchorMax);
        rect->sizeOffset[along] = size[along];
        const float centre = cursor + direction * size[along] * 0.5F;
        Vec2 position = rect->AnchoredPosition();
        // The anchored position refers to the pivot, not the centre: pivot 1 on a size of 40 adds
        // 20.
        position[along] = centre + (rect->pivot[along] - 0.5F) * size[along];
        rect->SetAnchoredPosition(position);
        cursor += direction * (size[along] + spacing);
    }
}

}  // namespace platform
