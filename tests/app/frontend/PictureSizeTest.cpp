/*
 * Checks how a window size becomes the size of the portrait picture drawn in it, or a refusal. One
 * suite compares the size and letterbox flag from PictureForWindow for windows it accepts; the
 * other gives it windows that are too small and looks at the refusal text. Accepted pictures lie
 * between 9:16 and 9:21 in shape, with fractions of a pixel dropped.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/frontend/PictureSize.h"

namespace kro::app {
namespace {

struct WindowCase {
    int windowWidth;
    int windowHeight;
    int pictureWidth;
    int pictureHeight;
};

// GoogleTest finds this by argument-dependent lookup and uses it to name the case in its output,
// in place of a dump of the struct's bytes.
void PrintTo(const WindowCase& c, std::ostream* out) {
    *out << c.windowWidth << " x " << c.windowHeight;
}

class PictureForWindowTest : public ::testing::TestWithParam<WindowCase> {};

TEST_P(PictureForWindowTest, IsTheLargestPortraitPictureTheWindowHolds) {
    const WindowCase& c = GetParam();
    const PictureSize picture = PictureForWindow(c.windowWidth, c.windowHeight);
    EXPECT_TRUE(picture.Accepted()) << picture.refusal;
    EXPECT_EQ(picture.width, c.pictureWidth);
    EXPECT_EQ(picture.height, c.pictureHeight);
    // Bars are expected as soon as either side differs: 541 x 960 gives 540 x 960, so one spare
    // column is enough.
    EXPECT_EQ(picture.letterboxed, c.pictureWidth != c.windowWidth || c.pictureHeight != c.windowHeight);
}

// A wide window keeps its height: 720 * 9 / 16 = 405, and 1000 gives 562.5, cut to 562. A narrow
// one keeps its width: 400 * 21 / 9 = 933.3, cut to 933.
INSTANTIATE_TEST_SUITE_P(Windows, PictureForWindowTest,
                         ::testing::Values(WindowCase{540, 960, 540, 960},        // the default window
                                           WindowCase{360, 640, 360, 640},        // the smallest
                                           WindowCase{720, 1600, 720, 1600},      // 9:20
                                           WindowCase{360, 840, 360, 840},        // exactly 9:21
                                           WindowCase{2304, 4096, 2304, 4096},    // the largest
                                           WindowCase{1280, 720, 405, 720},       // landscape: bars beside
                                           WindowCase{1000, 1000, 562, 1000},     // square
                                           WindowCase{541, 960, 540, 960},        // a pixel too wide
                                           WindowCase{400, 1200, 400, 933},       // taller than 9:21
                                           WindowCase{4096, 4096, 2304, 4096}));  // the largest window

TEST(PictureForWindow, RefusesWindowsTooSmallToReadAndSaysWhatToAskFor) {
    // One short side is enough for a refusal, however long the other is: 300 x 4096 fails by its
    // width alone.
    for (const auto& [width, height] : {std::pair{359, 640}, std::pair{360, 639}, std::pair{120, 120},
                                        std::pair{1280, 630}, std::pair{300, 4096}}) {
        const PictureSize picture = PictureForWindow(width, height);
        EXPECT_FALSE(picture.Accepted()) << width << " x " << height;
        EXPECT_THAT(picture.refusal, ::testing::HasSubstr("at least 360 x 640")) << width << " x " << height;
    }
}

}  // namespace
}  // namespace kro::app
