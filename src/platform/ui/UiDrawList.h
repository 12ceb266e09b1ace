// UiDrawList - what the widgets of the canvases want drawn this frame, in
// order: coloured or textured triangles and blocks of text, in screen pixels
// from the bottom-left.
//
// Widgets append to it (UiWidget::AppendDraw); the canvas painter turns it
// into pixels. Text blocks refer to strings and sprite sets owned by their
// labels, so a list is used up within the frame it was made in. The list
// keeps its memory between frames.
#pragma once

#include <array>
#include <span>
#include <string_view>
#include <vector>

#include "platform/render/Painter.h"

namespace platform {

struct SpriteSet;
class Texture;

enum class TextAlignment {
    TopLeft = 0,
    Top = 1,
    TopRight = 2,
    Left = 3,
    Center = 4,
    Right = 5,
    BottomLeft = 6,
    Bottom = 7,
    BottomRight = 8
};

struct UiTextBlock {
    std::string_view text;
    const SpriteSet* sprites = nullptr;  // for <sprite=N> tags
    int pixelSize = 16;
    Rgba color;
    Rect box;  // screen pixels
    TextAlignment alignment = TextAlignment::Center;
    Rgba outline = Rgba::Clear();  // a rim around the letters (clear: none)
    float outlinePixels = 0;       // its width
};

class UiDrawList {
public:
    enum class Kind { Triangles = 0, Text = 1 };
    struct Command {
        Kind kind = Kind::Triangles;
        const Texture* texture = nullptr;
        std::size_t first = 0;  // into the vertices or the texts
        std::size_t count = 0;
    };

    void Clear() noexcept;
    void AddTriangles(std::span<const PaintVertex> triangleVertices, const Texture* texture);
    // A quad from its four corners (bottom-left, top-left, top-right, bottom-right) and a uv area.
    void AddQuad(const std::array<Vec2, 4>& corners, const Rect& uv, Rgba color, const Texture* texture);
    void AddText(const UiTextBlock& block);

    [[nodiscard]] const std::vector<Command>& Commands() const noexcept { return commands; }
    [[nodiscard]] std::span<const PaintVertex> Vertices(const Command& command) const;
    [[nodiscard]] const UiTextBlock& Text(const Command& command) const { return texts[command.first]; }

private:
    std::vector<Command> commands;
    std::vector<PaintVertex> vertices;
    std::vector<UiTextBlock> texts;
};

}  // namespace platform
