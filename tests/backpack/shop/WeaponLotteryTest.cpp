/*
 * Checks how weapon lotteries are built from CSV rows or name fragments, and how a weighted draw
 * picks an entry. The fixture's item list is shared by the lookup, table and tutorial cases, and
 * its order matters because searches return the first match. The draw cases need weights alone, so
 * their entries carry no item.
 */
#include <gtest/gtest.h>

#include "backpack/shop/WeaponLottery.h"
#include "platform/core/Log.h"

namespace kro::BackPack {
namespace {

std::shared_ptr<kro::Common::AItemStatus> Item(std::string name, int id, std::string displayName, int tier) {
    auto item = std::make_shared<kro::Common::GunStatus>();
    item->name = std::move(name);
    item->ID = id;
    item->displayName = std::move(displayName);
    item->tier = tier;
    return item;
}

struct LotteryFixture : ::testing::Test {
    // The rifle with ID 12 stands before the handgun with ID 1, so a lookup of "1" that accepted a
    // mere prefix of the digits would return the wrong item.
    std::vector<std::shared_ptr<kro::Common::AItemStatus>> items{
        Item("Rifle_T1_ID12", 12, "Rifle", 1), Item("Handgun_T1_ID1", 1, "Handgun", 1),
        Item("Handgun_T2_ID2", 2, "Handgun", 2), Item("Scope_T1_ID5", 5, "Scope", 1)};
};

TEST_F(LotteryFixture, RowIdNamesTheItemWhoseIdDigitsEndThere) {
    EXPECT_EQ(FindItemByLotteryID(items, "1")->ID, 1);
    EXPECT_EQ(FindItemByLotteryID(items, "12")->ID, 12);
    EXPECT_EQ(FindItemByLotteryID(items, "3"), nullptr);
    EXPECT_EQ(FindItemByLotteryID(items, ""), nullptr);
}

TEST_F(LotteryFixture, FloorColumnSelectsWeightsAndSkipsUnusableRows) {
    // The first row is a header and is skipped. The weight for floor n sits in column n + 1, and a
    // row's last cell is not read as a weight.
    const Tessel::Common::CSVRows rows{
        {"id", "f0", "f1", "note"}, {"1", "3", "0", "x"},  // floor 1 weight 0: out on floor 1
        {"2", "", "4", "x"},                               // empty on floor 0
        {"5", "2", "-1", "x"},                             // negative on floor 1
        {"9", "5", "5", "x"},                              // no such item
        {"12", "1", "7"},                                  // floor 1 is this row's last cell: never a weight
        {"12", "abc", "2", "x"},
    };
    platform::LogCapture log;
    // Rows 1, 5 and the first 12 remain, with weights 3, 2 and 1. The empty cell, the missing item
    // and "abc" drop the others, and only the missing item logs the message.
    const auto floor0 = BuildWeaponLottery(rows, items, 0);
    ASSERT_EQ(floor0.size(), 3U);
    EXPECT_EQ(floor0[0].itemStatus->ID, 1);
    EXPECT_EQ(floor0[0].weight, 3);
    EXPECT_EQ(floor0[1].itemStatus->ID, 5);
    EXPECT_EQ(floor0[2].itemStatus->ID, 12);
    EXPECT_EQ(floor0[2].weight, 1);
    EXPECT_EQ(log.Count("gunStatus is null"), 1);

    // Column 2 leaves the 4 of item 2 and the 2 of the last row. The 7 is its row's last cell, so
    // item 12 gets weight 2.
    const auto floor1 = BuildWeaponLottery(rows, items, 1);
    ASSERT_EQ(floor1.size(), 2U);
    EXPECT_EQ(floor1[0].itemStatus->ID, 2);
    EXPECT_EQ(floor1[1].itemStatus->ID, 12);
    EXPECT_EQ(floor1[1].weight, 2);

    // Floor 2 would read column 3, which is the note in the longer rows and absent in the shorter
    // one.
    EXPECT_TRUE(BuildWeaponLottery(rows, items, 2).empty());
}

TEST_F(LotteryFixture, ThreeCellRowCarriesAWeightForFloorZeroOnly) {
    const Tessel::Common::CSVRows rows{{"h"}, {"5", "4", "end"}};
    EXPECT_EQ(BuildWeaponLottery(rows, items, 0).size(), 1U);
    EXPECT_TRUE(BuildWeaponLottery(rows, items, 1).empty());
}

TEST_F(LotteryFixture, TutorialOffersTheFirstLowTierItemPerFragment) {
    // "Hand" fits both handguns and takes the tier 1 one. "Nothing" adds no entry, not even a null
    // one, so the scope moves up to index 1.
    const std::vector<std::string> fragments{"Hand", "Nothing", "Sco"};
    const auto lottery = BuildTutorialLottery(fragments, items);
    ASSERT_EQ(lottery.size(), 2U);
    EXPECT_EQ(lottery[0]->ID, 1);
    EXPECT_EQ(lottery[1]->ID, 5);
}

TEST(WeightedDraw, LandsOnTheFirstEntryWhoseRunningSumExceedsTheDraw) {
    // The running sums are 1 and 4, so draw 0 gives index 0 and draws 1 to 3 give index 1. A draw
    // equal to the total finds no entry and returns -1.
    const std::vector<ItemStatusPerWeight> lottery{{nullptr, 1}, {nullptr, 3}};
    EXPECT_EQ(SumWeights(lottery), 4);
    EXPECT_EQ(DrawWeightedIndex(lottery, 0), 0);
    for (int r = 1; r <= 3; ++r) EXPECT_EQ(DrawWeightedIndex(lottery, r), 1) << r;
    EXPECT_EQ(DrawWeightedIndex(lottery, 4), -1);
    EXPECT_EQ(DrawWeightedIndex({}, 0), -1);
}

}  // namespace
}  // namespace kro::BackPack
