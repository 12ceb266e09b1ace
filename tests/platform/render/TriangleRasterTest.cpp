/*
 * Paints triangles into a 16 x 16 image with FillTriangles and checks which pixels change and to
 * what colour. Triangles turns a list of corners into vertices of one colour, Canvas holds the
 * image, and each test reads single pixels back. The tiling tests compare the rasteriser with
 * InsidePolygon, an independent test of the pixel centres, so gaps and overlaps along shared edges
 * are found. The others cover blending, clipping, colour across a triangle, and corners that are
 * broken or far away.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

#include "platform/render/TriangleRaster.h"

namespace {

using platform::Color32;
using platform::RasterClip;
using platform::RasterImage;
using platform::RasterVertex;
using platform::Vec2;

// A small black, opaque image the rasteriser paints into.
struct Canvas {
    static constexpr int kSize = 16;
    std::vector<std::uint8_t> bytes = std::vector<std::uint8_t>(kSize * kSize * 4, 0);
    Canvas() {
        // Alpha is every fourth byte, starting at index 3; the colour bytes stay zero.
        for (std::size_t i = 3; i < bytes.size(); i += 4) bytes[i] = 255;
    }
    // Points into bytes without owning it, so the image is valid only while this Canvas lives.
    [[nodiscard]] RasterImage Image() { return {bytes.data(), kSize, kSize, kSize * 4}; }
    [[nodiscard]] Color32 At(int x, int y) const {
        const std::size_t i = (static_cast<std::size_t>(y) * kSize + static_cast<std::size_t>(x)) * 4;
        return {bytes[i], bytes[i + 1], bytes[i + 2], bytes[i + 3]};
    }
    void Fill(const std::vector<RasterVertex>& vertices, RasterClip clip = {0, 0, kSize, kSize}) {
        platform::FillTriangles(Image(), clip, vertices);
    }
};

// Three corners in a row make a triangle. The count is not checked, which lets a test pass an
// incomplete last one.
std::vector<RasterVertex> Triangles(const std::vector<Vec2>& corners, Color32 color) {
    std::vector<RasterVertex> out;
    for (const Vec2& corner : corners) out.push_back({corner, color});
    return out;
}

// Counts the edges crossed by a ray from p towards larger x; an odd number means inside. j trails
// i by one and starts at the last corner, which closes the outline. Because > is used on both
// ends, a corner level with p is not counted twice, and a level edge is skipped before the
// division by b.y - a.y. A centre exactly on a left or top side counts as inside, on a right or
// bottom side as outside.
bool InsidePolygon(const std::vector<Vec2>& polygon, Vec2 p) {
    bool inside = false;
    for (std::size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++) {
        const Vec2 a = polygon[i];
        const Vec2 b = polygon[j];
        if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x)
            inside = !inside;
    }
    return inside;
}

// Shapes cut into triangles along inner edges; translucent paint shows a pixel painted twice (brighter)
// or missed (black), so every pixel whose centre is inside must come out blended exactly once.
struct TiledShape {
    std::string name;
    std::vector<Vec2> outline;
    std::vector<Vec2> triangles;  // three corners each, either winding
};

// GoogleTest looks this function up by its name to print a parameter; without it a failure would
// show the raw bytes of the struct.
void PrintTo(const TiledShape& shape, std::ostream* out) {
    *out << shape.name;
}

class TriangleRasterTiling : public ::testing::TestWithParam<TiledShape> {};

TEST_P(TriangleRasterTiling, PaintsEveryCentreInsideExactlyOnce) {
    const TiledShape& shape = GetParam();
    Canvas canvas;
    const Color32 paint{200, 100, 50, 128};
    canvas.Fill(Triangles(shape.triangles, paint));

    Canvas once;
    // Two triangles cover the whole canvas, and (5, 5) lies well away from their shared diagonal,
    // so it is painted once. Taking the expected colour from the rasteriser avoids repeating its
    // rounding here. Red 200 at alpha 128 gives about 100 when painted once and about 150 when
    // painted twice.
    once.Fill(Triangles({{0, 0}, {16, 0}, {0, 16}, {16, 0}, {16, 16}, {0, 16}}, paint));
    const Color32 blendedOnce = once.At(5, 5);
    // If nothing was painted, both canvases would be black and the comparison below would prove
    // nothing.
    ASSERT_NE(blendedOnce, (Color32{0, 0, 0, 255}));
    for (int y = 0; y < Canvas::kSize; ++y) {
        for (int x = 0; x < Canvas::kSize; ++x) {
            const bool inside = InsidePolygon(shape.outline, {x + 0.5F, y + 0.5F});
            const Color32 expected = inside ? blendedOnce : Color32{0, 0, 0, 255};
            ASSERT_EQ(canvas.At(x, y), expected) << shape.name << " at " << x << ", " << y;
        }
    }
}

// The two squares are cut into triangles of opposite winding. In the one through centres, corners
// at 2.5 and 9.5 make pixels 2 to 8 count as inside in both directions, 49 in all.
INSTANTIATE_TEST_SUITE_P(
    Shapes, TriangleRasterTiling,
    ::testing::Values(
        // Corners on pixel edges: the shared diagonal and the square's sides run through centres' rows.
        TiledShape{"square on pixel edges",
                   {{2, 2}, {10, 2}, {10, 10}, {2, 10}},
                   {{2, 2}, {10, 2}, {10, 10}, {2, 2}, {10, 10}, {2, 10}}},
        // Corners on pixel centres: edges pass exactly through centres, where the tie rule decides.
        TiledShape{"square through centres",
                   {{2.5F, 2.5F}, {9.5F, 2.5F}, {9.5F, 9.5F}, {2.5F, 9.5F}},
                   {{2.5F, 2.5F}, {9.5F, 9.5F}, {9.5F, 2.5F}, {2.5F, 2.5F}, {2.5F, 9.5F}, {9.5F, 9.5F}}},
        TiledShape{"fan around an inner point",
                   {{1.3F, 3.1F}, {8.2F, 0.7F}, {14.6F, 6.4F}, {11.9F, 14.2F}, {3.3F, 12.8F}},
                   {{7.1F, 7.7F},
                    {1.3F, 3.1F},
                    {8.2F, 0.7F},
                    {7.1F, 7.7F},
                    {8.2F, 0.7F},
                    {14.6F, 6.4F},
                    {7.1F, 7.7F},
                    {14.6F, 6.4F},
                    {11.9F, 14.2F},
                    {7.1F, 7.7F},
                    {11.9F, 14.2F},
                    {3.3F, 12.8F},
                    {7.1F, 7.7F},
                    {3.3F, 12.8F},
                    {1.3F, 3.1F}}}),
    [](const ::testing::TestParamInfo<TiledShape>& info) {
        // GoogleTest allows only letters, digits and underscores in these names, so "square on
        // pixel edges" becomes "square_on_pixel_edges".
        std::string name = info.param.name;
        for (char& c : name) {
            if (c == ' ') c = '_';
        }
        return name;
    });

TEST(TriangleRaster, OpaquePaintReplacesAndClearPaintLeavesThePixel) {
    Canvas canvas;
    canvas.Fill(Triangles({{0, 0}, {16, 0}, {0, 16}}, {10, 20, 30, 255}));
    EXPECT_EQ(canvas.At(2, 2), (Color32{10, 20, 30, 255}));
    canvas.Fill(Triangles({{0, 0}, {16, 0}, {0, 16}}, {250, 250, 250, 0}));
    EXPECT_EQ(canvas.At(2, 2), (Color32{10, 20, 30, 255}));
}

// Opaque rows of every short length and a few long ones end exactly at the shape's sides.
TEST(TriangleRaster, OpaqueRunsCoverTheirPixelsAndNoneBeside) {
    // Width 13 ends at x = 14, so a free pixel remains on both sides to show paint that runs over.
    for (int width = 1; width <= 13; ++width) {
        Canvas canvas;
        const auto left = 1.0F;
        const auto right = left + static_cast<float>(width);
        canvas.Fill(Triangles({{left, 2}, {right, 2}, {right, 3}, {left, 2}, {right, 3}, {left, 3}},
                              {90, 80, 70, 255}));
        for (int x = 0; x < Canvas::kSize; ++x) {
            const bool inside = x >= 1 && x < 1 + width;
            EXPECT_EQ(canvas.At(x, 2).r, inside ? 90 : 0) << "width " << width << ", x " << x;
        }
    }
}

TEST(TriangleRaster, HalfAlphaBlendsHalfway) {
    Canvas canvas;
    canvas.Fill(Triangles({{0, 0}, {16, 0}, {0, 16}}, {200, 100, 0, 128}));
    const Color32 pixel = canvas.At(1, 1);
    // 200 * 128 / 255 is about 100.4 and 100 * 128 / 255 about 50.2. The result stays opaque
    // because the pixel below was.
    EXPECT_NEAR(pixel.r, 100, 1);
    EXPECT_NEAR(pixel.g, 50, 1);
    EXPECT_EQ(pixel.b, 0);
    EXPECT_EQ(pixel.a, 255);
}

TEST(TriangleRaster, PaintsNothingOutsideTheClip) {
    Canvas canvas;
    // The clip is left, top, right, bottom with the last two left out, so only x 4 to 8 and y 5 to
    // 6 may change. The triangle covers all of that box and much of the canvas around it.
    canvas.Fill(Triangles({{-20, -20}, {40, -20}, {-20, 40}}, {255, 255, 255, 255}), {4, 5, 9, 7});
    for (int y = 0; y < Canvas::kSize; ++y) {
        for (int x = 0; x < Canvas::kSize; ++x) {
            const bool clipped = x >= 4 && x < 9 && y >= 5 && y < 7;
            EXPECT_EQ(canvas.At(x, y).r, clipped ? 255 : 0) << x << ", " << y;
        }
    }
}

TEST(TriangleRaster, CornerColoursBlendAcrossTheTriangle) {
    Canvas canvas;
    canvas.Fill({{{0, 0}, {255, 0, 0, 255}}, {{16, 0}, {0, 255, 0, 255}}, {{0, 16}, {0, 0, 255, 255}}});
    const Color32 nearRed = canvas.At(0, 0);
    EXPECT_GT(nearRed.r, 220);
    const Color32 nearGreen = canvas.At(14, 0);
    EXPECT_GT(nearGreen.g, 200);
    EXPECT_LT(nearGreen.r, 40);
    const Color32 middle = canvas.At(5, 5);
    // The centre of pixel (5, 5) is (5.5, 5.5), so green and blue weigh 5.5 / 16 each and red has
    // the remaining 5 / 16: about 88, 88 and 80.
    EXPECT_NEAR(middle.r, 255 * (1.0 - 11.0 / 16.0), 2);
    EXPECT_NEAR(middle.g, 255 * 5.5 / 16.0, 2);
    EXPECT_NEAR(middle.b, 255 * 5.5 / 16.0, 2);
}

TEST(TriangleRaster, FlatBrokenOrFarTrianglesPaintOnlyWhatIsOnTheImage) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    Canvas canvas;
    // Eleven corners make three unusable triangles and two corners left over; none of them may
    // paint a pixel.
    canvas.Fill(Triangles({{1, 1},
                           {8, 8},
                           {15, 15},  // no area
                           {nan, 1},
                           {8, 2},
                           {3, 9},  // not a number
                           {inf, 0},
                           {0, 0},
                           {0, 3},  // endless
                           {2, 2},
                           {9, 2}},  // cut short: one corner shy
                          {255, 255, 255, 255}));
    for (int y = 0; y < Canvas::kSize; ++y) {
        for (int x = 0; x < Canvas::kSize; ++x) ASSERT_EQ(canvas.At(x, y).r, 0) << x << ", " << y;
    }
    // These corners are far outside the range of a 32 bit integer, so they must be cut to the
    // image before becoming pixel numbers. The triangle covers the whole canvas.
    canvas.Fill(Triangles({{-1.0e12F, -1.0e12F}, {1.0e12F, -1.0e12F}, {0, 1.0e12F}}, {255, 255, 255, 255}));
    EXPECT_EQ(canvas.At(0, 0).r, 255);
    EXPECT_EQ(canvas.At(15, 15).r, 255);
}

}  // namespace
