/*
 * Checks how whole numbers are shortened with the unit list held in GameStat.
 */
#include <gtest/gtest.h>

#include "backpack/GameStat.h"

namespace kro::BackPack {
namespace {

TEST(NumberText, DividesByAThousandPerUnitButNeverUsesTheLastUnit) {
    GameStat stat;
    stat.numberUnits = {"K", "M", "B"};
    // With three units the largest one used is M, so a billion stays 1000.0M; 12345 becomes 12.3K,
    // and negative numbers are printed in full.
    const std::pair<int, const char*> cases[] = {
        {999, "999"},     {1000, "1.0K"}, {12345, "12.3K"}, {1000000, "1.0M"}, {1000000000, "1000.0M"},
        {-5000, "-5000"}, {0, "0"},
    };
    for (const auto& [number, text] : cases)
        EXPECT_EQ(stat.ConvertNumberTextUnitForInt(number), text) << number;
}

TEST(NumberText, FewerThanTwoUnitsPrintEveryNumberPlainly) {
    GameStat stat;
    EXPECT_EQ(stat.ConvertNumberTextUnitForInt(123456), "123456");
    stat.numberUnits = {"K"};
    EXPECT_EQ(stat.ConvertNumberTextUnitForInt(123456), "123456");
}

}  // namespace
}  // namespace kro::BackPack
