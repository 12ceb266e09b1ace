/*
 * Turns canvases into painter calls in three passes: a walk collects the widgets to visit, each
 * visited widget appends commands to the draw list, and the commands are replayed in that order,
 * so later ones cover earlier ones. Text blocks get their own two-step layout, which measures
 * every line before placing any run. The member lists are scratch storage refilled for each call
 * or block, so vectors keep their capacity between frames and no layout carries over.
 */
#include "platform/ui/CanvasPainter.h"

#include <algorithm>

#include "platform/render/Painter.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Canvas.h"

namespace platform {
namespace {

// An index of 0 or more takes precedence over the name. The result may be null, which the layout
// counts as zero width and the drawing skips.
const Sprite* SpriteOf(const UiTextBlock& block, const TextRun& run) {
    if (block.sprites == nullptr) return nullptr;
    return run.spriteIndex >= 0 ? block.sprites->At(run.spriteIndex) : block.sprites->Find(run.spriteName);
}

// Horizontal share of the free room: 0 left, 0.5 centre, 1 right.
float AlignX(TextAlignment a) {
    // Relies on the enum running left to right, then top to bottom, three to a row: value 5 gives
    // column 2 (share 1, right) here and row 1 (share 0.5, middle) in AlignY.
    const int column = static_cast<int>(a) % 3;
    return static_cast<float>(column) * 0.5F;
}

// Vertical share of the free room from the bottom: 1 top, 0.5 middle, 0 bottom.
float AlignY(TextAlignment a) {
    const int row = static_cast<int>(a) / 3;
    return 1.0F - static_cast<float>(row) * 0.5F;
}

}  // namespace

void CanvasPainter::Paint(const std::vector<Canvas*>& canvases, Painter& painter) {
    list.Clear();
    visits.clear();
    for (const Canvas* canvas : canvases) WalkCanvas(*canvas, visits);
    for (const UiVisit& visit : visits) visit.widget->AppendDraw(list, visit.draw);
    for (const UiDrawList::Command& command : list.Commands()) {
        if (command.kind == UiDrawList::Kind::Triangles) {
            painter.DrawTriangles(list.Vertices(command), command.texture);
        } else {
            PaintText(list.Text(command), painter);
        }
    }
}

void CanvasPainter::PaintText(const UiTextBlock& block, Painter& painter) {
    SplitTextRuns(block.text, runs);
    // Empty text is measured for its height alone. pixelSize is the lower bound, so icons keep a
    // height even when the measurement yields 0.
    const float lineHeight =
        std::max(painter.MeasureText({}, block.pixelSize).y, static_cast<float>(block.pixelSize));
    auto runWidth = [&](const TextRun& run) {
        if (run.kind == TextRun::Kind::Text) return painter.MeasureText(run.text, block.pixelSize).x;
        if (run.kind == TextRun::Kind::Sprite) {
            const Sprite* sprite = SpriteOf(block, run);
            return sprite != nullptr ? sprite->Aspect() * lineHeight : 0.0F;
        }
        return 0.0F;
    };
    // One line exists from the start, so lineWidths[0] can be read even for a block without runs.
    // Each break adds an entry, which keeps the line index below in range.
    lineWidths.assign(1, 0.0F);
    for (const TextRun& run : runs) {
        if (run.kind == TextRun::Kind::LineBreak) {
            lineWidths.push_back(0);
        } else {
            lineWidths.back() += runWidth(run);
        }
    }
    const float totalHeight = lineHeight * static_cast<float>(lineWidths.size());
    // y grows upwards and box.y is the bottom edge. Two lines of 20 in a box from 0 to 100 put top
    // at 100, 70 or 40 for top, middle and bottom alignment. Text taller than the box makes the
    // free room negative: top-aligned text then runs out below, bottom-aligned text above.
    const float top = block.box.y + totalHeight + (block.box.height - totalHeight) * AlignY(block.alignment);
    std::size_t line = 0;
    float x = block.box.x + (block.box.width - lineWidths[0]) * AlignX(block.alignment);
    for (const TextRun& run : runs) {
        const float bottom = top - lineHeight * static_cast<float>(line + 1);
        if (run.kind == TextRun::Kind::LineBreak) {
            ++line;
            x = block.box.x + (block.box.width - lineWidths[line]) * AlignX(block.alignment);
            continue;
        }
        // The same function gave the line widths, so the pen's advance adds up to the width that
        // was used for alignment.
        const float width = runWidth(run);
        if (run.kind == TextRun::Kind::Text) {
            if (block.outline.a > 0 && block.outlinePixels > 0) {
                // The letters in the rim's colour, pushed out to the eight sides, make the rim.
                const float d = block.outlinePixels;
                for (const Vec2 side : {Vec2{-d, -d}, Vec2{0, -d}, Vec2{d, -d}, Vec2{-d, 0}, Vec2{d, 0},
                                        Vec2{-d, d}, Vec2{0, d}, Vec2{d, d}})
                    painter.DrawText(run.text, block.pixelSize, Vec2{x, bottom} + side, block.outline);
            }
            painter.DrawText(run.text, block.pixelSize, {x, bottom}, block.color);
        } else if (const Sprite* sprite = SpriteOf(block, run)) {
            const Rect uv = sprite->UvRect();
            // White keeps the icon's own colours; only the text's alpha is taken over, so icons
            // fade with their caption.
            const Color32 tint = Rgba{1, 1, 1, block.color.a}.ToColor32();
            const std::array<PaintVertex, 6> quad = {
                PaintVertex{{x, bottom}, uv.Min(), tint},
                PaintVertex{{x, bottom + lineHeight}, {uv.x, uv.YMax()}, tint},
                PaintVertex{{x + width, bottom + lineHeight}, {uv.XMax(), uv.YMax()}, tint},
                PaintVertex{{x, bottom}, uv.Min(), tint},
                PaintVertex{{x + width, bottom + lineHeight}, {uv.XMax(), uv.YMax()}, tint},
                PaintVertex{{x + width, bottom}, {uv.XMax(), uv.y}, tint}};
            painter.DrawTriangles(quad, sprite->texture.get());
        }
        x += width;
    }
}

}  // namespace platform
