/*
 * Checks the imports that turn CSV lines into master tables: item statuses, enemy sets, spawn
 * settings and enemy statuses. Items and enemies start from existing entries: a record finds its
 * entry by display name and tier, or by index, and a copy takes the sheet's numbers while the
 * original stays unchanged. Enemy sets are built from the lines alone, and spawn settings go into
 * a new stage or into a copy of a given one. Values of the battle layer pass through the adapter
 * that the fixtures register for as long as they live. Bad records throw a MasterDataError.
 */
#include <gtest/gtest.h>

#include <vector>

#include "tests/data/FakeBattleAdapter.h"
#include "data/loaders/MasterDataLoader.h"

namespace {

using kro::Common::AItemStatus;
using kro::Common::AttachmentStatus;
using kro::Common::GunStatus;
using kro::Common::MasterDataError;
using kro::Common::MasterDataLoader;
using kro::Common::SheetSource;
using kro::Common::StageData;

// Builds an entry of the table that the import copies from. The price of 1 is a marker that shows
// whether a sheet value went into a copy or into the original.
template <class T>
std::shared_ptr<T> Item(int id, const std::string& assetName, const std::string& displayName, int tier) {
    auto item = std::make_shared<T>();
    item->ID = id;
    item->name = assetName;
    item->displayName = displayName;
    item->tier = tier;
    item->price = 1;
    return item;
}

// An item record of 21 cells with the given cells filled in.
std::string ItemLine(const std::string& name, const std::string& tier, const std::string& price,
                     const std::map<int, std::string>& cells = {}) {
    std::vector<std::string> record(21);
    record[1] = name;
    record[3] = price;
    record[4] = tier;
    // Applied last, so the map could also replace the name, price or tier. An index must be below
    // 21, as nothing checks it here.
    for (const auto& [index, text] : cells) record[static_cast<std::size_t>(index)] = text;
    std::string line;
    // The comma goes before each cell but the first, so there are always 20 of them and empty
    // cells at the end still count towards the layout.
    for (std::size_t i = 0; i < record.size(); ++i) line += (i > 0 ? "," : "") + record[i];
    return line;
}

// The adapter registers itself when the fixture is built and withdraws when it is destroyed, so
// each test starts without bullet counts. From the third entry on, the IDs 4 and 16 differ from
// the indexes 2 and 3, which would expose an import that mixes them up.
class ItemStatusImport : public ::testing::Test {
protected:
    kro::testing::FakeBattleAdapter adapter;
    std::vector<std::shared_ptr<AItemStatus>> current{
        Item<GunStatus>(0, "Handgun_T1_ID0", "Handgun", 1),
        Item<GunStatus>(1, "Handgun_T2_ID1", "Handgun", 2),
        Item<GunStatus>(4, "Shotgun_T1_ID4", "Shotgun", 1),
        Item<AttachmentStatus>(16, "Scope_T1_ID16", "Scope", 1)};
    // Rows count from 2, so a fault in the second line is reported as row 3.
    SheetSource source{"items.csv", 2};
};

TEST_F(ItemStatusImport, CopiesTheNamedEntriesInRecordOrderWithTheSheetValues) {
    // The records stand in a different order from the table, so the result shows which order the
    // import follows. Attachments read cells 16 to 20 and guns cells 6 to 13.
    const std::vector<std::string> lines{
        ItemLine("Scope", "1", "120", {{16, "-0.2"}, {17, "0.5"}, {18, "1"}, {19, "2"}, {20, "1.5"}}),
        ItemLine("Handgun", "2", "200",
                 {{6, "7"}, {8, "0.25"}, {9, "1.4"}, {10, "6.5"}, {11, "16.9"}, {12, "0.06"}, {13, "1.5"}})};
    const auto result = MasterDataLoader::ImportFromCSV_ItemStatuses(lines, current, source);
    ASSERT_EQ(result.size(), 2U);  // the entries no record names are left out

    const auto* scope = dynamic_cast<const AttachmentStatus*>(result[0].get());
    ASSERT_NE(scope, nullptr);
    // A pointer other than the table's shows that the entry is a copy.
    EXPECT_NE(result[0], current[3]);
    EXPECT_EQ(scope->ID, 16);
    EXPECT_EQ(scope->name, "Scope_T1_ID16");
    EXPECT_EQ(scope->price, 120);
    // An attachment's cells are split between two targets: 17 goes to the player's move speed,
    // while 16, 18, 19 and 20 go to the gun's reload, revolver size, damage and range.
    EXPECT_FLOAT_EQ(scope->dataToGun.reload, -0.2F);
    EXPECT_FLOAT_EQ(scope->dataToPlayer.moveSpeed, 0.5F);
    EXPECT_EQ(scope->dataToGun.revolverSize, 1);
    EXPECT_EQ(scope->dataToGun.damage, 2);
    EXPECT_FLOAT_EQ(scope->dataToGun.range, 1.5F);

    const auto* gun = dynamic_cast<const GunStatus*>(result[1].get());
    ASSERT_NE(gun, nullptr);
    EXPECT_EQ(gun->ID, 1);
    EXPECT_EQ(gun->price, 200);
    EXPECT_EQ(gun->revolverSize, 7);
    EXPECT_FLOAT_EQ(gun->attackInterval, 0.25F);
    EXPECT_FLOAT_EQ(gun->reloadInterval, 1.4F);
    EXPECT_FLOAT_EQ(gun->attackRange, 6.5F);
    EXPECT_EQ(gun->attackStatus.power, 16);  // truncated toward zero
    EXPECT_FLOAT_EQ(gun->attackStatus.criticalRate, 0.06F);
    EXPECT_FLOAT_EQ(gun->attackStatus.criticalPower, 1.5F);
    EXPECT_EQ(current[1]->price, 1);  // the table it copied from is unchanged
}

TEST_F(ItemStatusImport, PowerTruncatesTowardZero) {
    // Rounding down would give -3, cutting the fraction gives -2. The 16.9 in the test above
    // cannot tell the two apart.
    const std::vector<std::string> lines{ItemLine("Handgun", "1", "1", {{11, "-2.7"}})};
    const auto result = MasterDataLoader::ImportFromCSV_ItemStatuses(lines, current, source);
    EXPECT_EQ(dynamic_cast<const GunStatus&>(*result[0]).attackStatus.power, -2);
}

TEST_F(ItemStatusImport, ShotGunPatternsTakeTheirBulletCount) {
    const std::vector<std::string> lines{ItemLine("Shotgun", "1", "180", {{7, "4"}}),
                                         ItemLine("Handgun", "1", "100", {{7, "9"}})};
    const auto result = MasterDataLoader::ImportFromCSV_ItemStatuses(lines, current, source);
    // Both records fill cell 7, but the adapter returns null for a gun without Shotgun in its
    // name, so the 9 is not stored anywhere.
    ASSERT_EQ(adapter.bulletCounts.size(), 1U);
    EXPECT_EQ(adapter.bulletCounts.begin()->first,
              result[0].get());  // the copy's pattern, not the original's
    EXPECT_EQ(adapter.bulletCounts.begin()->second, 4);
}

TEST_F(ItemStatusImport, EachKindReadsOnlyItsOwnCells) {
    // The cells that belong to the other kind hold text that is not a number. Parsing one would
    // throw, so getting a result at all shows that they were not read.
    const std::map<int, std::string> gunCells{{6, "x"},  {7, "x"},  {8, "x"},  {9, "x"},
                                              {10, "x"}, {11, "x"}, {12, "x"}, {13, "x"}};
    const std::map<int, std::string> attachmentCells{{16, "x"}, {17, "x"}, {18, "x"}, {19, "x"}, {20, "x"}};
    const std::vector<std::string> lines{ItemLine("Scope", "1", "5", gunCells),
                                         ItemLine("Handgun", "1", "5", attachmentCells)};
    const auto result = MasterDataLoader::ImportFromCSV_ItemStatuses(lines, current, source);
    // Each record leaves the cells of its own kind empty, and these read as zero.
    EXPECT_EQ(dynamic_cast<const AttachmentStatus&>(*result[0]).dataToGun.damage, 0);
    EXPECT_EQ(dynamic_cast<const GunStatus&>(*result[1]).revolverSize, 0);
}

TEST_F(ItemStatusImport, BadRecordsFailNamingSheetRowAndCell) {
    // Rifle has no entry and Handgun has no tier 4, so both fail at the name. The price must be
    // filled, unlike most other numbers. An attachment with nothing but negative values is
    // refused, naming the first of them, while the same -0.2 passed above beside positive ones. A
    // shotgun needs at least one bullet, so both 0 and an empty cell fail, though a handgun may
    // leave that cell empty.
    const std::pair<std::string, std::string> cases[] = {
        {ItemLine("Rifle", "1", "100"), "items.csv row 3 cell 1 (displayName)"},
        {ItemLine("Handgun", "4", "100"), "items.csv row 3 cell 1 (displayName)"},
        {ItemLine("Handgun", "1", ""), "items.csv row 3 cell 3 (price): is empty"},
        {ItemLine("Handgun", "1", "12a"), "items.csv row 3 cell 3 (price)"},
        {ItemLine("Handgun", "one", "100"), "items.csv row 3 cell 4 (tier)"},
        {ItemLine("Handgun", "1", "100", {{8, "fast"}}), "items.csv row 3 cell 8 (attackInterval)"},
        {ItemLine("Scope", "1", "100", {{19, "1.5"}}), "items.csv row 3 cell 19 (damage)"},
        {ItemLine("Scope", "1", "100", {{16, "-0.2"}}),
         "items.csv row 3 cell 16 (reload): \"-0.2\" works against"},
        {ItemLine("Scope", "1", "100", {{18, "-1"}, {20, "-0.5"}}), "items.csv row 3 cell 18 (revolverSize)"},
        {ItemLine("Shotgun", "1", "100", {{7, "0"}}), "items.csv row 3 cell 7 (fireBulletNum): \"0\" gives"},
        {ItemLine("Shotgun", "1", "100"), "items.csv row 3 cell 7 (fireBulletNum): \"\" gives no bullets"},
        {"1,Handgun,Gun,100,1", "items.csv row 3: has 5 cells, the layout needs 21"},
    };
    for (const auto& [bad, message] : cases) {
        // A good record comes first, so the message has to count on from the source's row 2 to
        // reach 3.
        const std::vector<std::string> lines{ItemLine("Handgun", "1", "7"), bad};
        try {
            (void)MasterDataLoader::ImportFromCSV_ItemStatuses(lines, current, source);
            ADD_FAILURE() << "imported: " << bad;
        } catch (const MasterDataError& error) {
            EXPECT_NE(std::string(error.what()).find(message), std::string::npos) << error.what();
            EXPECT_EQ(error.sheet, "items.csv");
            EXPECT_EQ(error.row, 3);
        }
        // The good record with price 7 was for this entry, yet the table keeps its 1 when the
        // import fails.
        EXPECT_EQ(current[0]->price, 1);
    }
}

TEST(EnemySetImport, ReadsEverySetInOrder) {
    // Cells 1 to 4 are the set name, enemy ID, spawn count and spawn time. The name may be empty,
    // as in the second line.
    const std::vector<std::string> lines{"0,Pack,0,5,2.5", "1,,2,1,1"};
    const auto sets = MasterDataLoader::ImportFromCSV_EnemtSetTables(lines, nullptr);
    ASSERT_EQ(sets.size(), 2U);
    EXPECT_EQ(sets[0].setName, "Pack");
    EXPECT_EQ(sets[0].enemyID, 0);
    EXPECT_EQ(sets[0].spawnCount, 5);
    EXPECT_FLOAT_EQ(sets[0].spawnTime, 2.5F);
    EXPECT_EQ(sets[1].setName, "");
    EXPECT_EQ(sets[1].enemyID, 2);
}

TEST(EnemySetImport, TypedCellsMustNotBeEmpty) {
    // The first three lines lack the spawn time, the enemy ID and the spawn count in turn; the
    // last is one cell short.
    for (const char* bad : {"0,Pack,0,5,", "0,Pack,,5,1", "0,Pack,0,,1", "0,Pack,0,5"}) {
        const std::vector<std::string> lines{bad};
        EXPECT_THROW((void)MasterDataLoader::ImportFromCSV_EnemtSetTables(lines, nullptr), MasterDataError)
            << bad;
    }
}

TEST(SpawnSettingImport, RecordsOfOneFloorAndVariationShareABlockInRecordOrder) {
    // The cells are floor number, variation id, start time, enemy set ID, tier, count and the flag
    // for the hit-point bar. Floors and tiers are written from 1 but kept from 0, so the third
    // line's tier 3 is stored as 2.
    const std::vector<std::string> lines{"1,7,0,2,1,3,FALSE", "1,4,5,1,2,1,TRUE", "1,7,10,3,3,2,true",
                                         "2,1,1,0,1,1,FALSE"};
    const StageData stage = MasterDataLoader::ImportFromCSV_SpawnSetting(lines, nullptr, nullptr);
    ASSERT_EQ(stage.floorDatas.size(), 2U);
    const auto& blocks = stage.floorDatas[0].fixSpawnVeriations;
    // Blocks stand in the order in which their ids first appear, 7 before 4, and are not sorted.
    // The third line joins block 7 although a line of block 4 comes between.
    ASSERT_EQ(blocks.size(), 2U);
    EXPECT_EQ(blocks[0].id, 7);
    EXPECT_EQ(blocks[1].id, 4);
    ASSERT_EQ(blocks[0].variation.size(), 2U);
    EXPECT_FLOAT_EQ(blocks[0].variation[1].startTime, 10.0F);
    EXPECT_EQ(blocks[0].variation[1].tier, 2);
    EXPECT_EQ(blocks[0].variation[1].count, 2);
    EXPECT_EQ(blocks[0].variation[1].enemySetTableID, 3);
    EXPECT_FALSE(blocks[0].variation[1].isShowHPBar);  // "true" is not "TRUE"
    EXPECT_TRUE(blocks[1].variation[0].isShowHPBar);
    EXPECT_EQ(stage.floorDatas[1].fixSpawnVeriations.size(), 1U);
}

TEST(SpawnSettingImport, NewStageHasAsManyDefaultFloorsAsTheHighestFloorNumber) {
    // Only floor 3 is named, yet floors 1 and 2 must exist as well, since a floor's index is its
    // number less one. They get the default battle time of 60 and no spawn blocks.
    const std::vector<std::string> lines{"3,1,0,0,1,1,FALSE"};
    const StageData stage = MasterDataLoader::ImportFromCSV_SpawnSetting(lines, nullptr, nullptr);
    ASSERT_EQ(stage.floorDatas.size(), 3U);
    EXPECT_TRUE(stage.floorDatas[0].fixSpawnVeriations.empty());
    EXPECT_TRUE(stage.floorDatas[1].fixSpawnVeriations.empty());
    EXPECT_EQ(stage.floorDatas[2].fixSpawnVeriations.size(), 1U);
    EXPECT_FLOAT_EQ(stage.floorDatas[0].battleTime, 60.0F);
    EXPECT_EQ(stage.getOpenableStockWhenLevelUp, 2);
}

TEST(SpawnSettingImport, GivenStageKeepsItsFloorsAndLosesOnlyItsOldBlocks) {
    StageData given;
    given.name = "Given";
    given.floorDatas.resize(2);
    given.floorDatas[1].battleTime = 30;
    // This block is on floor 1, which no record names. It has to go all the same, or old spawns
    // would stay mixed with the imported ones.
    given.floorDatas[0].fixSpawnVeriations.emplace_back(9);
    const std::vector<std::string> lines{"2,1,0,0,1,1,FALSE"};
    const StageData stage = MasterDataLoader::ImportFromCSV_SpawnSetting(lines, nullptr, &given);
    EXPECT_EQ(stage.name, "Given");
    EXPECT_TRUE(stage.floorDatas[0].fixSpawnVeriations.empty());
    EXPECT_FLOAT_EQ(stage.floorDatas[1].battleTime, 30.0F);
    EXPECT_EQ(given.floorDatas[0].fixSpawnVeriations.size(), 1U);  // what was given is unchanged

    // A given stage is not made longer: it has two floors, so a record for floor 3 fails, whereas
    // without a given stage that floor would be created.
    const std::vector<std::string> beyond{"3,1,0,0,1,1,FALSE"};
    EXPECT_THROW((void)MasterDataLoader::ImportFromCSV_SpawnSetting(beyond, nullptr, &given),
                 MasterDataError);
}

TEST(SpawnSettingImport, BadRecordsFail) {
    // In order: floor 0, although floors start at 1; tier 0; an empty start time; six cells where
    // seven are needed; a floor that is not a number.
    for (const char* bad :
         {"0,1,0,0,1,1,FALSE", "1,1,0,0,0,1,FALSE", "1,1,,0,1,1,FALSE", "1,1,0,0,1,1", "x,1,0,0,1,1,FALSE"}) {
        const std::vector<std::string> lines{bad};
        EXPECT_THROW((void)MasterDataLoader::ImportFromCSV_SpawnSetting(lines, nullptr, nullptr),
                     MasterDataError)
            << bad;
    }
}

// Sets up three enemy templates. The fixture owns them, and the definition holds plain pointers in
// the same order, so the enemy ID in a record is an index into both lists. The objects do not move
// when the vector of owners grows, so those pointers stay valid.
class EnemyStatusImport : public ::testing::Test {
protected:
    EnemyStatusImport() {
        for (const char* name : {"Chaser", "ChaserBig", "Thrower"}) {
            templates.push_back(platform::SceneObject::CreateDetached(name));
            // The 1 marks a template, so a test can see whether the import wrote to it or to a
            // copy.
            templates.back()->AddComponent<kro::testing::FakeEnemyStatus>().maxHP = 1;
            definition._definedEnemyList.push_back(templates.back().get());
        }
    }
    kro::testing::FakeBattleAdapter adapter;
    std::vector<std::unique_ptr<platform::SceneObject>> templates;
    kro::Common::EnemyDefinition definition;
};

TEST_F(EnemyStatusImport, ResultIsAlignedWithTheTemplatesAndKeepsUncopiedOnes) {
    // Cell 0 is the enemy ID, 5 the hit points, 6 the move speed and 8 the attack power. The
    // records are out of order, name ID 0 twice and leave out template 2.
    const std::vector<std::string> lines{"1,,,,,90,3.5,,12", "0,,,,,30,2.5,,8", "0,,,,,31,2.6,,9"};
    const auto imported = MasterDataLoader::ImportFromCSV_EnemyStatus(lines, definition);
    ASSERT_EQ(imported.enemies.size(), 3U);
    EXPECT_EQ(imported.root->name, "EnemyListRoot");
    EXPECT_FALSE(imported.root->ActiveSelf());
    // Three children for three records, although these name only two templates.
    EXPECT_EQ(imported.root->Children().size(), 3U);

    const auto& chaser = *imported.enemies[0];
    EXPECT_EQ(chaser.name, "Chaser");
    EXPECT_EQ(chaser.Parent(), imported.root.get());
    const auto* status = chaser.GetComponent<kro::testing::FakeEnemyStatus>();
    EXPECT_EQ(status->currentHP, 30);  // the first record of the id wins
    EXPECT_EQ(status->maxHP, 30);
    EXPECT_FLOAT_EQ(status->moveSpeed, 2.5F);
    EXPECT_EQ(status->attackPower, 8);
    EXPECT_EQ(imported.enemies[1]->GetComponent<kro::testing::FakeEnemyStatus>()->maxHP, 90);
    // No record names this enemy, so the template itself takes its place, and an index into the
    // list still equals the enemy ID.
    EXPECT_EQ(imported.enemies[2], templates[2].get());
    EXPECT_EQ(templates[0]->GetComponent<kro::testing::FakeEnemyStatus>()->maxHP, 1);
}

TEST_F(EnemyStatusImport, BadRecordsFail) {
    // This fourth template gets index 3 and no FakeEnemyStatus. The adapter returns false for it,
    // which the import reports as a missing hit-point component. ID 4 is therefore the first one
    // past the end.
    templates.push_back(platform::SceneObject::CreateDetached("NoStatus"));
    definition._definedEnemyList.push_back(templates.back().get());
    // Zero hit points are refused because the range starts at 1, whereas the range of the move
    // speed starts at 0. This import takes no source: the sheet is called EnemyMaster, and the bad
    // second line is row 2, so rows count from 1 here.
    const std::pair<const char*, const char*> cases[] = {
        {"3,,,,,10,1,,1", "cell 0 (enemy id): enemy template \"NoStatus\" has no hit-point component"},
        {"4,,,,,10,1,,1", "cell 0 (enemy id): no enemy template 4"},
        {"-1,,,,,10,1,,1", "cell 0 (enemy id): no enemy template -1"},
        {"0,,,,,,1,,1", "cell 5 (hit points): is empty"},
        {"0,,,,,10,fast,,1", "cell 6 (move speed)"},
        {"0,,,,,10,1,,", "cell 8 (attack power)"},
        {"0,,,,,10,1", "EnemyMaster row 2: has 7 cells"},
        {"0,,,,,0,1,,1", "cell 5 (hit points): \"0\" is outside 1 to 10000000"},
        {"0,,,,,-5,1,,1", "cell 5 (hit points)"},
        {"0,,,,,10,-1,,1", "cell 6 (move speed): \"-1\" is outside 0 to 100"},
        {"0,,,,,10,1,,-3", "cell 8 (attack power)"},
    };
    for (const auto& [bad, message] : cases) {
        const std::vector<std::string> lines{"0,,,,,10,1,,1", bad};
        try {
            (void)MasterDataLoader::ImportFromCSV_EnemyStatus(lines, definition);
            ADD_FAILURE() << "imported: " << bad;
        } catch (const MasterDataError& error) {
            EXPECT_NE(std::string(error.what()).find(message), std::string::npos) << error.what();
        }
    }
}

TEST(MasterDataLoader, EnemyImportNeedsTheBattleAdapter) {
    kro::Common::EnemyDefinition definition;
    const std::vector<std::string> lines;
    // No fixture is alive here, so no adapter is registered. The error comes even though there are
    // no lines, which means the import cannot wait for the first record before it looks for the
    // adapter.
    EXPECT_THROW((void)MasterDataLoader::ImportFromCSV_EnemyStatus(lines, definition), std::logic_error);
}

}  // namespace
