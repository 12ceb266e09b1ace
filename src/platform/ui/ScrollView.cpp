/*
 * Keeps no scroll position of its own: it is measured from the two rectangles whenever needed, and
 * the content is shifted by the difference to where it should be. A drag goes through
 * SetScrollPosition, which also updates the bar; a change of the bar comes in through its listener
 * and moves only the content.
 */
#include "platform/ui/ScrollView.h"

#include <algorithm>

#include "platform/core/CloneMap.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Scrollbar.h"
#include "platform/ui/UiRect.h"

namespace platform {

// The listener id and the following flag are left at their defaults on purpose. A copy holding the
// original's id would take itself for linked and never add its own listener.
ScrollView::ScrollView(const ScrollView& other)
    : ClonedComponent(other), content(other.content), viewport(other.viewport), scrollBar(other.scrollBar) {}

void ScrollView::RemapReferences(const CloneMap& map) {
    map.RemapInPlace(content);
    map.RemapInPlace(viewport);
    map.RemapInPlace(scrollBar);
}

bool ScrollView::Measure(Span& span) const {
    const UiRect* view = viewport != nullptr ? viewport : Rect();
    if (content == nullptr || view == nullptr) return false;
    // localPosition is expressed in this space, so distances measured here can be added to it
    // directly.
    const Transform* space = content->GetTransform().Parent();
    auto heightIn = [space](const UiRect& rect, float& lo, float& hi) {
        const auto corners = rect.WorldCorners();
        const float a = space != nullptr ? space->InverseTransformPoint(corners[0]).y : corners[0].y;
        const float b = space != nullptr ? space->InverseTransformPoint(corners[1]).y : corners[1].y;
        lo = std::min(a, b);
        hi = std::max(a, b);
    };
    heightIn(*view, span.viewMin, span.viewMax);
    heightIn(*content, span.contentMin, span.contentMax);
    return true;
}

float ScrollView::ScrollPosition() const {
    Span span;
    if (!Measure(span)) return 1;
    const float hidden = span.Hidden();
    if (hidden <= 0) return 1;
    // With the view from 0 to 100 and content 250 high, hidden is 150. Content bottom at -150
    // gives 1, at -75 gives 0.5 and at 0 gives 0.
    return std::clamp((span.viewMin - span.contentMin) / hidden, 0.0F, 1.0F);
}

void ScrollView::SetScrollPosition(float position) {
    MoveContent(position, true);
}

void ScrollView::MoveContent(float position, bool updateScrollbar) {
    Span span;
    if (!Measure(span)) return;
    const float hidden = std::max(span.Hidden(), 0.0F);
    const float normalized = hidden > 0 ? std::clamp(position, 0.0F, 1.0F) : 1.0F;
    // Position p puts the content's bottom at viewMin - p * hidden (1: top edges meet).
    const float wantedMin =
        hidden > 0 ? span.viewMin - normalized * hidden : span.viewMax - (span.contentMax - span.contentMin);
    content->GetTransform().localPosition.y += wantedMin - span.contentMin;
    if (updateScrollbar && scrollBar != nullptr) {
        // SetValue calls the listeners before it returns, so without this flag the view's own
        // listener would move the content a second time.
        following = true;
        const float total = span.contentMax - span.contentMin;
        // The handle shows the visible share: a view of 100 over content of 250 gives 0.4.
        scrollBar->SetSize(total > 0 ? std::min(1.0F, (span.viewMax - span.viewMin) / total) : 1.0F);
        scrollBar->SetValue(normalized);
        following = false;
    }
}

void ScrollView::OnPressMoved(Vec2 screenPoint, Vec2 delta) {
    if (!IsInteractable() || content == nullptr) return;
    const Transform* space = content->GetTransform().Parent();
    // Subtracting two transformed points cancels the space's offset and leaves the finger's
    // movement in the content's units.
    const float dy = space != nullptr ? space->InverseTransformPoint(Vec3(screenPoint, 0)).y -
                                            space->InverseTransformPoint(Vec3(screenPoint - delta, 0)).y
                                      : delta.y;
    Span span;
    if (!Measure(span) || span.Hidden() <= 0) return;
    // Content follows the finger, so moving up lowers the position: 30 units up with 150 hidden
    // takes off 0.2. MoveContent clamps at both ends.
    SetScrollPosition(ScrollPosition() - dy / span.Hidden());
}

void ScrollView::OnActiveChanged(bool activeInHierarchy) {
    Pressable::OnActiveChanged(activeInHierarchy);
    if (!activeInHierarchy) {
        Unlink();
        return;
    }
    // Id 0 means not linked; the test prevents a second listener when activation is reported
    // again.
    if (scrollBar != nullptr && scrollbarListener == 0) {
        scrollbarListener = scrollBar->onChanged.AddListener([this](float value) {
            if (!following) MoveContent(value, false);
        });
    }
}

void ScrollView::OnDetach(Scene& scene) {
    Unlink();
    Pressable::OnDetach(scene);
}

// Runs on deactivation and on detaching. Resetting the id makes a repeated call harmless and lets
// the next activation link again.
void ScrollView::Unlink() {
    if (scrollBar != nullptr && scrollbarListener != 0) {
        scrollBar->onChanged.RemoveListener(scrollbarListener);
    }
    scrollbarListener = 0;
}

}  // namespace platform
