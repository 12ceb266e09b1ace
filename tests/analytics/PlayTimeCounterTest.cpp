/*
 * The tests follow the play time counter from its creation after the first scene load, through its
 * wait for loaded save data, to the clock it restarts and corrects when the app loses and regains
 * focus. The engine's frames drive the waiting, and the save clock moves only when a test advances
 * it. Results are read from the save data, the stored preferences and the whole seconds reported
 * by the analytics code.
 */
#include <chrono>
#include <nlohmann/json.hpp>

#include "AnalyticsFixture.h"
#include "analytics/AnalyticsHooks.h"
#include "analytics/KVSendAnalyticsManager.h"
#include "analytics/PlayTimeCounter.h"
#include "platform/core/FrameClock.h"
#include "platform/storage/PreferencesStore.h"

namespace {

using namespace std::chrono_literals;
using kro::Common::KVSendAnalyticsManager;
using kro::Common::Singleton;
using Tessel::PlayTimeCounter;

class PlayTimeCounterTest : public kro::testing::AnalyticsFixture {
protected:
    void StartGame() {
        // The hooks go in before the first load, because that load is what creates the counter.
        kro::Common::InstallAnalyticsHooks();
        ASSERT_TRUE(engine.LoadNow("TitleScene"));
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) engine.Step(platform::FrameClock::kHeadlessDeltaTime);
    }
    // Reads the start time from the stored save text, not from memory. It returns 0 when nothing
    // has been stored.
    static std::int64_t StoredPlayStartTime() {
        const auto text = platform::PreferencesStore::Shared().GetString("GameSave");
        return text ? nlohmann::json::parse(*text)["playStartTime"].get<std::int64_t>() : 0;
    }
};

TEST_F(PlayTimeCounterTest, IsCreatedOnceOnAKeptObjectAfterTheFirstScene) {
    StartGame();
    ASSERT_NE(PlayTimeCounter::instance, nullptr);
    EXPECT_EQ(PlayTimeCounter::instance->Object().name, "PlayTimeCounter");
    EXPECT_EQ(PlayTimeCounter::instance->Object().GetScene(), &engine.Persistent());
    ASSERT_TRUE(engine.LoadNow("BattleScene"));
    // A repeated creation call must leave the existing counter as the only one, which the count
    // over the kept root objects confirms.
    PlayTimeCounter::CreateAtStart();
    int counters = 0;
    for (const auto& root : engine.Persistent().Roots())
        counters += root->GetComponent<PlayTimeCounter>() ? 1 : 0;
    EXPECT_EQ(counters, 1);
}

TEST_F(PlayTimeCounterTest, TheFirstLoadOpensTheOutboxInTheDataDirectory) {
    // This event is sent before the outbox has a file, so it has to wait. A pending count of 0
    // after the load shows that it was written out.
    KVSendAnalyticsManager::SendAnalytics_FirstPlay();
    StartGame();
    EXPECT_EQ(platform::EventOutbox::Shared().File(), dataDir.Path() / "analytics.jsonl");
    EXPECT_EQ(platform::EventOutbox::Shared().PendingCount(), 0U);
}

TEST_F(PlayTimeCounterTest, RestartsTheClockOnceTheSaveDataIsLoaded) {
    StartGame();
    Frames(3);  // no singleton yet: the counter waits
    EXPECT_EQ(Singleton::Current(), nullptr);

    Singleton& singleton = Singleton::Create();
    Frames(2);  // published but not loaded: still waiting
    EXPECT_EQ(StoredPlayStartTime(), 0);

    // A save from an earlier session carries that session's start time.
    singleton.resourceData = &resources;
    singleton.LoadSave();
    singleton.saveData.playStartTime = kro::Common::DateTime::Encode(saveClock - 3h);
    AdvanceSaveClock(5s);
    Frames(2);
    // The start time three hours back is replaced by the current clock, both in memory and in the
    // stored save.
    EXPECT_EQ(singleton.saveData.playStartTime, kro::Common::DateTime::Encode(saveClock));
    EXPECT_EQ(StoredPlayStartTime(), singleton.saveData.playStartTime);
    EXPECT_EQ(KVSendAnalyticsManager::WholePlayTimeSeconds(), 0);  // the hours between sessions never count
}

TEST_F(PlayTimeCounterTest, TimeAwayFromTheAppIsNotCountedButTimeBeforeLeavingIs) {
    StartUp();
    StartGame();
    Frames(2);
    AdvanceSaveClock(60s);
    engine.SetFocus(false);
    AdvanceSaveClock(10min);
    engine.SetFocus(true);
    AdvanceSaveClock(30s);
    // 60 seconds before leaving and 30 after returning make 90, and the 600 seconds away are left
    // out.
    EXPECT_EQ(KVSendAnalyticsManager::WholePlayTimeSeconds(), 90);
}

TEST_F(PlayTimeCounterTest, FocusChangesBeforeTheSaveDataExistsChangeNothing) {
    StartGame();
    Frames(1);
    // With no singleton, a focus change must neither create one nor write a save.
    engine.SetFocus(false);
    engine.SetFocus(true);
    EXPECT_EQ(Singleton::Current(), nullptr);
    EXPECT_FALSE(platform::PreferencesStore::Shared().HasKey("GameSave"));
}

}  // namespace
