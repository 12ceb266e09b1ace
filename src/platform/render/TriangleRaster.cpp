#include "platform/render/TriangleRaster.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace platform {
namespace {

// x / 255, rounded, for 0 <= x <= 255 * 255.
constexpr unsigned Div255(unsigned x) noexcept {
    return (x + 128U + ((x + 128U) >> 8U)) >> 8U;
}

void BlendPixel(std::uint8_t* pixel, Color32 color) noexcept {
    const unsigned a = color.a;
    if (a == 0) return;
    if (a == 255) {
        pixel[0] = color.r;
        pixel[1] = color.g;
        pixel[2] = color.b;
        pixel[3] = 255;
        return;
    }
    const unsigned keep = 255U - a;
    pixel[0] = static_cast<std::uint8_t>(Div255(color.r * a + pixel[0] * keep));
    pixel[1] = static_cast<std::uint8_t>(Div255(color.g * a + pixel[1] * keep));
    pixel[2] = static_cast<std::uint8_t>(Div255(color.b * a + pixel[2] * keep));
    pixel[3] = static_cast<std::uint8_t>(a + Div255(pixel[3] * keep));
}

// Pixels as words, for runs of one opaque colour; the alias marks the byte image as read this way too.
using PixelWord [[gnu::may_alias]] = std::uint32_t;

PixelWord OpaqueWord(Color32 color) noexcept {
    const std::uint8_t bytes[4] = {color.r, color.g, color.b, 255};
    PixelWord word = 0;
    std::memcpy(&word, bytes, 4);
    return word;
}

// One flat colour over a run of pixels: translucent runs blend with the colour's share worked out once.
void BlendRun(std::uint8_t* row, int x0, int x1, Color32 color) noexcept {
    std::uint8_t* pixel = row + static_cast<std::ptrdiff_t>(x0) * 4;
    const unsigned keep = 255U - color.a;
    const unsigned r = color.r * color.a;
    const unsigned g = color.g * color.a;
    const unsigned b = color.b * color.a;
    for (int x = x0; x < x1; ++x, pixel += 4) {
        pixel[0] = static_cast<std::uint8_t>(Div255(r + pixel[0] * keep));
        pixel[1] = static_cast<std::uint8_t>(Div255(g + pixel[1] * keep));
        pixel[2] = static_cast<std::uint8_t>(Div255(b + pixel[2] * keep));
        pixel[3] = static_cast<std::uint8_t>(color.a + Div255(pixel[3] * keep));
    }
}

// The line through a and b as a function of the pixel position: positive on the triangle's side.
struct Edge {
    double a = 0;  // per unit of x
    double b = 0;  // per unit of y
    double c = 0;

