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

// A pixel's four bytes as one word, for runs of one opaque colour.
using PixelWord = std::uint32_t;

PixelWord OpaqueWord(Color32 color) noexcept {
    const std::uint8_t bytes[4] = {color.r, color.g, color.b, 255};
    PixelWord word = 0;
    std::memcpy(&word, bytes, 4);
    return word;
}

// One opaque colour over a run of pixels (x0 < x1). Most runs of a crowded frame are a few pixels long and
// of varying length (thin slivers of many small shapes), so a run stores whole blocks that may overlap
// each other instead of finishing pixel by pixel: up to four pixels are four single stores at clamped
// places (no branch on the length), up to eight two overlapping four-pixel blocks.
void FillOpaqueRun(std::uint8_t* row, int x0, int x1, PixelWord word) noexcept {
    const PixelWord four[4] = {word, word, word, word};
    const int count = x1 - x0;
    std::uint8_t* pixel = row + static_cast<std::ptrdiff_t>(x0) * 4;
    std::uint8_t* const end = row + static_cast<std::ptrdiff_t>(x1) * 4;
    if (count <= 4) {
        const int last = count - 1;
        std::memcpy(pixel, &word, 4);
        std::memcpy(pixel + static_cast<std::ptrdiff_t>(std::min(1, last)) * 4, &word, 4);
        std::memcpy(pixel + static_cast<std::ptrdiff_t>(std::min(2, last)) * 4, &word, 4);
        std::memcpy(end - 4, &word, 4);
        return;
    }
    for (; end - pixel > static_cast<std::ptrdiff_t>(sizeof four); pixel += sizeof four)
        std::memcpy(pixel, four, sizeof four);
    std::memcpy(end - sizeof four, four, sizeof four);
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
// ceil(w) is 2^30 - trunc(2^30 - w) for |w| < 2^30, where the truncated value is never negative: no
// branch and no library call, which matters at two calls per row. The limits are written so that they
// compile to the processor's min and max of doubles rather than compares and jumps (a value that is not
// a number becomes the lower limit).
int FirstCentreFrom(double v) noexcept {
    constexpr double kOffset = 1 << 30;
    double shifted = v - 0.5;
    shifted = shifted > -kFarPixels ? shifted : -kFarPixels;
    shifted = shifted < kFarPixels ? shifted : kFarPixels;
    return (1 << 30) - static_cast<int>(kOffset - shifted);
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

// Rows [from, to) between two edges, each row's covered run handed to paint(row pixels, x0, x1).
template <typename PaintRun>
void FillRows(const RasterImage& image, const RasterClip& clip, int from, int to, const Crossing& left,
              const Crossing& right, PaintRun paint) {
    std::uint8_t* pixels = image.pixels + static_cast<std::ptrdiff_t>(from) * image.pitch;
    for (int row = from; row < to; ++row, pixels += image.pitch) {
        const double y = row + 0.5;
        const int x0 = std::max(clip.x0, FirstCentreFrom(left.At(y)));
        const int x1 = std::min(clip.x1, FirstCentreFrom(right.At(y)));
        if (x0 < x1) paint(pixels, x0, x1);
    }
}

// Corner colours mixed per pixel by the pixel centre's weights: edge k faces corner k of (v0, v1, v2).
struct ShadedRun {
    const RasterVertex* corners;
    Edge edges[3];
    double weightScale;
    const RasterImage* image;

    ShadedRun(const RasterVertex* v, double area, const RasterImage& target)
        : corners(v),
          edges{Edge(v[1].position, v[2].position), Edge(v[2].position, v[0].position),
                Edge(v[0].position, v[1].position)},
          weightScale(1.0 / area),
          image(&target) {}

    void operator()(std::uint8_t* pixels, int x0, int x1) const {
        const std::ptrdiff_t row = (pixels - image->pixels) / image->pitch;
        const double y = static_cast<double>(row) + 0.5;
        for (int x = x0; x < x1; ++x) {
            const double cx = x + 0.5;
            BlendPixel(pixels + static_cast<std::ptrdiff_t>(x) * 4,
                       Mix(corners, edges[0].At(cx, y) * weightScale, edges[1].At(cx, y) * weightScale,
                           edges[2].At(cx, y) * weightScale));
        }
    }
};

void FillTriangle(const RasterImage& image, const RasterClip& clip, const RasterVertex* v) {
    const Vec2 p0 = v[0].position;
    const Vec2 p1 = v[1].position;
    const Vec2 p2 = v[2].position;
    const double area = (static_cast<double>(p1.x) - p0.x) * (static_cast<double>(p2.y) - p0.y) -
                        (static_cast<double>(p2.x) - p0.x) * (static_cast<double>(p1.y) - p0.y);
    if (!(std::abs(area) > 0) || !std::isfinite(area)) return;
    const bool flat = v[0].color == v[1].color && v[1].color == v[2].color;
    const Color32 color = v[0].color;
    if (flat && color.a == 0) return;
    // Rows from the top corner down; the long edge from top to bottom lies on one side all the way, the
    // two short ones on the other, one above the middle corner and one below it.
    Vec2 top = p0;
    Vec2 middle = p1;
    Vec2 bottom = p2;
    if (middle.y < top.y) std::swap(top, middle);
    if (bottom.y < middle.y) std::swap(middle, bottom);
    if (middle.y < top.y) std::swap(top, middle);
    const int firstRow = std::max(clip.y0, FirstCentreFrom(top.y));
    const int endRow = std::min(clip.y1, FirstCentreFrom(bottom.y));
    if (firstRow >= endRow) return;
    const int middleRow = FirstCentreFrom(middle.y);
    const bool longEdgeLeft =
        (static_cast<double>(middle.x) - top.x) * (static_cast<double>(bottom.y) - top.y) -
            (static_cast<double>(bottom.x) - top.x) * (static_cast<double>(middle.y) - top.y) >
        0;
    const Crossing longEdge(top, bottom);
    auto halves = [&](auto paint) {
        if (firstRow < std::min(endRow, middleRow)) {
            const Crossing upper(top, middle);
            FillRows(image, clip, firstRow, std::min(endRow, middleRow), longEdgeLeft ? longEdge : upper,
                     longEdgeLeft ? upper : longEdge, paint);
        }
        if (std::max(firstRow, middleRow) < endRow) {
            const Crossing lower(middle, bottom);
            FillRows(image, clip, std::max(firstRow, middleRow), endRow, longEdgeLeft ? longEdge : lower,
                     longEdgeLeft ? lower : longEdge, paint);
        }
    };
    if (!flat) {
        halves(ShadedRun(v, area, image));
    } else if (color.a == 255) {
        const PixelWord word = OpaqueWord(color);
        halves([word](std::uint8_t* pixels, int x0, int x1) { FillOpaqueRun(pixels, x0, x1, word); });
    } else {
        halves([color](std::uint8_t* pixels, int x0, int x1) { BlendRun(pixels, x0, x1, color); });
    }
}

}  // namespace

void FillTriangles(const RasterImage& image, const RasterClip& clip, std::span<const RasterVertex> vertices) {
    if (image.pixels == nullptr) return;
    const RasterClip bounds{std::max(clip.x0, 0), std::max(clip.y0, 0), std::min(clip.x1, image.width),
                            std::min(clip.y1, image.height)};
    if (bounds.x0 >= bounds.x1 || bounds.y0 >= bounds.y1) return;
    for (std::size_t i = 0; i + 2 < vertices.size(); i += 3) {
        FillTriangle(image, bounds, &vertices[i]);
    }
}

}  // namespace platform
