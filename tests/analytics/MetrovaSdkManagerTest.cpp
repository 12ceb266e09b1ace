/*
 * The tests exercise the analytics manager as a thin layer over the shared analytics service: they
 * call it, then inspect the service's state, the outbox or the captured log. Design and ad events
 * are checked by id, value and fields, and initialisation by the keys the service ends up with.
 * Keys and the ad network name come from platform settings, so the tests set them before the call
 * that uses them. Reward timers run on the fixture's own clock, advanced through its now member.
 */
#include <functional>
#include <string>

#include "AnalyticsFixture.h"
#include "analytics/MetrovaSdkManager.h"
#include "platform/core/Log.h"

namespace {

using platform::AnalyticsService;
using Tessel::Ads::MetrovaSdkManager;

class MetrovaSdkManagerTest : public kro::testing::AnalyticsFixture {
protected:
    MetrovaSdkManager& Sdk() { return MetrovaSdkManager::Instance(); }
};

TEST_F(MetrovaSdkManagerTest, InstanceLivesOnOneKeptObject) {
    ASSERT_TRUE(engine.LoadNow("TitleScene"));
    MetrovaSdkManager& first = MetrovaSdkManager::Instance();
    ASSERT_TRUE(engine.LoadNow("BattleScene"));
    // A second scene has been loaded in between, so the same address shows that the manager's
    // object is not destroyed with the scene it was created in.
    EXPECT_EQ(&MetrovaSdkManager::Instance(), &first);
    EXPECT_EQ(first.Object().name, "Tessel::Ads::MetrovaSdkManager");
    EXPECT_EQ(first.Object().GetScene(), &engine.Persistent());
}

TEST_F(MetrovaSdkManagerTest, JoinsIdPartsWithColonsAndPassesValues) {
    // The table goes from five id parts down to one, each without a value, with an int and with a
    // float. 16777217 is 2^24 + 1, which a float cannot hold, so that case fails if an int is
    // passed through float on its way to double. The float inputs are exact in binary, which
    // allows comparing them with ==.
    const struct {
        std::function<void(MetrovaSdkManager&)> send;
        const char* id;
        std::optional<double> value;
    } cases[] = {
        {[](auto& s) { s.SendDesignEvents("a", "b", "c", "d", "e"); }, "a:b:c:d:e", std::nullopt},
        {[](auto& s) { s.SendDesignEvents("a", "b", "c", "d", "e", 7); }, "a:b:c:d:e", 7},
        {[](auto& s) { s.SendDesignEvents("a", "b", "c", "d", "e", 0.25F); }, "a:b:c:d:e", 0.25},
        {[](auto& s) { s.SendDesignEvents("a", "b", "c", "d"); }, "a:b:c:d", std::nullopt},
        {[](auto& s) { s.SendDesignEvents("a", "b", "c", "d", -3); }, "a:b:c:d", -3},
        {[](auto& s) { s.SendDesignEvents("a", "b", "c", "d", 1.5F); }, "a:b:c:d", 1.5},
        {[](auto& s) { s.SendDesignEvents("a", "b", "c"); }, "a:b:c", std::nullopt},
        {[](auto& s) { s.SendDesignEvents("a", "b", "c", 0); }, "a:b:c", 0},
        {[](auto& s) { s.SendDesignEvents("a", "b", "c", 2.5F); }, "a:b:c", 2.5},
        {[](auto& s) { s.SendDesignEvents("a", "b"); }, "a:b", std::nullopt},
        {[](auto& s) { s.SendDesignEvents("a", "b", 16777217); }, "a:b", 16777217},
        {[](auto& s) { s.SendDesignEvents("a", "b", 0.5F); }, "a:b", 0.5},
        {[](auto& s) { s.SendDesignEvents("FirstPlay"); }, "FirstPlay", std::nullopt},
        {[](auto& s) { s.SendDesignEvents("name", 4); }, "name", 4},
        {[](auto& s) { s.SendDesignEvents("name", 4.75F); }, "name", 4.75},
    };
    for (const auto& c : cases) {
        // Emptying the outbox for each case makes index 0 the event just sent.
        platform::EventOutbox::Shared().ResetForTests();
        c.send(Sdk());
        ASSERT_EQ(Events().size(), 1U) << c.id;
        EXPECT_EQ(Events()[0].id, c.id);
        EXPECT_EQ(Events()[0].value, c.value) << c.id;
    }
}

TEST_F(MetrovaSdkManagerTest, InitNeedsTheSdkObjectInTheScene) {
    // The scene callback reads this flag while the scene loads, so it has to be cleared before
    // LoadNow.
    withServiceObject = false;
    ASSERT_TRUE(engine.LoadNow("TitleScene"));
    platform::LogCapture log;
    Sdk().Init();
    EXPECT_FALSE(AnalyticsService::Shared().IsInitialized());
    // Without the object Init logs a single error that names it, and the service stays
    // uninitialised.
    EXPECT_EQ(log.ErrorCount(), 1);
    EXPECT_TRUE(log.Contains("\"AnalyticsService\" is missing"));
}

TEST_F(MetrovaSdkManagerTest, InitTakesTheKeysFromTheSettingsAndLogsThemMasked) {
    // Both keys are stored before Init, which hands them to the service unchanged while the log
    // gets a shortened form.
    platform::Settings::Set("analytics.gameKey", "GAMEKEY-0123456789abcdef");
    platform::Settings::Set("analytics.secretKey", "SECRET-fedcba9876543210");
    ASSERT_TRUE(engine.LoadNow("TitleScene"));
    platform::LogCapture log;
    Sdk().Init();
    ASSERT_TRUE(AnalyticsService::Shared().IsInitialized());
    EXPECT_EQ(AnalyticsService::Shared().Keys().gameKey, "GAMEKEY-0123456789abcdef");
    EXPECT_EQ(AnalyticsService::Shared().Keys().secretKey, "SECRET-fedcba9876543210");
    EXPECT_EQ(log.ErrorCount(), 0);
    // The mask keeps the last four characters of the game key, here cdef.
    EXPECT_TRUE(log.Contains("****cdef"));
    // Each captured line is searched for the start of both keys, so a key logged in full by some
    // other message during Init would fail here too.
    for (const auto& line : log.Lines()) {
        EXPECT_EQ(line.text.find("GAMEKEY-0123"), std::string::npos) << line.text;
        EXPECT_EQ(line.text.find("SECRET-"), std::string::npos) << line.text;
    }
}

TEST_F(MetrovaSdkManagerTest, InterstitialIntervalComesFromTheRemoteValueOrDefaultsTo60) {
    EXPECT_FLOAT_EQ(Sdk().GetInterstitialInterval(), 60.0F);  // configuration not ready
    // Text with spaces around the number still parses, and the log repeats it as received. An
    // empty or absent value falls back to 60 without logging, whereas text that is no number falls
    // back to 60 with a message. A null logged field means that no line at all is expected.
    const struct {
        std::map<std::string, std::string, std::less<>> remote;
        float expected;
        const char* logged;
    } cases[] = {
        {{{"ad_interval", "45.5"}}, 45.5F, "Interval Get Success :45.5"},
        {{{"ad_interval", " 90 "}}, 90.0F, "Interval Get Success : 90 "},
        {{{"ad_interval", ""}}, 60.0F, nullptr},
        {{{"other", "12"}}, 60.0F, nullptr},
        {{{"ad_interval", "soon"}}, 60.0F, "is not a decimal number"},
    };
    for (const auto& c : cases) {
        AnalyticsService::Shared().ApplyRemoteConfig(c.remote);
        // Capturing starts after the configuration is applied, so only what the getter logs is
        // examined.
        platform::LogCapture log;
        EXPECT_FLOAT_EQ(Sdk().GetInterstitialInterval(), c.expected) << c.expected;
        if (c.logged == nullptr) {
            EXPECT_TRUE(log.Lines().empty());
        } else {
            EXPECT_TRUE(log.Contains(c.logged)) << c.logged;
        }
    }
}

TEST_F(MetrovaSdkManagerTest, AdEventsCarryActionTypeNetworkAndPlacement) {
    using Send = void (MetrovaSdkManager::*)(std::string_view);
    // Member function pointers let one loop call all the senders, each with the same placement. A
    // loaded banner counts as shown and a failed load as a failed show, so these share action
    // names with the real show events.
    const struct {
        Send send;
        const char* action;
        const char* adType;
    } cases[] = {
        {&MetrovaSdkManager::SendShowRewardSuccessEvent, "show", "rewarded_video"},
        {&MetrovaSdkManager::SendShowRewardFailEvent, "failed_show", "rewarded_video"},
        {&MetrovaSdkManager::SendShowInterstitialNewAdsCompleteEvent, "show", "interstitial"},
        {&MetrovaSdkManager::SendShowInterstitialNewAdsFailureEvent, "failed_show", "interstitial"},
        {&MetrovaSdkManager::SendShowBannerNewAdsFailureEvent, "failed_show", "banner"},
        {&MetrovaSdkManager::SendLoadedBannerNewAdsEvent, "show", "banner"},
        {&MetrovaSdkManager::SendLoadFailedBannerNewAdsEvent, "failed_show", "banner"},
        {&MetrovaSdkManager::SendClickedBannerNewAdsEvent, "clicked", "banner"},
    };
    // The events are sent in table order, so event i belongs to case i below.
    for (const auto& c : cases) (Sdk().*c.send)("shop");
    ASSERT_EQ(Events().size(), std::size(cases));
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        EXPECT_EQ(Events()[i].kind, "ad");
        EXPECT_EQ(Events()[i].id, "shop");
        EXPECT_EQ(Events()[i].fields["action"], cases[i].action) << i;
        EXPECT_EQ(Events()[i].fields["adType"], cases[i].adType) << i;
        // This is the network name used when no setting replaces it.
        EXPECT_EQ(Events()[i].fields["network"], "kroads") << i;
    }
}

