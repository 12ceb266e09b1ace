/*
 * Drives the process-wide analytics service and reads back what it recorded through the fixture's
 * Events(), which exposes the shared outbox. Timers take their time from the replaced service
 * clock, so adding to `now` stands in for waiting. Because the service outlives each test,
 * isolation rests on the fixture's Clean() before and after every case. The remote config cases
 * write a JSON file into a temporary folder and hand its path to Initialize.
 */
#include <fstream>

#include "ServiceFixture.h"
#include "platform/core/Log.h"
#include "support/TempDir.h"

namespace {

using platform::AdAction;
using platform::AdType;
using platform::AnalyticsService;

class AnalyticsServiceTest : public kro::testing::ServiceFixture {
protected:
    AnalyticsService& sdk = AnalyticsService::Shared();
    kro::testing::TempDir dir;
};

TEST_F(AnalyticsServiceTest, RecordsDesignEventsWithAndWithoutValue) {
    sdk.DesignEvent("TutorialCompleted:Move");
    sdk.DesignEvent("PermanentUpgrades:Damage:1", 42);
    ASSERT_EQ(Events().size(), 2U);
    EXPECT_EQ(Events()[0].kind, "design");
    EXPECT_EQ(Events()[0].id, "TutorialCompleted:Move");
    EXPECT_FALSE(Events()[0].value.has_value());
    EXPECT_EQ(Events()[1].value, 42.0);
}

TEST_F(AnalyticsServiceTest, RefusesADesignEventWithoutId) {
    platform::LogCapture log;
    sdk.DesignEvent("");
    sdk.DesignEvent("", 1.0);
    EXPECT_TRUE(Events().empty());
    // Both overloads refuse an empty id and log one error each, so two calls give two.
    EXPECT_EQ(log.ErrorCount(), 2);
}

TEST_F(AnalyticsServiceTest, RecordsAdEventsWithActionTypeNetworkAndPlacement) {
    sdk.AdEvent(AdAction::FailedShow, AdType::RewardedVideo, "adnet", "revive");
    sdk.ImpressionEvent({"adnet", "shop", "banner", 0.0125, "USD"});
    ASSERT_EQ(Events().size(), 2U);
    EXPECT_EQ(Events()[0].kind, "ad");
    EXPECT_EQ(Events()[0].id, "revive");
    EXPECT_EQ(Events()[0].fields["action"], "failed_show");
    EXPECT_EQ(Events()[0].fields["adType"], "rewarded_video");
    EXPECT_EQ(Events()[0].fields["network"], "adnet");
    EXPECT_EQ(Events()[1].kind, "impression");
    EXPECT_EQ(Events()[1].value, 0.0125);
}

// The revive timer runs 3 s, is paused for 100 s, then runs 2 s more, so stopping it returns 3 + 2
// = 5.
TEST_F(AnalyticsServiceTest, TimersLeavePausedStretchesOut) {
    sdk.StartTimer("revive");
    now += 3;
    sdk.PauseTimer("revive");
    now += 100;
    EXPECT_DOUBLE_EQ(*sdk.TimerSeconds("revive"), 3);
    sdk.ResumeTimer("revive");
    sdk.ResumeTimer("revive");  // a second resume does not move the start
    now += 2;
    EXPECT_DOUBLE_EQ(*sdk.StopTimer("revive"), 5);
    // Stopping removes the timer, so a later reading is an empty optional, just as for a name that
    // was never started.
    EXPECT_FALSE(sdk.TimerSeconds("revive").has_value());
    EXPECT_FALSE(sdk.StopTimer("never-started").has_value());
}

TEST_F(AnalyticsServiceTest, RestartingATimerCountsFromZero) {
    sdk.StartTimer("t");
    now += 4;
    sdk.StartTimer("t");
    now += 1;
    EXPECT_DOUBLE_EQ(*sdk.TimerSeconds("t"), 1);
}

TEST_F(AnalyticsServiceTest, RemoteConfigFallsBackToDefaultsUntilValuesArrive) {
    EXPECT_FALSE(sdk.IsRemoteConfigReady());
    EXPECT_EQ(sdk.RemoteConfigValue("ad_interval", "60"), "60");
    // The temporary stream is destroyed at the end of this statement, which flushes and closes the
    // file before Initialize reads it.
    std::ofstream(dir.Path() / "remote.json") << R"({"ad_interval":"45.5","flags":3})";
    sdk.Initialize({"game", "secret"}, dir.Path() / "remote.json");
    EXPECT_TRUE(sdk.IsRemoteConfigReady());
    EXPECT_EQ(sdk.RemoteConfigValue("ad_interval", "60"), "45.5");
    // The file holds the number 3, yet values are handed out as text.
    EXPECT_EQ(sdk.RemoteConfigValue("flags"), "3");
    EXPECT_EQ(sdk.RemoteConfigValue("missing", "x"), "x");
}

TEST_F(AnalyticsServiceTest, RemoteConfigStaysUnreadyForAMissingOrBrokenFile) {
    platform::LogCapture log;
    sdk.Initialize({"game", "secret"}, dir.Path() / "absent.json");
    EXPECT_FALSE(sdk.IsRemoteConfigReady());
    EXPECT_EQ(log.ErrorCount(), 0);

    // Initialize takes effect only once, so without this reset the second file would not be read.
    sdk.ResetForTests();
    // This parses as JSON but is an array. That logs an error, while an absent file is accepted
    // silently.
    std::ofstream(dir.Path() / "broken.json") << R"(["not", "an object"])";
    sdk.Initialize({"game", "secret"}, dir.Path() / "broken.json");
    EXPECT_FALSE(sdk.IsRemoteConfigReady());
    EXPECT_EQ(log.ErrorCount(), 1);
}

TEST_F(AnalyticsServiceTest, InitialisesOnceAndKeepsTheFirstKeys) {
    sdk.Initialize({"first-game-key", "first-secret"});
    sdk.Initialize({"second-game-key", "second-secret"});
    EXPECT_TRUE(sdk.IsInitialized());
    EXPECT_EQ(sdk.Keys().gameKey, "first-game-key");
}

}  // namespace
