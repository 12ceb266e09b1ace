/*
 * Checks the arithmetic of the backpack's extent: how it takes in unlocked cells, grows towards a
 * new cell, and sets the parent's offset and the model's scale. An extent is written as highest
 * row, lowest row, lowest column, highest column, and starts at {1, -1, -1, 1}.
 */
#include <gtest/gtest.h>

#include "backpack/grid/BackPackLevel.h"

namespace kro::BackPack {
namespace {

TEST(BackPackLevel, InitialExtentHasNoGrowth) {
    const BackPackLevel level;
    EXPECT_EQ(level.GetTotalUpLevel(), 0);
    EXPECT_EQ(level.GetVerticalUpLevel(), 0);
    EXPECT_EQ(level.GetHorizontalUpLevel(), 0);
    EXPECT_EQ(level.CentreOffset(), platform::Vec3(0, 0, 0));
}

TEST(BackPackLevel, FitAtLoadBoundsColumnsButNotRows) {
    BackPackLevel level;
    level.FitUnlockedCell({3, 0, 0}, 2);  // beyond the column bound: ignored
    level.FitUnlockedCell({2, 0, 0}, 2);
    level.FitUnlockedCell({-3, 0, 0}, 2);  // ignored
    level.FitUnlockedCell({0, 0, 7}, 2);   // rows have no bound
    level.FitUnlockedCell({0, 0, -6}, 2);
    EXPECT_EQ(level, (BackPackLevel{7, -6, -1, 2}));
    // Growth is counted from the 3 x 3 start: rows 7 + 6 - 2 = 11 and columns 1 + 2 - 2 = 1, which
    // add up to the total of 12.
    EXPECT_EQ(level.GetVerticalUpLevel(), 11);
    EXPECT_EQ(level.GetHorizontalUpLevel(), 1);
    EXPECT_EQ(level.GetTotalUpLevel(), 7 + 6 + 1 + 2 - 4);
    // The parent is moved against the extent's centre: columns -1 to 2 and rows -6 to 7 are both
    // centred on 0.5.
    EXPECT_EQ(level.CentreOffset(), platform::Vec3(-0.5F, 0, -0.5F));
}

TEST(BackPackLevel, GrowthMovesTheParentHalfAUnitPerStep) {
    struct Case {
        platform::Vec3i cell;
        BackPackLevel expected;
        platform::Vec3 move;
        bool grew;
    };
    const Case cases[] = {
        {{2, 0, 0}, {1, -1, -1, 2}, {-0.5F, 0, 0}, true},
        {{-2, 0, 0}, {1, -1, -2, 1}, {0.5F, 0, 0}, true},
        {{0, 0, 2}, {2, -1, -1, 1}, {0, 0, -0.5F}, true},
        {{0, 0, -2}, {1, -2, -1, 1}, {0, 0, 0.5F}, true},
        {{2, 0, 2}, {2, -1, -1, 2}, {-0.5F, 0, -0.5F}, true},
        {{5, 0, 0}, {1, -1, -1, 1}, {0, 0, 0}, false},  // beyond maxHoriLevel 4
        {{1, 0, 1}, {1, -1, -1, 1}, {0, 0, 0}, false},  // inside
    };
    // Each case starts from a fresh extent. A cell that is out of range or already inside must
    // leave both the extent and the move untouched.
    for (const Case& c : cases) {
        BackPackLevel level;
        platform::Vec3 move{0, 0, 0};
        EXPECT_EQ(level.GrowTowards(c.cell, 4, move), c.grew);
        EXPECT_EQ(level, c.expected);
        EXPECT_EQ(move, c.move);
    }
}

TEST(BackPackLevel, ModelWidensOnlyBeyondFourExtraColumnsAndDeepensPerRow) {
    const BackPackScaleSettings settings;
    const platform::Vec3 current{1, 7, 1};
    // The current height of 7 is kept, while width and depth are worked out anew, so their old
    // value of 1 has no effect.
    EXPECT_EQ(BackPackModelScale(BackPackLevel{}, settings, current), platform::Vec3(200, 7, 100));
    EXPECT_EQ(BackPackModelScale(BackPackLevel{1, -1, -3, 3}, settings, current),
              platform::Vec3(200, 7, 100));
    // Columns -4 to 3 are 4 + 3 - 2 = 5 more than at the start, one past the limit, and the width
    // goes from 200 to 220. The case above has exactly 4 and stays at 200.
    EXPECT_EQ(BackPackModelScale(BackPackLevel{1, -1, -4, 3}, settings, current),
              platform::Vec3(220, 7, 100));
    // Rows have no such allowance: two extra ones already take the depth from 100 to 120.
    EXPECT_EQ(BackPackModelScale(BackPackLevel{2, -2, -1, 1}, settings, current),
              platform::Vec3(200, 7, 120));
}

}  // namespace
}  // namespace kro::BackPack
