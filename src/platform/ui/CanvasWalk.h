// CanvasWalk - the widgets of a canvas in drawing order (each object before
// its children, siblings in order, inactive objects skipped), with what the
// canvas groups and disabled pressable widgets above each one mean for it.
//
// Shared by the canvas painter (draw in this order) and the touch dispatcher
// (hit-test in the reverse order: the last drawn is the topmost).
#pragma once

#include <vector>

#include "platform/ui/UiWidget.h"

namespace platform {

class Canvas;

struct UiVisit {
    UiWidget* widget = nullptr;
    UiDrawState draw;
    bool blocksTouches = true;  // every canvas group above lets the widget take touches
};

// Appends the visits of one root canvas to out.
void WalkCanvas(const Canvas& canvas, std::vector<UiVisit>& out);

}  // namespace platform
