/*
 * Builds MasterData from the CSV sheets in the assets directory and checks rules the game data has
 * to keep, such as rising prices and a lottery weight on every floor. The fixture reads the
 * sheets, imports the item catalogue, creates two environments and hands all of it to
 * MasterDataBuilder::Build before each test. Some tests inspect the built data; others copy the
 * sheets, spoil the copy and expect a MasterDataError naming the place. Since the input is real
 * data, editing a CSV file can fail a test without any code change.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <set>

#include "content/AssetsDirectory.h"
#include "content/battle/BattleContent.h"
#include "data/csv/CSVReader.h"
#include "data/loaders/BaseRecordLoader.h"
#include "data/loaders/MasterDataBuilder.h"
#include "data/loaders/MasterDataLoader.h"
#include "data/master/ResourcesData.h"
#include "data/upgrades/BackPackUpgrades.h"
#include "data/upgrades/BattleUpgrades.h"
#include "data/upgrades/EntryUpgrades.h"
#include "support/TempDir.h"
#include "tests/data/FakeBattleAdapter.h"

namespace {

using namespace kro::Common;

// The shipped sheets built the way content builds them, with stand-ins for templates.
class ShippedMasterSheets : public ::testing::Test {
protected:
    // The order matters: the catalogue needs the sheets, baseItems needs the catalogue, and Build
    // needs baseItems and the environments. An exception in any step fails the test before its
    // body runs.
    void SetUp() override {
        sheets = MasterSheets::Read(kro::content::AssetsDirectory() / "master");
        catalog = BaseRecordLoader::ImportItemCatalog(sheets.itemCatalog.lines, sheets.itemCatalog.source,
                                                      kro::content::battle::GunAttackPatterns());
        // Build takes the bare items, while the catalogue entries are kept because they also carry
        // the attack pattern that a later test compares.
        for (const auto& entry : catalog) baseItems.push_back(entry.item);
        for (const char* name : {"Field", "Arena"}) {
            // The vector may move its unique_ptrs as it grows, but the scene objects stay where
            // they are, so the raw pointers collected below remain valid.
            environmentObjects.push_back(platform::SceneObject::CreateDetached(name));
            environments.push_back(environmentObjects.back().get());
        }
        data = MasterDataBuilder::Build(sheets, {baseItems, environments, {}, "Stage1"});
    }

    // Keeps the order of itemStatuses, so the tiers of one item come out by rising ID. The
    // pointers are borrowed from data, and an unknown name gives an empty list.
    [[nodiscard]] std::vector<const AItemStatus*> ItemsNamed(const std::string& displayName) const {
        std::vector<const AItemStatus*> found;
        for (const auto& item : data.itemStatuses) {
            if (item->displayName == displayName) found.push_back(item.get());
        }
        return found;
    }

    kro::testing::FakeBattleAdapter adapter;
    MasterSheets sheets;
    std::vector<ItemCatalogEntry> catalog;
    std::vector<std::shared_ptr<AItemStatus>> baseItems;
    // Owns the objects that environments and the floors in data point to. It is declared before
    // both, so it is destroyed after them.
    std::vector<std::unique_ptr<platform::SceneObject>> environmentObjects;
    std::vector<platform::SceneObject*> environments;
    MasterData data;
};

TEST_F(ShippedMasterSheets, EveryCatalogueItemHasItsTunedRecordInIDOrder) {
    ASSERT_EQ(data.itemStatuses.size(), catalog.size());
    for (std::size_t i = 0; i < data.itemStatuses.size(); ++i) {
        // ID and index must agree, which lets an ID serve as an index into itemStatuses.
        EXPECT_EQ(data.itemStatuses[i]->ID, static_cast<int>(i));
        EXPECT_GT(data.itemStatuses[i]->price, 0) << data.itemStatuses[i]->name;
    }
}

TEST_F(ShippedMasterSheets, StartingWeaponIsAOneCellFirstTierHandgun) {
    // The item with ID 0 is the starting weapon; at() throws if the list is empty, which fails the
    // test cleanly.
    const AItemStatus& start = *data.itemStatuses.at(0);
    EXPECT_EQ(start.displayName, "Handgun");
    EXPECT_EQ(start.tier, 1);
    ASSERT_NE(dynamic_cast<const GunStatus*>(&start), nullptr);
    // Must stop the test on a mismatch, because the next check indexes element 0.
    ASSERT_EQ(start.gridWeaponData->gridWeaponPositions.size(), 1U);
    EXPECT_EQ(start.gridWeaponData->gridWeaponPositions[0].gridPositions,
              (std::vector<platform::Vec2i>{platform::Vec2i(0, 0)}));
}

TEST_F(ShippedMasterSheets, FourGunKindsInFourTiersGrowStrongerAndDearer) {
    std::map<std::string, std::string> patternOf;
    // All tiers of a gun share one display name, so each later entry overwrites the earlier one
    // and the pattern left is that of the last entry with that name.
    for (const auto& entry : catalog) patternOf[entry.item->displayName] = entry.attackPattern;
    for (const char* name : {"Handgun", "Shotgun", "Grenade Launcher", "Rocket Launcher"}) {
        const auto tiers = ItemsNamed(name);
        ASSERT_EQ(tiers.size(), 4U) << name;
        for (std::size_t t = 1; t < tiers.size(); ++t) {
            // Compares neighbours, three pairs for four tiers. The cast to a reference throws
            // std::bad_cast if an item is not a gun, so a wrong kind fails the test too.
            const auto& lower = dynamic_cast<const GunStatus&>(*tiers[t - 1]);
            const auto& higher = dynamic_cast<const GunStatus&>(*tiers[t]);
            EXPECT_EQ(higher.ID, lower.ID + 1);
            EXPECT_EQ(higher.tier, lower.tier + 1);
            EXPECT_GT(higher.attackStatus.power, lower.attackStatus.power) << name;
            EXPECT_GT(higher.price, lower.price) << name;
            EXPECT_GT(higher.attackRange, 0.0F);
            EXPECT_GT(higher.revolverSize, 0);
        }
    }
    // Patterns are compared letter for letter with the catalogue, so a spelling changed on one
    // side only fails here.
    EXPECT_EQ(patternOf["Handgun"], "HandGun");
    EXPECT_EQ(patternOf["Shotgun"], "ShotGun");
    EXPECT_EQ(patternOf["Grenade Launcher"], "Grenede");
    EXPECT_EQ(patternOf["Rocket Launcher"], "RocketLauncher");
}

TEST_F(ShippedMasterSheets, AttachmentsEachBoostSomething) {
    std::set<std::string> names;
    for (const auto& item : data.itemStatuses) {
        const auto* attachment = dynamic_cast<const AttachmentStatus*>(item.get());
        if (attachment == nullptr) continue;
        // A set, so several attachments with the same display name count once towards the three
        // required below.
        names.insert(attachment->displayName);
        EXPECT_TRUE(attachment->gridWeaponData->isBuff);
        // Any value other than zero counts, negative ones included, and one such field is enough.
        const bool boosts = attachment->dataToGun.damage != 0 || attachment->dataToGun.revolverSize != 0 ||
                            attachment->dataToGun.range != 0 || attachment->dataToGun.reload != 0 ||
                            attachment->dataToPlayer.moveSpeed != 0;
        EXPECT_TRUE(boosts) << attachment->name;
    }
    EXPECT_GE(names.size(), 3U);
}

TEST_F(ShippedMasterSheets, StageHasFiveFloorsOfSpawnsEndingWithABoss) {
    const StageData& stage = data.stage;
    EXPECT_EQ(stage.name, "Stage1");
    ASSERT_GE(stage.floorDatas.size(), 5U);
    for (const FloorData& floor : stage.floorDatas) {
        EXPECT_FALSE(floor.fixSpawnVeriations.empty());
        EXPECT_NE(floor.stageEnvironment, nullptr);
        EXPECT_GT(floor.battleTime, 0.0F);
    }
    // A boss is recognised by a spawn that shows its HP bar; one such spawn in any block of the
    // last floor is enough.
    bool boss = false;
    for (const auto& block : stage.floorDatas.back().fixSpawnVeriations) {
        for (const auto& spawn : block.variation) boss = boss || spawn.isShowHPBar;
    }
    EXPECT_TRUE(boss);
    const auto& levels = stage.playerLevelSetting.nextLevelRequire;
    ASSERT_FALSE(levels.empty());
    // is_sorted accepts equal neighbours: 5, 5, 8 passes and 5, 4 does not.
    EXPECT_TRUE(std::is_sorted(levels.begin(), levels.end()));
}

TEST_F(ShippedMasterSheets, EnemyTemplatesTakeTheEnemySheet) {
    // Owns the templates. The definition holds only raw pointers to them, so this vector is
    // declared first and outlives it.
    std::vector<std::unique_ptr<platform::SceneObject>> templates;
    EnemyDefinition definition;
    for (const char* name : {"Chaser", "Thrower", "Charger", "Boss"}) {
        templates.push_back(platform::SceneObject::CreateDetached(name));
        templates.back()->AddComponent<kro::testing::FakeEnemyStatus>();
        definition._definedEnemyList.push_back(templates.back().get());
    }
    ResourcesData resources;
    // Hands the enemy set tables over to the definition, which the size comparison near the end
    // relies on.
    data.InstallInto(resources, definition);
    const auto imported =
        MasterDataLoader::ImportFromCSV_EnemyStatus(sheets.enemies.lines, definition, sheets.enemies.source);
    ASSERT_EQ(imported.enemies.size(), 4U);
    for (std::size_t i = 0; i < imported.enemies.size(); ++i) {
        // Import returns a separate object for an enemy with a record in the sheet, so getting the
        // template itself back means that its record is absent.
        EXPECT_NE(imported.enemies[i], templates[i].get()) << "every enemy has a status record";
        EXPECT_GT(imported.enemies[i]->GetComponent<kro::testing::FakeEnemyStatus>()->maxHP, 0);
    }
    EXPECT_EQ(definition.enemySetTables().size(), data.enemySetTables.size());
    EXPECT_GE(data.enemyTierDefinitions.size(), 4U);
}

TEST_F(ShippedMasterSheets, SixPermanentUpgradesOfEveryKindWithValuesForEveryLevel) {
    ASSERT_EQ(data.permanentUpgradeTypes.size(), 6U);
    std::set<std::string> kinds;
    for (const PermanentUpgradeType& type : data.permanentUpgradeTypes) {
        const auto& definition = type.upgradeDefinition;
        EXPECT_GE(definition.maxLevel, 1);
        // One cost for each level: a maxLevel of 3 needs exactly three.
        EXPECT_EQ(definition.requireOfNextLevel.size(), static_cast<std::size_t>(definition.maxLevel));
        EXPECT_TRUE(
            std::is_sorted(definition.requireOfNextLevel.begin(), definition.requireOfNextLevel.end()));
        const auto* attribute = type.attribute.Item();
        // Starts at maxLevel so that a kind without a list of values, such as InitTierUp, passes
        // the comparison below. The casts replace it with the real list size for the kinds that
        // have one.
        std::size_t values = static_cast<std::size_t>(definition.maxLevel);
        if (const auto* a = dynamic_cast<const PermanentUpgrades::MaxHPUp*>(attribute)) {
            values = a->additionalMaxHP.size();
        }
        if (const auto* a = dynamic_cast<const PermanentUpgrades::InitMoneyUp*>(attribute)) {
            values = a->amountOnLevel.size();
        }
        if (const auto* a = dynamic_cast<const PermanentUpgrades::BaseDamageUp*>(attribute)) {
            values = a->additionalBaseDamage.size();
        }
        if (const auto* a = dynamic_cast<const PermanentUpgrades::PlayerSpeedUp*>(attribute)) {
            values = a->additionalBaseSpeed.size();
        }
        if (const auto* a = dynamic_cast<const PermanentUpgrades::ItemSellingPriceUp*>(attribute)) {
            values = a->amountOnLevel.size();
        }
        EXPECT_GE(values, static_cast<std::size_t>(definition.maxLevel)) << type.typeName;
        // typeid of the dereferenced pointer gives the actual class, not the base. Six types with
        // six different kinds means that no kind appears twice.
        kinds.insert(typeid(*attribute).name());
        if (dynamic_cast<const PermanentUpgrades::InitTierUp*>(attribute) != nullptr) {
            // The last level may not go past the highest Handgun: with four tiers the limit is 4 -
            // 1 = 3.
            EXPECT_LE(definition.maxLevel, static_cast<int>(ItemsNamed("Handgun").size()) - 1);
        }
    }
    EXPECT_EQ(kinds.size(), 6U);
}

TEST_F(ShippedMasterSheets, LotteryOffersEveryItemAndEveryFloorHasOffers) {
    const auto rows = Tessel::Common::CSVReader::LoadCSV(data.weaponLotteryRawCSV);
    std::set<int> offered;
    const std::size_t floors = data.stage.floorDatas.size();
    std::vector<int> totalWeight(floors, 0);
    // Row 0 is the header. In a record, cell 0 is the item ID, one weight per floor follows, and
    // at least one more cell comes after them, so five floors need seven cells.
    for (std::size_t r = 1; r < rows.size(); ++r) {
        ASSERT_GE(rows[r].size(), floors + 2) << "row " << r << " must carry a weight for every floor";
        offered.insert(std::stoi(rows[r][0]));
        for (std::size_t f = 0; f < floors; ++f) {
            // An empty cell adds no weight; it has to be skipped because std::stoi throws on an
            // empty string.
            if (!rows[r][f + 1].empty()) totalWeight[f] += std::stoi(rows[r][f + 1]);
        }
    }
    // Comparing counts is enough: Build refuses a row with an unknown item ID, as a later test
    // shows, so equally many distinct IDs cover every item.
    EXPECT_EQ(offered.size(), data.itemStatuses.size());
    for (std::size_t f = 0; f < floors; ++f) EXPECT_GT(totalWeight[f], 0) << "floor " << f;
}

TEST_F(ShippedMasterSheets, RerollPricesRise) {
    // Needed because is_sorted is also true for an empty list.
    ASSERT_FALSE(data.rerollPrices.empty());
    EXPECT_TRUE(std::is_sorted(data.rerollPrices.begin(), data.rerollPrices.end()));
}

TEST_F(ShippedMasterSheets, ReferencesBetweenSheetsAreChecked) {
    // Edits a copy, so one case cannot affect the next. A successful build gives "(built)", which
    // matches none of the error fragments and is itself the expected result of the last case.
    const auto failure = [&](auto edit) {
        MasterSheets edited = sheets;
        edit(edited);
        try {
            (void)MasterDataBuilder::Build(edited, {baseItems, environments, {}, "Stage1"});
        } catch (const MasterDataError& error) {
            return std::string(error.what());
        }
        return std::string("(built)");
    };
    // Messages count the header as row 1, so lines[0] is row 2 and a line appended after n others
    // is row n + 2. With 10 lines, the new one is row 12.
    EXPECT_NE(failure([](MasterSheets& s) { s.spawnSettings.lines.push_back("1,1,0,99,1,1,FALSE"); })
                  .find("spawn_settings.csv row " + std::to_string(sheets.spawnSettings.lines.size() + 2) +
                        " cell 3 (enemySetTableID)"),
              std::string::npos);
    // Set 0 in cell 3 is accepted, so the error has to come from tier 9 in cell 4.
    EXPECT_NE(failure([](MasterSheets& s) {
                  s.spawnSettings.lines.push_back("1,1,0,0,9,1,FALSE");
              }).find("cell 4 (tier): tier 9 does not exist"),
              std::string::npos);
    EXPECT_NE(failure([](MasterSheets& s) {
                  s.enemySets.lines.push_back("9,Ghost,7,1,1");
              }).find("enemy_sets.csv row"),
              std::string::npos);
    // There is no item with ID 77; the name in the last cell plays no part in this, as the final
    // case shows.
    EXPECT_NE(failure([](MasterSheets& s) {
                  s.weaponLotteryRawCSV += "77,1,1,1,1,1,Nothing\n";
              }).find("weapon_lottery.csv row"),
              std::string::npos);
    EXPECT_NE(failure([](MasterSheets& s) {
                  s.weaponLotteryRawCSV += "0,x,1,1,1,1,Handgun\n";
              }).find("cell 1 (weight)"),
              std::string::npos);
    // Cells after the floor weights are not read as numbers, so free text there must not stop the
    // build.
    EXPECT_EQ(
        failure([](MasterSheets& s) { s.weaponLotteryRawCSV += "0,1,1,1,1,1,last cell is no weight\n"; }),
        "(built)");
}

TEST_F(ShippedMasterSheets, NumbersThatCannotBeMeantAreRefusedWithSheetRowAndCell) {
    const auto replaceRow = [](std::vector<std::string>& lines, std::size_t index, std::string line) {
        // at() throws for a missing row, so an empty sheet cannot make a case pass unnoticed.
        lines.at(index) = std::move(line);
    };
    // Each edit breaks one rule and is paired with the text its error must contain. Index 0 of a
    // lines vector is row 2 of the sheet. "1e9" is a well-formed number, so it is the range that
    // refuses it, and the message quotes the cell as written.
    const std::pair<std::function<void(MasterSheets&)>, std::string> cases[] = {
        {[](MasterSheets& s) { s.spawnSettings.lines.clear(); }, "spawn_settings.csv: no floor"},
        {[&](MasterSheets& s) { replaceRow(s.floorSettings.lines, 0, "1,1e9,1,0"); },
         "floor_settings.csv row 2 cell 1 (battleTime): \"1e9\" is outside 1 to 3600"},
        {[&](MasterSheets& s) { replaceRow(s.floorSettings.lines, 0, "1,-5,1,0"); },
         "floor_settings.csv row 2 cell 1 (battleTime)"},
        {[&](MasterSheets& s) { replaceRow(s.enemyTiers.lines, 0, "1,6,1,0,1,1,"); },
         "enemy_tiers.csv row 2 cell 3 (hpMultiplier)"},
        {[&](MasterSheets& s) { replaceRow(s.enemySets.lines, 0, "0,Chaser,0,0,1"); },
         "enemy_sets.csv row 2 cell 3 (spawnCount)"},
        {[&](MasterSheets& s) { replaceRow(s.spawnSettings.lines, 0, "1,1,-1,0,1,10,FALSE"); },
         "spawn_settings.csv row 2 cell 2 (startTime)"},
        {[](MasterSheets& s) { s.levelSetting.resize(1); }, "level_setting.csv: no level"},
        {[](MasterSheets& s) {
             // levelSetting keeps its header at index 0, unlike the lines vectors, so index 1 is
             // row 2. For the same reason, resize(1) in the case above leaves a sheet with a
             // header and no level.
             s.levelSetting.at(1) = {"1", "0"};
         },
         "level_setting.csv row 2 cell 1"},
        {[&](MasterSheets& s) { replaceRow(s.rerollPrices.lines, 0, "1,First,-10"); },
         "reroll_prices.csv row 2 cell 2 (price)"},
        {[](MasterSheets& s) { s.weaponLotteryRawCSV += "0,-1,1,1,1,1,Handgun\n"; },
         "cell 1 (weight): \"-1\" is outside 0"},
    };
    for (const auto& [edit, message] : cases) {
        MasterSheets edited = sheets;
        edit(edited);
        try {
            (void)MasterDataBuilder::Build(edited, {baseItems, environments, {}, "Stage1"});
            // Records the failure without leaving the loop, so the remaining cases still run.
            ADD_FAILURE() << "built with: " << message;
        } catch (const MasterDataError& error) {
            EXPECT_NE(std::string(error.what()).find(message), std::string::npos) << error.what();
        }
    }
}

TEST_F(ShippedMasterSheets, AFloorColumnOfTheLotteryWithOnlyZeroWeightsIsRefused) {
    MasterSheets edited = sheets;
    const auto rows = Tessel::Common::CSVReader::LoadCSV(sheets.weaponLotteryRawCSV);
    // Keeps the header line with its line break; the records are written again below.
    std::string text = sheets.weaponLotteryRawCSV.substr(0, sheets.weaponLotteryRawCSV.find('\n') + 1);
    for (std::size_t r = 1; r < rows.size(); ++r) {
        std::vector<std::string> row = rows[r];
        // Cell 0 is the item ID, so the cell index equals the floor number.
        row.at(2) = "0";  // nothing on floor 2
        std::string line;
        // The comma goes in front of each cell once the line has text, which relies on the ID in
        // cell 0 not being empty.
        for (const std::string& cell : row) line += (line.empty() ? "" : ",") + cell;
        text += line + "\n";
    }
    edited.weaponLotteryRawCSV = text;
    try {
        (void)MasterDataBuilder::Build(edited, {baseItems, environments, {}, "Stage1"});
        ADD_FAILURE() << "built a lottery with nothing on floor 2";
    } catch (const MasterDataError& error) {
        // The fault belongs to a whole column, not to one record, so the message points at row 1,
        // the header.
        EXPECT_NE(std::string(error.what()).find("weapon_lottery.csv row 1 cell 2 (weight): every weight"),
                  std::string::npos)
            << error.what();
    }
}

TEST(MasterSheets, MissingSheetIsNamed) {
    const kro::testing::TempDir empty;
    try {
        (void)MasterSheets::Read(empty.Path());
        ADD_FAILURE() << "read an empty folder";
    } catch (const MasterDataError& error) {
        // Every sheet is missing here, so this also fixes which one is reported first: the item
        // catalogue.
        EXPECT_EQ(error.sheet, "item_catalog.csv");
    }
}

}  // namespace