    Edge(Vec2 from, Vec2 to) {
        const double dx = static_cast<double>(to.x) - from.x;
        const double dy = static_cast<double>(to.y) - from.y;
        a = -dy;
        b = dx;
        c = dy * from.x - dx * from.y;
    }
    [[nodiscard]] double At(double x, double y) const noexcept { return a * x + b * y + c; }
};

Color32 Mix(const RasterVertex* v, double w0, double w1, double w2) noexcept {
    auto channel = [&](std::uint8_t Color32::*part) {
        const double value = w0 * (v[0].color.*part) + w1 * (v[1].color.*part) + w2 * (v[2].color.*part);
        return static_cast<std::uint8_t>(std::clamp(std::lround(value), 0L, 255L));
    };
    return {channel(&Color32::r), channel(&Color32::g), channel(&Color32::b), channel(&Color32::a)};
}

constexpr double kFarPixels = 1.0e9;  // beyond any image: keeps rounding inside the int range

// The first pixel whose centre is at or past v: runs start there (inclusive) and end there (exclusive).
int FirstCentreFrom(double v) noexcept {
    const double shifted = std::clamp(v - 0.5, -kFarPixels, kFarPixels);
    const int truncated = static_cast<int>(shifted);
    return truncated + (truncated < shifted ? 1 : 0);
}

// Where an edge crosses the row whose centre is at y.
struct Crossing {
    double x = 0;
    double y = 0;
    double slope = 0;  // x per unit of y
    Crossing(Vec2 from, Vec2 to)
        : x(from.x),
          y(from.y),
          slope((static_cast<double>(to.x) - from.x) / (static_cast<double>(to.y) - from.y)) {}
    [[nodiscard]] double At(double rowY) const noexcept { return x + (rowY - y) * slope; }
};

void FillTriangle(const RasterImage& image, const RasterClip& clip, RasterVertex v0, RasterVertex v1,
                  RasterVertex v2) {
    const double area = (static_cast<double>(v1.position.x) - v0.position.x) *
                            (static_cast<double>(v2.position.y) - v0.position.y) -
                        (static_cast<double>(v2.position.x) - v0.position.x) *
                            (static_cast<double>(v1.position.y) - v0.position.y);
    if (!(std::abs(area) > 0) || !std::isfinite(area)) return;
    // Rows from the top corner down; the long edge from top to bottom lies on one side all the way, the
    // two short ones on the other, one above the middle corner and one below it.
    Vec2 top = v0.position;
    Vec2 middle = v1.position;
    Vec2 bottom = v2.position;
    if (middle.y < top.y) std::swap(top, middle);
    if (bottom.y < middle.y) std::swap(middle, bottom);
    if (middle.y < top.y) std::swap(top, middle);
    const bool longEdgeLeft =
        (static_cast<double>(middle.x) - top.x) * (static_cast<double>(bottom.y) - top.y) -
            (static_cast<double>(bottom.x) - top.x) * (static_cast<double>(middle.y) - top.y) >
        0;
    const Crossing longEdge(top, bottom);
    const bool flat = v0.color == v1.color && v1.color == v2.color;
    const Color32 color = v0.color;
    if (flat && color.a == 0) return;
    const PixelWord word = OpaqueWord(color);
    // Corner weights for shaded triangles: edge k faces corner k of (v0, v1, v2).
    const RasterVertex shaded[3] = {v0, v1, v2};
    const Edge edges[3] = {Edge(v1.position, v2.position), Edge(v2.position, v0.position),
                           Edge(v0.position, v1.position)};
    const double weightScale = 1.0 / area;

    const int firstRow = std::max(clip.y0, FirstCentreFrom(top.y));
    const int middleRow = FirstCentreFrom(middle.y);
    const int endRow = std::min(clip.y1, FirstCentreFrom(bottom.y));
    for (int half = 0; half < 2; ++half) {
        const int from = half == 0 ? firstRow : std::max(firstRow, middleRow);
        const int to = half == 0 ? std::min(endRow, middleRow) : endRow;
        if (from >= to) continue;
        const Crossing shortEdge = half == 0 ? Crossing(top, middle) : Crossing(middle, bottom);
        const Crossing& leftEdge = longEdgeLeft ? longEdge : shortEdge;
        const Crossing& rightEdge = longEdgeLeft ? shortEdge : longEdge;
        for (int row = from; row < to; ++row) {
            const double y = row + 0.5;
            const int x0 = std::max(clip.x0, FirstCentreFrom(leftEdge.At(y)));
            const int x1 = std::min(clip.x1, FirstCentreFrom(rightEdge.At(y)));
            if (x0 >= x1) continue;
            std::uint8_t* pixels = image.pixels + static_cast<std::ptrdiff_t>(row) * image.pitch;
            if (flat && color.a == 255) {
                std::fill(reinterpret_cast<PixelWord*>(pixels) + x0,
                          reinterpret_cast<PixelWord*>(pixels) + x1, word);
            } else if (flat) {
                BlendRun(pixels, x0, x1, color);
            } else {
                for (int x = x0; x < x1; ++x) {
                    const double cx = x + 0.5;
                    BlendPixel(pixels + static_cast<std::ptrdiff_t>(x) * 4,
                               Mix(shaded, edges[0].At(cx, y) * weightScale, edges[1].At(cx, y) * weightScale,
                                   edges[2].At(cx, y) * weightScale));
                }
            }
        }
    }
}

}  // namespace

void FillTriangles(const RasterImage& image, const RasterClip& clip, std::span<const RasterVertex> vertices) {
    if (image.pixels == nullptr) return;
    const RasterClip bounds{std::max(clip.x0, 0), std::max(clip.y0, 0), std::min(clip.x1, image.width),
                            std::min(clip.y1, image.height)};
    if (bounds.x0 >= bounds.x1 || bounds.y0 >= bounds.y1) return;
    for (std::size_t i = 0; i + 2 < vertices.size(); i += 3) {
        FillTriangle(image, bounds, vertices[i], vertices[i + 1], vertices[i + 2]);
    }
}

}  // namespace platform
