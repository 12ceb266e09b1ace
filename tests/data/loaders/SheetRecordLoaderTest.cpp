/*
 * Feeds short hand-written records to the static importers of SheetRecordLoader and compares the
 * result, or the text of the error, with expected values. Inputs are built in code, so no sheet is
 * read from disk. Importers that start from existing data (tiers, a stage, upgrade types) return
 * new data, and the stage and the upgrade types are also checked to be left as they were. Error
 * cases go through FailureOf, so the sheet, row and cell named in a message can be searched for as
 * plain text.
 */
#include <gtest/gtest.h>

#include "data/loaders/SheetRecordLoader.h"
#include "data/upgrades/BattleUpgrades.h"
#include "data/upgrades/EntryUpgrades.h"
#include "platform/core/SceneObject.h"
#include "platform/render/Material.h"

namespace {

using kro::Common::MasterDataError;
using kro::Common::PermanentUpgradeType;
using kro::Common::SheetRecordLoader;
using kro::Common::StageData;
using kro::Common::TierDefinition;
using Lines = std::vector<std::string>;

// Catches only MasterDataError; another exception type passes through and fails the test in gtest.
// The text for a successful call holds none of the fragments searched for below, so a missing
// error also fails the check.
template <class Call>
std::string FailureOf(Call call) {
    try {
        call();
    } catch (const MasterDataError& error) {
        return error.what();
    }
    return "(no failure)";
}

TEST(EnemyTierImport, NewTiersTakeTheMaterialOfTheTierOfTheirNumber) {
    const auto stone = platform::Material::Create("Standard", platform::Rgba::White());
    const auto gold = platform::Material::Create("Standard", platform::Rgba::White());
    // Position plus one is the tier number: stone belongs to tier 1 and gold to tier 2.
    const std::vector<TierDefinition> current{{stone}, {gold}};
    // The records are out of number order on purpose. The result keeps record order, so the record
    // for tier 2 lands in tiers[0] and takes gold from current[1].
    const auto tiers = SheetRecordLoader::ImportEnemyTiers(
        Lines{"2,5,2,1.6,1.3,1.05", "1,3,1,1,1,1", "3,8,3,2.5,1.7,1.1"}, current);
    ASSERT_EQ(tiers.size(), 3U);
    EXPECT_EQ(tiers[0].material, gold);
    EXPECT_EQ(tiers[1].material, stone);
    EXPECT_EQ(tiers[2].material, nullptr);  // no current tier 3: content gives it one
    EXPECT_EQ(tiers[0].getMoneyAmount, 5);
    EXPECT_EQ(tiers[0].getExpAmount, 2);
    EXPECT_FLOAT_EQ(tiers[0].hpMultiplier, 1.6F);
    EXPECT_FLOAT_EQ(tiers[0].attackMultiplier, 1.3F);
    EXPECT_FLOAT_EQ(tiers[0].speedMultipllier, 1.05F);
    // Tier numbers start at 1, so 0 is refused at cell 0.
    EXPECT_NE(
        FailureOf([] { (void)SheetRecordLoader::ImportEnemyTiers(Lines{"0,1,1,1,1,1"}, {}); }).find("cell 0"),
        std::string::npos);
    // Five cells are too few; the message has to mention the six that a record needs.
    EXPECT_NE(FailureOf([] { (void)SheetRecordLoader::ImportEnemyTiers(Lines{"1,1,1,1,1"}, {}); }).find("6"),
              std::string::npos);
}

TEST(FloorSettingImport, SetsExistingFloorsAndIgnoresOthers) {
    auto environmentA = platform::SceneObject::CreateDetached("A");
    auto environmentB = platform::SceneObject::CreateDetached("B");
    const std::vector<platform::SceneObject*> environments{environmentA.get(), environmentB.get()};
    StageData stage;
    stage.floorDatas.resize(2);
    // Floor and environment numbers count from 1, so "2,45,2,90" sets floorDatas[1] to 45,
    // environment B and 90. Floor 5 does not exist and is skipped without an error, even though
    // its environment 9 does not exist either.
    const StageData result = SheetRecordLoader::ApplyFloorSettings(Lines{"2,45,2,90", "5,10,9,0", "1,30,1,0"},
                                                                   stage, environments);
    EXPECT_FLOAT_EQ(result.floorDatas[1].battleTime, 45.0F);
    EXPECT_EQ(result.floorDatas[1].stageEnvironment, environmentB.get());
    EXPECT_FLOAT_EQ(result.floorDatas[1].environmentRotateAmount, 90.0F);
    EXPECT_EQ(result.floorDatas[0].stageEnvironment, environmentA.get());
    EXPECT_FLOAT_EQ(stage.floorDatas[1].battleTime, 60.0F);  // the given stage is unchanged

    // Floor 1 exists here, so its environment number is looked up, and 3 is beyond the two given.
    const std::string failure = FailureOf(
        [&] { (void)SheetRecordLoader::ApplyFloorSettings(Lines{"1,30,3,0"}, stage, environments); });
    EXPECT_NE(failure.find("FloorSettingMaster row 1 cell 2 (environment): no environment 3"),
              std::string::npos)
        << failure;
}

TEST(LevelSettingImport, ReadsColumnOneOfEveryRowAfterTheHeaderWithoutQuotes) {
    // The header counts as row 1, so the first level is row 2 in messages. The cell holding "5"
    // with its quotes must read as the number 5.
    const auto setting =
        SheetRecordLoader::ImportLevelSetting({{"Level", "Need"}, {"1", "\"5\""}, {"2", "8"}});
    EXPECT_EQ(setting.nextLevelRequire, (std::vector<int>{5, 8}));
    const std::string failure = FailureOf([] {
        (void)SheetRecordLoader::ImportLevelSetting({{"h"}, {"1", "x"}});
    });
    EXPECT_NE(failure.find("LevelSettingMaster row 2 cell 1"), std::string::npos) << failure;
    // A row without column one must be reported, not skipped.
    EXPECT_NE(FailureOf([] {
                  (void)SheetRecordLoader::ImportLevelSetting({{"h"}, {"1"}});
              }).find("row 2"),
              std::string::npos);
}

// Records refer to these by position plus one: 1 is MoveSpeed, 2 is InitTier.
std::vector<PermanentUpgradeType> BaseTypes() {
    std::vector<PermanentUpgradeType> types(2);
    types[0].typeName = "MoveSpeed";
    types[0].attribute.Emplace<kro::Common::PermanentUpgrades::PlayerSpeedUp>();
    types[1].typeName = "InitTier";
    types[1].attribute.Emplace<kro::Common::PermanentUpgrades::InitTierUp>();
    return types;
}

TEST(PermanentUpgradeImport, UpdatesCopiesOfTheNumberedTypes) {
    const auto base = BaseTypes();
    // Cells 2 to 6 hold up to five level values and the costs start at cell 7. With maxLevel 3,
    // record 1 has values in cells 2 to 4 and costs in cells 7 to 9. InitTier leaves its value
    // cells empty.
    const auto types = SheetRecordLoader::ImportPermanentUpgrades(
        Lines{"2,2,,,,,,30,60", "1,3,0.2,0.4,0.6,,,10,20,30"}, base);
    ASSERT_EQ(types.size(), 2U);
    EXPECT_EQ(types[0].typeName, "InitTier");
    EXPECT_EQ(types[0].upgradeDefinition.maxLevel, 2);
    EXPECT_EQ(types[0].upgradeDefinition.requireOfNextLevel, (std::vector<int>{30, 60}));
    const auto* speed =
        dynamic_cast<const kro::Common::PermanentUpgrades::PlayerSpeedUp*>(types[1].attribute.Item());
    ASSERT_NE(speed, nullptr);
    EXPECT_EQ(speed->additionalBaseSpeed, (std::vector<float>{0.2F, 0.4F, 0.6F}));
    EXPECT_EQ(types[1].upgradeDefinition.requireOfNextLevel, (std::vector<int>{10, 20, 30}));
    // The attribute must be copied along with its type; a shared one would show the imported
    // speeds in base too.
    const auto* original =
        dynamic_cast<const kro::Common::PermanentUpgrades::PlayerSpeedUp*>(base[0].attribute.Item());
    EXPECT_TRUE(original->additionalBaseSpeed.empty());
}

TEST(PermanentUpgradeImport, BadRecordsFailNamingTheCell) {
    const auto base = BaseTypes();
    // The width needed is 7 plus maxLevel, so maxLevel 2 needs 9 cells. The value for a level sits
    // in cell level + 1, which puts level 2 in cell 3.
    const std::pair<const char*, const char*> cases[] = {
        {"3,1,1,,,,,10", "cell 0 (upgrade): no upgrade type 3"},
        {"1,6,1,2,3,4,5,1,2,3,4,5,6", "cell 1 (maxLevel): must be 0 to 5"},
        {"1,2,0.1,0.2,,,,10", "has 8 cells, the layout needs 9"},
        {"1,2,0.1,fast,,,,10,20", "cell 3 (value): level 2"},
        {"1,2,0.1,,,,,10,20", "cell 3 (value): level 2: the value is empty"},
        {"1,2,0.1,0.2,,,,10,x", "cell 8 (requireOfNextLevel)"},
    };
    for (const auto& [bad, message] : cases) {
        const std::string failure =
            FailureOf([&] { (void)SheetRecordLoader::ImportPermanentUpgrades(Lines{bad}, base); });
        EXPECT_NE(failure.find(message), std::string::npos) << bad << " -> " << failure;
    }
}

TEST(RerollPriceImport, SkipsEmptyRecordsAndReadsCellTwo) {
    EXPECT_EQ(SheetRecordLoader::ImportRerollPrices(Lines{"1,a,10", "", "2,b,25"}),
              (std::vector<int>{10, 25}));
    // An empty price cell and a missing one both throw; only a wholly empty record is skipped.
    EXPECT_THROW((void)SheetRecordLoader::ImportRerollPrices(Lines{"1,a,"}), MasterDataError);
    EXPECT_THROW((void)SheetRecordLoader::ImportRerollPrices(Lines{"1,a"}), MasterDataError);
}

TEST(WeaponLotteryImport, StartsWithAPlaceholderRowAndSkipsEmptyRecords) {
    // Row 0 takes the place of a header, so records begin at index 1. The empty cell in "4,,2,y"
    // stays as an empty string, which keeps later cells in their columns.
    const auto rows = SheetRecordLoader::ImportWeaponLottery(Lines{"0,5,3,x", "", "4,,2,y"});
    ASSERT_EQ(rows.size(), 3U);
    EXPECT_TRUE(rows[0].empty());
    EXPECT_EQ(rows[1], (std::vector<std::string>{"0", "5", "3", "x"}));
    EXPECT_EQ(rows[2], (std::vector<std::string>{"4", "", "2", "y"}));
}

}  // namespace
