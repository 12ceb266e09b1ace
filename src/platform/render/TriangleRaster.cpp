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

// One flat colour over a run of pixels: opaque runs are plain stores, translucent ones blend with the
// colour's share worked out once.
void FillRun(std::uint8_t* row, int x0, int x1, Color32 color) noexcept {
    if (color.a == 0) return;
    std::uint8_t* pixel = row + static_cast<std::ptrdiff_t>(x0) * 4;
    const int count = x1 - x0;
    if (color.a == 255) {
        constexpr int kBlock = 16;  // pixels copied at a time
        std::uint8_t block[kBlock * 4];
        for (int i = 0; i < kBlock; ++i) {
            block[i * 4] = color.r;
            block[i * 4 + 1] = color.g;
            block[i * 4 + 2] = color.b;
            block[i * 4 + 3] = 255;
        }
        for (int done = 0; done < count; done += kBlock) {
            const int n = std::min(kBlock, count - done);
            std::memcpy(pixel + static_cast<std::ptrdiff_t>(done) * 4, block,
                        static_cast<std::size_t>(n) * 4);
        }
        return;
    }
    const unsigned keep = 255U - color.a;
    const unsigned r = color.r * color.a;
    const unsigned g = color.g * color.a;
    const unsigned b = color.b * color.a;
    for (int i = 0; i < count; ++i, pixel += 4) {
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
    bool horizontalInside = false;  // a horizontal edge keeps the centres lying on it

    Edge(Vec2 from, Vec2 to) {
        const double dx = static_cast<double>(to.x) - from.x;
        const double dy = static_cast<double>(to.y) - from.y;
        a = -dy;
        b = dx;
        c = dy * from.x - dx * from.y;
        horizontalInside = dx > 0;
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

// Smallest integer not below v, for v well inside the int range (the callers clamp it there).
int CeilToInt(double v) noexcept {
    const int truncated = static_cast<int>(v);
    return truncated + (truncated < v ? 1 : 0);
}

constexpr double kFarPixels = 1.0e9;  // beyond any image: keeps rounding inside the int range

// Where an edge crosses a row, as a function of the row's centre: x = slope * y + offset.
struct Crossing {
    double slope = 0;
    double offset = 0;
    [[nodiscard]] double At(double y) const noexcept { return slope * y + offset; }
};

void FillTriangle(const RasterImage& image, const RasterClip& clip, RasterVertex v0, RasterVertex v1,
                  RasterVertex v2) {
    const double area = (static_cast<double>(v1.position.x) - v0.position.x) *
                            (static_cast<double>(v2.position.y) - v0.position.y) -
                        (static_cast<double>(v2.position.x) - v0.position.x) *
                            (static_cast<double>(v1.position.y) - v0.position.y);
    if (!(std::abs(area) > 0) || !std::isfinite(area)) return;
    if (area < 0) std::swap(v1, v2);
    const RasterVertex corners[3] = {v0, v1, v2};
    // Edge k faces corner k, so its value over the area is that corner's weight.
    const Edge edges[3] = {Edge(v1.position, v2.position), Edge(v2.position, v0.position),
                           Edge(v0.position, v1.position)};
    // Each sloped edge bounds the rows' runs on one side; a horizontal one keeps or drops whole rows.
    Crossing lefts[3];
    Crossing rights[3];
    const Edge* levels[3];
    int leftCount = 0;
    int rightCount = 0;
    int levelCount = 0;
    for (const Edge& edge : edges) {
        if (edge.a > 0) {
            lefts[leftCount++] = {-edge.b / edge.a, -edge.c / edge.a};
        } else if (edge.a < 0) {
            rights[rightCount++] = {-edge.b / edge.a, -edge.c / edge.a};
        } else {
            levels[levelCount++] = &edge;
        }
    }
    const bool flat = v0.color == v1.color && v1.color == v2.color;
    const double weightScale = 1.0 / area;

    const double top =
        std::clamp<double>(std::min({v0.position.y, v1.position.y, v2.position.y}), -kFarPixels, kFarPixels);
    const double bottom =
        std::clamp<double>(std::max({v0.position.y, v1.position.y, v2.position.y}), -kFarPixels, kFarPixels);
    const int firstRow = std::max(clip.y0, CeilToInt(top - 0.5));
    const int endRow = std::min(clip.y1, static_cast<int>(std::floor(bottom - 0.5)) + 1);
    for (int row = firstRow; row < endRow; ++row) {
        const double y = row + 0.5;
        bool empty = false;
        for (int k = 0; k < levelCount; ++k) {
            const double rest = levels[k]->b * y + levels[k]->c;
            if (rest < 0 || (rest == 0 && !levels[k]->horizontalInside)) empty = true;
        }
        if (empty) continue;
        double left = -kFarPixels;  // centres from here on are inside
        double right = kFarPixels;  // centres from here on are outside
        for (int k = 0; k < leftCount; ++k) left = std::max(left, lefts[k].At(y));
        for (int k = 0; k < rightCount; ++k) right = std::min(right, rights[k].At(y));
        const int x0 = std::max(clip.x0, CeilToInt(std::min(left, kFarPixels) - 0.5));
        const int x1 = std::min(clip.x1, CeilToInt(std::max(right, -kFarPixels) - 0.5));
        if (x0 >= x1) continue;
        std::uint8_t* pixels = image.pixels + static_cast<std::ptrdiff_t>(row) * image.pitch;
        if (flat) {
            FillRun(pixels, x0, x1, v0.color);
            continue;
        }
        for (int x = x0; x < x1; ++x) {
            const double cx = x + 0.5;
            const Color32 color = Mix(corners, edges[0].At(cx, y) * weightScale,
                                      edges[1].At(cx, y) * weightScale, edges[2].At(cx, y) * weightScale);
            BlendPixel(pixels + static_cast<std::ptrdiff_t>(x) * 4, color);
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
