/*
 * Follows the one save record of the process between memory and the preferences store. The fixture
 * supplies the instance, a store in a temporary directory, the master data and a fixed clock, so
 * times and stored texts can be compared exactly. LoadSave replaces the record in memory, Save
 * writes it under GameSave, and a write that failed stays pending until FlushUnsaved succeeds. The
 * later tests cover bad stored data, play time and the matching of upgrade levels to the upgrade
 * table.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <fstream>
#include <stdexcept>

#include "data/save/SaveDocument.h"
#include "data/upgrades/EntryUpgrades.h"
#include "platform/core/Log.h"
#include "tests/data/SingletonFixture.h"

namespace {

using kro::Common::DateTime;
using kro::Common::PermanentUpgradeType;
using kro::Common::SaveData;
using kro::Common::SaveDocument;
using kro::Common::Singleton;
using kro::Common::TutorialState;

using SingletonSave = kro::testing::SingletonFixture;

// Code that may run before the start-up asks Current(); Get() before it is a programming error.
TEST_F(SingletonSave, TheInstanceIsReachedThroughOneDoorFromCreateToReset) {
    EXPECT_EQ(Singleton::Current(), singleton);
    EXPECT_EQ(&Singleton::Get(), singleton);
    EXPECT_EQ(&Singleton::Create(), singleton) << "created once per process";
    Singleton::ResetForTesting();
    EXPECT_EQ(Singleton::Current(), nullptr);
    EXPECT_THROW((void)Singleton::Get(), std::logic_error);
}

TEST_F(SingletonSave, FreshInstallLoadsDefaultRecordAndStartsThePlayClockOnce) {
    singleton->saveData.gem = 99;  // replaced by the load
    singleton->LoadSave();
    // A reference, so the checks after Initialized see the record as it is then and not a copy
    // from before.
    const SaveData& save = singleton->saveData;
    EXPECT_EQ(save.gem, 0);
    EXPECT_EQ(save.mainGame.level, 1);
    EXPECT_EQ(save.mainGame.temporaryWeapon, -1);
    EXPECT_EQ(save.tutorialState, TutorialState::Unlock);
    EXPECT_EQ(save.stageCountInfos.Count(), 0);
    EXPECT_TRUE(save.mainGame.stockWeaponDatas.empty());
    EXPECT_FALSE(Store().HasKey("GameSave"));  // loading writes nothing

    singleton->Initialized();
    EXPECT_EQ(save.playStartTime, DateTime::Encode(Seconds(1'700'000'000)));
    // The clock moves on by 500 seconds, so a second Initialized that set the start again would be
    // noticed.
    DateTime::SetNowForTesting(Seconds(1'700'000'500));
    singleton->Initialized();
    EXPECT_EQ(save.playStartTime, DateTime::Encode(Seconds(1'700'000'000)));
}

TEST_F(SingletonSave, SaveWritesTheDocumentThatLoadReadsBack) {
    singleton->saveData.gem = 12;
    singleton->saveData.mainGame.stockWeaponDatas.push_back({3, 1, platform::Vec3i(1, 0, 0)});
    ASSERT_TRUE(singleton->Save());
    EXPECT_EQ(Store().GetString("GameSave"), SaveDocument::Write(singleton->saveData));
    // The record is emptied first; the 12 gems can then come only from the store.
    singleton->saveData = SaveData();
    singleton->LoadSave();
    EXPECT_EQ(singleton->saveData.gem, 12);
    EXPECT_EQ(singleton->saveData.mainGame.stockWeaponDatas.at(0).weaponID, 3);
}

TEST_F(SingletonSave, UnreadableDocumentIsKeptAsideAndReplacedByDefaults) {
    const std::string deep = "{\"x\":" + std::string(100000, '[') + std::string(100000, ']') + "}";
    // Four ways to be unreadable: cut off, a number beyond a double, nested too deep, and a wrong
    // type. They share one outcome: defaults in memory, one error line and a copy under
    // GameSave.corrupt that replaces the copy of the round before.
    for (const std::string& stored :
         {std::string("{\"gem\":12,\"mainGame\":{"), std::string("{\"gem\":1e999}"), deep,
          std::string("{\"gem\":\"twelve\"}")}) {
        Store().SetString("GameSave", stored);
        singleton->saveData.gem = 50;
        platform::LogCapture log;
        singleton->LoadSave();
        EXPECT_EQ(singleton->saveData.gem, 0) << stored.substr(0, 20);
        EXPECT_EQ(singleton->saveData.mainGame.level, 1);
        EXPECT_EQ(log.ErrorCount(), 1);
        EXPECT_EQ(log.Lines().size(), 1U);
        EXPECT_TRUE(log.Contains("GameSave.corrupt"));
        EXPECT_EQ(Store().GetString("GameSave.corrupt"), stored);
        EXPECT_EQ(Store().GetString("GameSave"), stored);  // nothing overwrote it yet
    }
    // This save overwrites GameSave with the default record, but the copy kept aside must survive
    // it. It holds the last text of the loop.
    singleton->Save();
    EXPECT_EQ(Store().GetString("GameSave.corrupt"), "{\"gem\":\"twelve\"}");
}

// The document as a whole is readable, so no copy is kept aside. Gem goes from -7 to 0 and level
// from -3 to 1, with one error line each, and money stays at 25.
TEST_F(SingletonSave, OneValueOutOfRangeIsMendedWithALogLineAndTheRestKept) {
    Store().SetString("GameSave", R"({"gem":-7,"mainGame":{"money":25,"level":-3}})");
    platform::LogCapture log;
    singleton->LoadSave();
    EXPECT_EQ(singleton->saveData.gem, 0);
    EXPECT_EQ(singleton->saveData.mainGame.level, 1);
    EXPECT_EQ(singleton->saveData.mainGame.money, 25);
    EXPECT_EQ(log.ErrorCount(), 2);
    EXPECT_FALSE(Store().HasKey("GameSave.corrupt"));
}

TEST_F(SingletonSave, ASaveTheLockedStoreRefusedIsWrittenAtTheNextChance) {
    ASSERT_TRUE(singleton->Save());
    singleton->saveData.gem = 21;
    sqlite3* other = nullptr;
    sqlite3_open((dir.Path() / "prefs.sqlite3").string().c_str(), &other);
    // SQLite allows one writer at a time. This second connection takes the write lock and holds
    // it, so the writes of the store are refused until the rollback.
    sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
    {
        platform::LogCapture log;
        EXPECT_FALSE(singleton->Save());
        // A flush that fails counts as another failed save, hence two error lines and a count of
        // 2, and the record stays pending.
        EXPECT_FALSE(singleton->FlushUnsaved());
        EXPECT_EQ(log.ErrorCount(), 2) << "one line for every save that was not written";
    }
    EXPECT_TRUE(singleton->HasUnsavedRecord());
    EXPECT_EQ(singleton->FailedSaveCount(), 2);
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);

    EXPECT_TRUE(singleton->FlushUnsaved());
    EXPECT_FALSE(singleton->HasUnsavedRecord());
    // The first save was made before gem was set to 21, so this value shows that the flush wrote
    // the current record.
    EXPECT_EQ(SaveDocument::Read(*Store().GetString("GameSave")).gem, 21);
}

TEST_F(SingletonSave, StoreThatCannotBeOpenedStillEndsWithADefaultRecord) {
    {
        // The inner block closes the stream, so the bytes are in the file before the store opens
        // it.
        std::ofstream notADatabase(dir.Path() / "prefs.sqlite3", std::ios::binary);
        notADatabase << std::string(4096, 'x');
    }
    // Dropping the shared connection forces the next access to open the file again and meet the
    // unusable content.
    platform::PreferencesStore::CloseShared();
    platform::LogCapture log;
    singleton->saveData.gem = 5;
    singleton->LoadSave();
    EXPECT_EQ(singleton->saveData.gem, 0);
    EXPECT_EQ(log.ErrorCount(), 1);
    EXPECT_FALSE(singleton->Save());
    EXPECT_EQ(log.ErrorCount(), 2);
}

TEST_F(SingletonSave, WholePlayTimeCountsSinceTheIntervalStartAndSaves) {
    singleton->Initialized();
    DateTime::SetNowForTesting(Seconds(1'700'000'001));
    // The factor is a float widened to double and differs slightly from 0.001. The expected value
    // repeats that product, because a plain 1.0 would be too far off for this comparison.
    EXPECT_DOUBLE_EQ(singleton->saveData.wholePlayTime(), 1000.0 * static_cast<double>(0.001F));
    const SaveData stored = SaveDocument::Read(*Store().GetString("GameSave"));
    EXPECT_EQ(stored.playStartTime, DateTime::Encode(Seconds(1'700'000'001)));

    DateTime::SetNowForTesting(Seconds(1'700'000'002.5));
    // The total goes on growing although the call before moved playStartTime: 1000 ms from then
    // plus 1500 ms since make 2500.
    EXPECT_DOUBLE_EQ(singleton->saveData.wholePlayTime(), 2500.0 * static_cast<double>(0.001F));
    EXPECT_EQ(singleton->saveData.playStartTime, DateTime::Encode(Seconds(1'700'000'002.5)));
}

TEST_F(SingletonSave, WholePlayTimeCountsNothingForAnUnsetOrLaterStart) {
    EXPECT_EQ(singleton->saveData.wholePlayTime(), 0.0);                           // playStartTime was 0
    // The start lies 100 seconds after the fixed clock. A negative span must count as zero and not
    // reduce the total.
    singleton->saveData.playStartTime = DateTime::Encode(Seconds(1'700'000'100));  // clock turned back since
    EXPECT_EQ(singleton->saveData.wholePlayTime(), 0.0);
}

// The entries share one attribute kind, so the test below can tell them apart by name alone.
PermanentUpgradeType Type(const std::string& name) {
    PermanentUpgradeType type;
    type.typeName = name;
    type.attribute.Emplace<kro::Common::PermanentUpgrades::InitMoneyUp>();
    return type;
}

// The saved levels are InitMoney 3, Removed 2 and MaxHP 1. Names absent from the table are
// dropped, the others keep their saved order and level, and New is appended at level 0. The order
// of the table itself does not rearrange the saved entries.
TEST_F(SingletonSave, PermanentUpgradeLevelsFollowTheUpgradeTable) {
    resources._permanentUpgradeTypes = {Type("MaxHP"), Type("InitMoney"), Type("New")};
    auto& levels = singleton->saveData.permanentUpgrades;
    levels.Add("InitMoney", 3);
    levels.Add("Removed", 2);
    levels.Add("MaxHP", 1);
    SaveData::SetupPermanentUpgradeSaveData(singleton->saveData);
    ASSERT_EQ(levels.Count(), 3);
    EXPECT_EQ(levels.GetFromIndex(0)->key, "InitMoney");
    EXPECT_EQ(levels.GetFromIndex(0)->value, 3);
    EXPECT_EQ(levels.GetFromIndex(1)->key, "MaxHP");
    EXPECT_EQ(levels.GetFromIndex(2)->key, "New");
    EXPECT_EQ(levels.GetFromIndex(2)->value, 0);
    // The setup also saves, so the stored document already has the three entries without a call to
    // Save here.
    EXPECT_EQ(SaveDocument::Read(*Store().GetString("GameSave")).permanentUpgrades.Count(), 3);
}

}  // namespace