TEST_F(MetrovaSdkManagerTest, AdNetworkNameIsASetting) {
    platform::Settings::Set("ads.networkName", "othernet");
    Sdk().SendClickedBannerNewAdsEvent("title");
    ASSERT_EQ(Events().size(), 1U);
    EXPECT_EQ(Events()[0].fields["network"], "othernet");
}

TEST_F(MetrovaSdkManagerTest, RewardTimerStartsWithTheShowAndPausesByPlacement) {
    auto& sdk = AnalyticsService::Shared();
    // No timer is started explicitly: reporting the reward show starts the one for its placement.
    Sdk().SendShowRewardSuccessEvent("revive");
    now += 2;
    Sdk().PauceRewardTimer("revive", true);
    // These 50 seconds pass while the timer is paused and must not count.
    now += 50;
    Sdk().PauceRewardTimer("", false);  // ignored
    // An empty placement resumes nothing, so the timer still stands at the 2 seconds from before
    // the pause.
    EXPECT_DOUBLE_EQ(*sdk.TimerSeconds("revive"), 2);
    Sdk().PauceRewardTimer("revive", false);
    now += 1;
    // After the real resume one more second runs, giving 2 + 1 = 3.
    EXPECT_DOUBLE_EQ(*sdk.TimerSeconds("revive"), 3);
    Sdk().StartRewardTimer("revive");
    // Starting a timer that already runs sets it back to zero.
    EXPECT_DOUBLE_EQ(*sdk.TimerSeconds("revive"), 0);
}

TEST_F(MetrovaSdkManagerTest, ImpressionRevenueReachesTheService) {
    // The revenue figure becomes the event's value.
    Sdk().SendAdImpressionRevenue({"kroads", "shop", "banner", 0.002, "USD"});
    ASSERT_EQ(Events().size(), 1U);
    EXPECT_EQ(Events()[0].kind, "impression");
    EXPECT_EQ(Events()[0].value, 0.002);
}

}  // namespace
