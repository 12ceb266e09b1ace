/*
 * Checks that repairing a save puts values back in range, gives one note for each value it mends
 * and leaves a good record alone. Each test builds a SaveData by hand or from a JSON text and
 * passes it with a small set of master tables to SanitiseSaveData, which changes the record in
 * place and returns the notes. Limits for floors, stages, items and upgrade levels come from those
 * tables, and a null pointer in their place turns these checks off.
 */
#include <gtest/gtest.h>

#include <climits>

#include "data/master/ResourcesData.h"
#include "data/save/DateTime.h"
#include "data/save/SaveDocument.h"
#include "data/save/SaveSanitiser.h"

namespace {

using kro::Common::ResourcesData;
using kro::Common::SanitiseSaveData;
using kro::Common::SaveData;
using kro::Common::SaveDocument;
using kro::Common::TutorialState;

// One stage of three floors, items 0 and 1, one upgrade of five levels.
ResourcesData SmallMasterData() {
    // The tables are small so that the largest good values are easy to work out: floor index 2,
    // stage 0, item 1 and upgrade level 5.
    ResourcesData resources;
    resources._stageDatas.resize(1);
    resources._stageDatas[0].floorDatas.resize(3);
    for (int id : {0, 1}) {
        auto item = std::make_shared<kro::Common::GunStatus>();
        item->ID = id;
        resources._itemStatuses.push_back(item);
    }
    resources._permanentUpgradeTypes.resize(1);
    resources._permanentUpgradeTypes[0].typeName = "MaxHP";
    resources._permanentUpgradeTypes[0].upgradeDefinition.maxLevel = 5;
    return resources;
}

TEST(SaveSanitiser, AGoodRecordIsLeftAsItIs) {
    const ResourcesData resources = SmallMasterData();
    SaveData save;
    // Date-times are encoded with their kind in the top bits, so a stored one is often negative.
    save.playStartTime = kro::Common::DateTime::Encode(kro::Common::DateTime::Now());
    save.firstPlayDate = save.playStartTime;
    // Guards the premise of the test: if the encoded time were not negative, the test would not
    // show that a negative time passes the repair.
    ASSERT_LT(save.playStartTime, 0);
    save.gem = 40;
    // Floor 2 is the last of three and level 5 is the maximum, so a bound that is off by one would
    // change this record.
    save.mainGame.currentFloor = 2;
    save.mainGame.stockWeaponDatas.push_back({1, 0, {0, 0, 0}});
    save.permanentUpgrades.Add("MaxHP", 5);
    // Comparing the written text before and after covers what the writer puts out without naming
    // each member.
    const std::string before = SaveDocument::Write(save);
    EXPECT_TRUE(SanitiseSaveData(save, &resources).empty());
    EXPECT_EQ(SaveDocument::Write(save), before);
}

TEST(SaveSanitiser, MendsEachValueOutOfRangeAndNamesIt) {
    // The note must contain the text in member. The read function returns the mended value as an
    // int, so that enums and list contents fit the same table.
    struct Case {
        const char* document;
        const char* member;
        int (*read)(const SaveData&);
        int expected;
    };
    // Each document spoils one value only, because the loop expects exactly one note. Level 99 of
    // an upgrade becomes 5 and -1 becomes 0; the floor 2147483647 becomes 2, the last index; an
    // unknown temporary weapon becomes -1.
    const Case cases[] = {
        {R"({"gem":-5})", "\"gem\"", [](const SaveData& s) { return s.gem; }, 0},
        {R"({"mainGame":{"money":-1}})", "mainGame.money", [](const SaveData& s) { return s.mainGame.money; },
         0},
        {R"({"mainGame":{"hp":-30}})", "mainGame.hp", [](const SaveData& s) { return s.mainGame.hp; }, 0},
        {R"({"mainGame":{"level":0}})", "mainGame.level", [](const SaveData& s) { return s.mainGame.level; },
         1},
        {R"({"mainGame":{"resultData":{"enemyDefeated":-2}}})", "resultData.enemyDefeated",
         [](const SaveData& s) { return s.mainGame.resultData.enemyDefeated; }, 0},
        {R"({"stageCountInfos":{"elementList":[{"key":"S","value":{"clearCount":-1}}]}})", "S.clearCount",
         [](const SaveData& s) { return s.stageCountInfos.GetElement(std::string("S"))->value.clearCount; },
         0},
        {R"({"tutorialState":99})", "tutorialState",
         [](const SaveData& s) { return static_cast<int>(s.tutorialState); },
         static_cast<int>(TutorialState::Finish)},
        {R"({"tutorialState":-1})", "tutorialState",
         [](const SaveData& s) { return static_cast<int>(s.tutorialState); },
         static_cast<int>(TutorialState::Unlock)},
        {R"({"permanentUpgrades":{"elementList":[{"key":"MaxHP","value":99}]}})", "MaxHP",
         [](const SaveData& s) { return s.permanentUpgrades.GetElement(std::string("MaxHP"))->value; }, 5},
        {R"({"permanentUpgrades":{"elementList":[{"key":"MaxHP","value":-1}]}})", "MaxHP",
         [](const SaveData& s) { return s.permanentUpgrades.GetElement(std::string("MaxHP"))->value; }, 0},
        {R"({"mainGame":{"currentFloor":2147483647}})", "currentFloor",
         [](const SaveData& s) { return s.mainGame.currentFloor; }, 2},
        {R"({"mainGame":{"nowPlayingStageID":4}})", "nowPlayingStageID",
         [](const SaveData& s) { return s.mainGame.nowPlayingStageID; }, 0},
        {R"({"mainGame":{"temporaryWeapon":9999}})", "temporaryWeapon",
         [](const SaveData& s) { return s.mainGame.temporaryWeapon; }, -1},
        {R"({"mainGame":{"stockWeaponDatas":[{"weaponID":1},{"weaponID":9999},{"weaponID":0}]}})",
         "stockWeaponDatas[1]",
         [](const SaveData& s) {
             // Packs the length of the list and the ID of its last weapon into one number. Once
             // 9999 is dropped, two entries remain and the last has ID 0, which gives 2 * 10 + 0 =
             // 20.
             return static_cast<int>(s.mainGame.stockWeaponDatas.size() * 10) +
                    s.mainGame.stockWeaponDatas.back().weaponID;
         },
         20},
    };
    const ResourcesData resources = SmallMasterData();
    for (const Case& c : cases) {
        // Members that the document leaves out must load with values that need no mending, or
        // there would be more than one note.
        SaveData save = SaveDocument::Read(c.document);
        const std::vector<std::string> notes = SanitiseSaveData(save, &resources);
        EXPECT_EQ(c.read(save), c.expected) << c.document;
        // This has to be an ASSERT, since the next line reads notes[0].
        ASSERT_EQ(notes.size(), 1U) << c.document;
        EXPECT_NE(notes[0].find(c.member), std::string::npos) << notes[0];
        // A second run must find nothing left to mend, so the replacement values themselves have
        // to be in range.
        EXPECT_TRUE(SanitiseSaveData(save, &resources).empty()) << "mended once for good: " << c.document;
    }
}

TEST(SaveSanitiser, WithoutMasterDataOnlyTheFixedRangesApply) {
    SaveData save = SaveDocument::Read(
        R"({"gem":-1,"mainGame":{"currentFloor":2147483647,"temporaryWeapon":9999,"stockWeaponDatas":[{"weaponID":9999}]}})");
    // The gem count is the only one of the four odd values whose limit does not depend on the
    // tables, so there is one note, and the floor and the stock entry stay as they were.
    EXPECT_EQ(SanitiseSaveData(save, nullptr).size(), 1U);
    EXPECT_EQ(save.gem, 0);
    EXPECT_EQ(save.mainGame.currentFloor, INT_MAX);
    EXPECT_EQ(save.mainGame.stockWeaponDatas.size(), 1U);
}

}  // namespace
