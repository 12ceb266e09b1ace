#include <gtest/gtest.h>

#include "data/loaders/MasterDataError.h"
#include "debug/SheetTables.h"
#include "platform/render/Material.h"

namespace {

using kro::Common::MasterDataError;
using kro::GameDebug::Rows;
using kro::GameDebug::SheetLayout;
namespace SheetTables = kro::GameDebug::SheetTables;
namespace Layouts = kro::GameDebug::Layouts;

TEST(SheetTables, TakesTheRecordColumnFromTheFirstRecordRowWithoutQuotes) {
    const Rows rows = {
        {"header", "\"title\""},
        {"note", "\"1,\"\"First\"\",10\""},
        {"note"},  // the record column is missing: an empty record
        {"note", "\"2,Second,20\""},
    };
    EXPECT_EQ(SheetTables::SheetLines(rows, {{1, 1}, false}),
              (std::vector<std::string>{"1,First,10", "", "2,Second,20"}));
    EXPECT_EQ(SheetTables::SheetLines(rows, {{1, 1}, true}),
              (std::vector<std::string>{"1,First,10", "2,Second,20"}));
    EXPECT_TRUE(SheetTables::SheetLines(rows, {{9, 1}, false}).empty());
}

Rows Sheet(const SheetLayout& layout, const std::vector<std::string>& lines) {
    Rows rows(static_cast<std::size_t>(layout.start.x), Rows::value_type{"header"});
    for (const std::string& line : lines) {
        Rows::value_type row(static_cast<std::size_t>(layout.start.y) + 1);
        row.back() = "\"" + line + "\"";
        rows.push_back(row);
    }
    return rows;
}

TEST(SheetTables, RerollPricesSkipEmptyCellsAndLotteryStartsWithTheHeadersPlace) {
    EXPECT_EQ(SheetTables::RerollPrices(Sheet(Layouts::RerollPrice, {"1,a,15", "", "2,b,25"}), "Prices"),
              (std::vector<int>{15, 25}));
    const Rows lottery =
        SheetTables::WeaponLottery(Sheet(Layouts::WeaponLottery, {"3,5,0,x", "", "7,1,2,y"}), "Lottery");
    EXPECT_EQ(lottery, (Rows{{}, {"3", "5", "0", "x"}, {"7", "1", "2", "y"}}));
}

TEST(SheetTables, TiersTakeTheirMaterialFromTheCurrentTierOfTheirNumber) {
    const auto steel = platform::Material::Create("Standard", platform::Rgba::White());
    const std::vector<kro::Common::TierDefinition> current = {{steel, 1, 1, 1, 0, 0}};
    const auto tiers =
        SheetTables::EnemyTiers(Sheet(Layouts::EnemyTiers, {"1,4,2,1.5,1.25,1.1"}), "Tiers", current);
    ASSERT_EQ(tiers.size(), 1U);
    EXPECT_EQ(tiers[0].material, steel);
    EXPECT_EQ(tiers[0].getMoneyAmount, 4);
    EXPECT_FLOAT_EQ(tiers[0].speedMultipllier, 1.1F);
}

TEST(SheetTables, ASheetWithoutRecordsOrWithABadOneFailsWhole) {
    try {
        (void)SheetTables::RerollPrices(Sheet(Layouts::RerollPrice, {"", ""}), "Prices");
        ADD_FAILURE() << "an empty price table was accepted";
    } catch (const MasterDataError& error) {
        EXPECT_STREQ(error.what(), "Prices: no records in column 3 from row 2");
    }
    try {
        (void)SheetTables::EnemyTiers(Sheet(Layouts::EnemyTiers, {"1,4,2,1.5,1.25,1.1", "2,x,2,1,1,1"}),
                                      "Tiers", {});
        ADD_FAILURE() << "a tier with a money amount of x was accepted";
    } catch (const MasterDataError& error) {
        EXPECT_EQ(error.sheet, "Tiers");
        EXPECT_EQ(error.row, 3);
        EXPECT_EQ(error.cell, 1);
    }
}

TEST(SheetTables, StageNeedsAnEnvironmentForEveryFloorAndAtLeastOneLevel) {
    platform::SceneObject* arena = reinterpret_cast<platform::SceneObject*>(0x20);
    const std::vector<platform::SceneObject*> environments = {arena};
    const Rows appear = Sheet(Layouts::EnemyAppearTable, {"1,0,2,0,1,3,FALSE", "2,0,5,0,2,1,TRUE"});
    const Rows floors = Sheet(Layouts::FloorSettingTable, {"1,40,1,0", "2,50,1,90"});
    const Rows levels = {{"Level", "Need"}, {"1", "\"5\""}, {"2", "8"}};
    const auto stage =
        SheetTables::Stage({appear, "Appear", floors, "Floors", levels, "Levels"}, nullptr, environments);
    EXPECT_EQ(stage.name, "DevelopStage");
    ASSERT_EQ(stage.floorDatas.size(), 2U);
    EXPECT_FLOAT_EQ(stage.floorDatas[1].environmentRotateAmount, 90);
    EXPECT_EQ(stage.floorDatas[1].stageEnvironment, arena);
    EXPECT_TRUE(stage.floorDatas[1].fixSpawnVeriations.at(0).variation.at(0).isShowHPBar);
    EXPECT_EQ(stage.playerLevelSetting.nextLevelRequire, (std::vector<int>{5, 8}));

    const Rows oneFloor = Sheet(Layouts::FloorSettingTable, {"1,40,1,0"});
    EXPECT_THROW((void)SheetTables::Stage({appear, "Appear", oneFloor, "Floors", levels, "Levels"}, nullptr,
                                          environments),
                 MasterDataError);
    const Rows noLevels = {{"Level", "Need"}};
    EXPECT_THROW((void)SheetTables::Stage({appear, "Appear", floors, "Floors", noLevels, "Levels"}, nullptr,
                                          environments),
                 MasterDataError);
}

}  // namespace
