/*
 * Checks a bar with two fills: the main fill takes a new value at once, while the trailing one
 * closes a share of the remaining gap on each update. That share is fillAnimSpeed times the frame
 * time, and a share of 1 closes the gap completely.
 */
#include "tests/battle/screens/ScreensFixture.h"

namespace kro::Battle::testing {
namespace {

using CommonBarTest = ScreensFixture;

TEST_F(CommonBarTest, SetValueMovesBothFillsAtOnce) {
    CommonBar& bar = Bar();
    bar.SetValue(0.5F);
    EXPECT_FLOAT_EQ(bar.MainFill(), 0.5F);
    EXPECT_FLOAT_EQ(bar.AnimateFill(), 0.5F);
    bar.AnimateFillUpdate(1.0F / 60.0F);
    EXPECT_FLOAT_EQ(bar.AnimateFill(), 0.5F);
}

TEST_F(CommonBarTest, TrailingFillShrinksTowardTheMainFillOverFrames) {
    CommonBar& bar = Bar();
    bar.fillAnimSpeed = 1.0F;
    bar.SetMainFill(0.5F);
    EXPECT_FLOAT_EQ(bar.AnimateFill(), 1.0F);
    bar.AnimateFillUpdate(1.0F / 60.0F);
    // One frame at 60 fps closes 1/60 of the gap.
    EXPECT_NEAR(bar.AnimateFill(), 1.0F - 0.5F / 60.0F, 1e-5F);
    float previous = bar.AnimateFill();
    // The step shrinks with the gap, so the fill nears 0.5 without reaching it: after 31 updates
    // in all it is still near 0.80.
    for (int frame = 0; frame < 30; ++frame) {
        bar.AnimateFillUpdate(1.0F / 60.0F);
        EXPECT_LT(bar.AnimateFill(), previous);
        EXPECT_GT(bar.AnimateFill(), 0.5F);
        previous = bar.AnimateFill();
    }
    EXPECT_FLOAT_EQ(bar.MainFill(), 0.5F);
}

TEST_F(CommonBarTest, TrailingFillJumpsWhenAFrameCoversTheWholeGap) {
    CommonBar& bar = Bar();
    bar.fillAnimSpeed = 4.0F;
    bar.SetMainFill(0.2F);
    // 4 x 0.25 = 1, the whole gap in one update.
    bar.AnimateFillUpdate(0.25F);
    EXPECT_FLOAT_EQ(bar.AnimateFill(), 0.2F);
}

}  // namespace
}  // namespace kro::Battle::testing
