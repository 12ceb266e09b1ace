// ScrollView - a vertical list whose content, taller than its viewport, is
// moved up and down by dragging or by its scroll bar.
//
// The scroll position is 1 when the content's top meets the viewport's
// top and 0 when its bottom meets the viewport's bottom (content no taller
// than the viewport stays at the top). Setting it, dragging the content, or
// moving the linked scroll bar moves the content and keeps the other two in
// step. Drags that begin on a button inside the list become scrolls once the
// finger has moved (see Pressable). The viewport defaults to the view's own
// rectangle.
#pragma once

#include "platform/ui/Pressable.h"

namespace platform {

class Scrollbar;
class UiRect;

class ScrollView : public ClonedComponent<ScrollView, Pressable> {
public:
    ScrollView() = default;
    ScrollView(const ScrollView& other);
    ScrollView& operator=(const ScrollView&) = delete;
    ~ScrollView() override = default;

    UiRect* content = nullptr;
    UiRect* viewport = nullptr;
    Scrollbar* scrollBar = nullptr;

    [[nodiscard]] float ScrollPosition() const;
    void SetScrollPosition(float position);

    [[nodiscard]] bool WantsDrag() const override { return true; }
    void OnPressMoved(Vec2 screenPoint, Vec2 delta) override;
    void RemapReferences(const CloneMap& map) override;

protected:
    // The link to the scroll bar is made while the view is active (so set scrollBar before that).
    void OnActiveChanged(bool activeInHierarchy) override;
    void OnDetach(Scene& scene) override;

private:
    struct Span {
        float viewMin = 0;
        float viewMax = 0;
        float contentMin = 0;
        float contentMax = 0;
        [[nodiscard]] float Hidden() const { return (contentMax - contentMin) - (viewMax - viewMin); }
    };
    // Vertical extents of viewport and content in the content's parent space; false without content.
    bool Measure(Span& span) const;
    void MoveContent(float position, bool updateScrollbar);
    void Unlink();

    int scrollbarListener = 0;
    bool following = false;  // ignore the scroll bar's echo of our own change
};

}  // namespace platform
