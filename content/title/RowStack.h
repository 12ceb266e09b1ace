// RowStack - lays the children of a list's content rectangle out from the
// top down, one under the other with a gap, and makes the content as tall as
// its rows, so a scroll view can move it. The content's pivot is at its top;
// the rows keep their pivots. Rows added or removed at any time are placed
// before the frame is drawn. Canvas units.
#pragma once

#include "platform/core/Behaviour.h"

namespace kro::content::title {

class RowStack : public platform::ClonedComponent<RowStack, platform::Behaviour> {
public:
    float spacing = 0;  // between two rows
    float padding = 0;  // above the first row and below the last

    // Places the active children now.
    void Layout() const;

protected:
    void OnLateFrame(float deltaTime) override;
};

}  // namespace kro::content::title
