/*
 * Measures the active rows first, sizes the content to hold them, then places them downwards from
 * its top edge. It runs again on each late frame, so rows that were added, hidden or resized need
 * no notice.
 */
#include "content/title/RowStack.h"

#include "platform/core/SceneObject.h"
#include "platform/ui/UiRect.h"

namespace kro::content::title {

void RowStack::Layout() const {
    auto* content = Object().GetComponent<platform::UiRect>();
    if (content == nullptr) return;
    float height = 0;
    int rows = 0;
    for (const auto& child : Object().Children()) {
        const auto* row = child->GetComponent<platform::UiRect>();
        if (row == nullptr || !child->ActiveSelf()) continue;
        height += row->Size().y;
        ++rows;
    }
    // Gaps lie between rows: three rows of 100 with spacing 10 and padding 20 give 300 + 20 + 40 =
    // 360.
    if (rows > 1) height += spacing * static_cast<float>(rows - 1);
    content->SetSize({content->Size().x, height + 2 * padding});

    float top = padding;
    for (const auto& child : Object().Children()) {
        auto* row = child->GetComponent<platform::UiRect>();
        if (row == nullptr || !child->ActiveSelf()) continue;
        // Rows hang from the content's top edge, centred across it. The pivot stays: the row's
        // children are placed around it.
        const platform::Vec2 size = row->Size();
        row->SetAnchors({0.5F, 1}, {0.5F, 1});
        // Offsets by the pivot: a 200-wide row with pivot x 0 goes to -100, which centres it.
        row->SetAnchoredPosition({(row->pivot.x - 0.5F) * size.x, -top - (1 - row->pivot.y) * size.y});
        top += size.y + spacing;
    }
}

void RowStack::OnLateFrame(float /*deltaTime*/) {
    Layout();
}

}  // namespace kro::content::title
