// Painter - the drawing backend's brush on one image: filled areas, coloured
// or textured triangles and single lines of text, on SDL's software renderer.
//
// Coordinates are pixels from the bottom-left corner of the image, texture
// coordinates 0 ... 1 from the bottom-left of the texture. Triangles and texts
// blend over what is there by their alpha; BlurUnder blurs what is there. Uploaded copies of textures and
// rendered texts are cached per painter and dropped when unused for a while.
// A painter belongs to its RenderTarget; camera and canvas passes call it
// between Begin() and End(). Without a font, texts measure as empty and are
// skipped.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string_view>

#include "platform/core/Math.h"
#include "platform/render/Rect.h"
#include "platform/render/Rgba.h"

namespace platform {

class Texture;

struct PaintVertex {
    Vec2 position{0, 0};  // pixels from the bottom-left
    Vec2 uv{0, 0};
    Color32 color{255, 255, 255, 255};
};

class Painter {
public:
    explicit Painter(Texture& target);
    ~Painter();
    Painter(const Painter&) = delete;
    Painter& operator=(const Painter&) = delete;

    [[nodiscard]] bool Ready() const noexcept;

    void Begin();
    void End();  // finishes the drawing and marks the image changed

    // Limits drawing to an area (pixels); ClearClip lifts the limit.
    void SetClip(const Rect& area);
    void ClearClip();
    // Replaces the pixels of the area with the colour (no blending).
    void Fill(const Rect& area, Rgba color);
    // A list of triangles (three vertices each); texture nullptr draws vertex colours only.
    void DrawTriangles(std::span<const PaintVertex> vertices, const Texture* texture);
    // Blurs what is drawn under the triangles (inside the clip area) by about radius pixels (see ImageBlur).
    void BlurUnder(std::span<const PaintVertex> triangles, float radius);

    // Width and height of one line of text at a pixel size (0 x 0 without a font).
    [[nodiscard]] Vec2 MeasureText(std::string_view text, int pixelSize);
    // Draws one line with its box's bottom-left corner at the given point.
    void DrawText(std::string_view text, int pixelSize, Vec2 bottomLeft, Rgba color);

private:
    struct Backend;
    std::unique_ptr<Backend> backend;
    Texture& image;
};

}  // namespace platform
