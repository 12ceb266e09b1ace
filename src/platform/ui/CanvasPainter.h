// CanvasPainter - paints the canvases' draw list onto a render target:
// triangles as they come, text blocks laid out line by line with their
// inline sprites, aligned inside their boxes.
//
// Part of the drawing backend (ScreenComposer calls it). Icons are one line
// high and keep their sprite's proportions; a sprite tag that names no sprite
// of the label's set takes no room. Without a font, texts are skipped (the
// font library reports it once) and icons are still drawn.
#pragma once

#include <vector>

#include "platform/ui/CanvasWalk.h"
#include "platform/ui/TextRuns.h"
#include "platform/ui/UiDrawList.h"

namespace platform {

class Canvas;
class Painter;

class CanvasPainter {
public:
    // Draws the root canvases, lowest draw order first.
    void Paint(const std::vector<Canvas*>& canvases, Painter& painter);

private:
    void PaintText(const UiTextBlock& block, Painter& painter);

    UiDrawList list;
    std::vector<UiVisit> visits;
    std::vector<TextRun> runs;
    std::vector<float> lineWidths;
};

}  // namespace platform
