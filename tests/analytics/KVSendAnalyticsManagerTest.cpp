/*
 * The tests call the static senders of game events and compare what lands in the shared outbox:
 * the colon-joined id, the optional value and the order. The senders draw on global state, namely
 * the current singleton with its save data and the item table it points to, so the fixture fills
 * the table and starts the singleton before any test body runs. One test goes in through the
 * purchase hook instead of a sender, and another reads the written file back as JSON. Play time
 * follows the save's clock, which the tests move by hand.
 */
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "AnalyticsFixture.h"
#include "analytics/AnalyticsHooks.h"
#include "analytics/KVSendAnalyticsManager.h"
#include "data/master/ItemStatus.h"
#include "data/upgrades/EntryUpgrades.h"
#include "data/upgrades/PermanentUpgradeType.h"

namespace {

using kro::Common::KVSendAnalyticsManager;
using kro::Common::StockWeaponData;
using kro::Common::TutorialState;

// An empty value stands for an event sent without a number, which is different from one sent with
// 0.
struct Expected {
    std::string id;
    std::optional<double> value;
};

class KVSendAnalyticsManagerTest : public kro::testing::AnalyticsFixture {
protected:
    // The table holds guns 10 (tier 1) and 11 (tier 3) and attachment 20 (damage 5). The expected
    // averages and sums below are worked out from these numbers, so changing them changes the
    // results of several tests.
    KVSendAnalyticsManagerTest() {
        AddGun(10, 1);
        AddGun(11, 3);
        auto attachment = std::make_shared<kro::Common::AttachmentStatus>();
        attachment->ID = 20;
        attachment->dataToGun.damage = 5;
        resources._itemStatuses.push_back(attachment);
        StartUp();
    }

    void AddGun(int id, int tier) {
        auto gun = std::make_shared<kro::Common::GunStatus>();
        gun->ID = id;
        gun->tier = tier;
        resources._itemStatuses.push_back(gun);
    }

    // Replaces the whole stock, and a repeated id becomes a separate entry. It dereferences the
    // current singleton, so it works only after StartUp.
    static void Stock(std::vector<int> ids) {
        auto& stock = kro::Common::Singleton::Current()->saveData.mainGame.stockWeaponDatas;
        stock.clear();
        for (const int id : ids) stock.push_back(StockWeaponData{id, 0, {0, 0, 0}});
    }

    static void ExpectEvents(const std::vector<Expected>& expected) {
        // The size is asserted first because the loop indexes Events() by the expected count. A
        // failed assertion leaves this helper only, and the calling test goes on.
        ASSERT_EQ(Events().size(), expected.size());
        for (std::size_t i = 0; i < expected.size(); ++i) {
            EXPECT_EQ(Events()[i].kind, "design") << i;
            EXPECT_EQ(Events()[i].id, expected[i].id) << i;
            EXPECT_EQ(Events()[i].value, expected[i].value) << expected[i].id;
        }
    }
};

TEST_F(KVSendAnalyticsManagerTest, FloorClearSendsFiveEventsInOrder) {
    // The two guns average (1 + 3) / 2 = 2.0 and the attachment adds nothing to that average. Its
    // damage of 5 is the buff amount.
    Stock({10, 11, 20});
    KVSendAnalyticsManager::SendAnalytics_FloorFirstClear("Stage1", 0, 0, 2, 125, 37);
    ExpectEvents({
        {"Stage1:0:FloorFirstClear:PlayTime", 125},
        {"Stage1:0:FloorFirstClear:DefeatCount", 2},
        {"Stage1:0:FloorFirstClear:TierAverage_Weapon", 2.0},
        {"Stage1:0:FloorFirstClear:BulletAttachment_BuffAmount", 5},
        {"Stage1:0:FloorFirstClear:RemainHP", 37},
    });
}

TEST_F(KVSendAnalyticsManagerTest, FloorEventsStopAfterTheSecondClear) {
    Stock({10});
    // The third argument is the clear count. Counts 0 and 1 send five events each, making 10, and
    // count 2 adds none.
    for (const int clearCount : {0, 1}) {
        KVSendAnalyticsManager::SendAnalytics_FloorFirstClear("Stage1", 3, clearCount, 0, 10, 1);
    }
    EXPECT_EQ(Events().size(), 10U);
    KVSendAnalyticsManager::SendAnalytics_FloorFirstClear("Stage1", 3, 2, 0, 10, 1);
    EXPECT_EQ(Events().size(), 10U);
    // Index 5 is the first event of the second call, and its id does not contain the clear count.
    EXPECT_EQ(Events()[5].id, "Stage1:3:FloorFirstClear:PlayTime");
}

TEST_F(KVSendAnalyticsManagerTest, StockSummaryIgnoresUnknownItemsAndAveragesNoGunsToZero) {
    // Id 99 is not in the item table and is skipped. With no gun in stock the average must come
    // out as 0 instead of dividing by zero, while the two attachments add up to 5 + 5 = 10.
    Stock({20, 20, 99});
    KVSendAnalyticsManager::SendAnalytics_FloorFirstClear("S", 1, 0, 0, 0, 0);
    ASSERT_EQ(Events().size(), 5U);
    EXPECT_EQ(Events()[2].value, 0.0);
    EXPECT_EQ(Events()[3].value, 10.0);

    // The known guns have tiers 3, 1 and 1, so the average is 5/3. If id 99 were counted as an
    // item, it would be 5/4. Index 7 is the third event of the second call.
    Stock({11, 99, 10, 10});
    KVSendAnalyticsManager::SendAnalytics_FloorFirstClear("S", 1, 0, 0, 0, 0);
    EXPECT_FLOAT_EQ(static_cast<float>(*Events()[7].value), 5.0F / 3.0F);
}

TEST_F(KVSendAnalyticsManagerTest, OtherEventsComposeTheirIds) {
    KVSendAnalyticsManager::SendAnalytics_PermanentUpgrade("BaseDamage", 1, 300);
    KVSendAnalyticsManager::SendAnalytics_TutorialState(TutorialState::Unlock);
    KVSendAnalyticsManager::SendAnalytics_TutorialState(TutorialState::Hold);
    KVSendAnalyticsManager::SendAnalytics_TutorialState(TutorialState::Shop);
    KVSendAnalyticsManager::SendAnalytics_TutorialState("Move");
    KVSendAnalyticsManager::SendAnalytics_FirstPlay();
    ExpectEvents({
        {"PermanentUpgrades:BaseDamage:1", 300},
        {"TutorialCompleted:Unlock", std::nullopt},
        {"TutorialCompleted:Hold", std::nullopt},
        {"TutorialCompleted:Shop", std::nullopt},
        {"TutorialCompleted:Move", std::nullopt},
        {"FirstPlay", std::nullopt},
    });
}

TEST_F(KVSendAnalyticsManagerTest, APurchaseThroughTheInstalledHooksSendsItsNameAndNewLevel) {
    // The hook connects the upgrade data to the analytics sender, so TryUpgrade alone has to
    // produce the event.
    kro::Common::InstallAnalyticsHooks();
    kro::Common::PermanentUpgradeType type;
    type.typeName = "MaxHP";
    type.upgradeDefinition = {2, {5, 10}};
    type.attribute.Emplace<kro::Common::PermanentUpgrades::MaxHPUp>().additionalMaxHP = {10, 25};
    auto& save = kro::Common::Singleton::Current()->saveData;
    // Five gems match the first price in {5, 10}, so the purchase from level 0 goes through. The
    // id then ends in 1, the level after the purchase.
    save.gem = 5;
    int level = 0;
    const bool bought = type.TryUpgrade(level);
    // The hook is static and outlives the test. It is cleared before the assertion because a
    // failed ASSERT returns at once and would leave it set for later tests.
    kro::Common::PermanentUpgradeType::reportUpgrade = nullptr;
    ASSERT_TRUE(bought);
    ExpectEvents({{"PermanentUpgrades:MaxHP:1", 0}});
}

TEST_F(KVSendAnalyticsManagerTest, OutboxLinesAreValidJsonInSendingOrder) {
    ASSERT_TRUE(platform::EventOutbox::Shared().Open(dataDir.Path()));
    Stock({10, 11, 20});
    KVSendAnalyticsManager::SendAnalytics_FirstPlay();
    KVSendAnalyticsManager::SendAnalytics_FloorFirstClear("Stage1", 0, 0, 2, 125, 37);

    // The outbox has not been closed here, so the lines must already be in the file once the
    // senders have returned.
    std::ifstream in(dataDir.Path() / "analytics.jsonl");
    std::vector<nlohmann::json> lines;
    // The parser throws on malformed text, so one bad line fails the test.
    for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::json::parse(line));
    ASSERT_EQ(lines.size(), 6U);
    EXPECT_EQ(lines[0]["id"], "FirstPlay");
    EXPECT_TRUE(lines[0]["value"].is_null());
    EXPECT_EQ(lines[1]["id"], "Stage1:0:FloorFirstClear:PlayTime");
    EXPECT_EQ(lines[1]["value"], 125);
    EXPECT_EQ(lines[3]["id"], "Stage1:0:FloorFirstClear:TierAverage_Weapon");
    EXPECT_DOUBLE_EQ(lines[3]["value"].get<double>(), 2.0);
    EXPECT_EQ(lines[5]["id"], "Stage1:0:FloorFirstClear:RemainHP");
}

TEST_F(KVSendAnalyticsManagerTest, PlayTimeIsTruncatedToWholeSeconds) {
    // 2999 ms must give 2, where rounding would give 3. One more millisecond makes exactly 3
    // seconds.
    AdvanceSaveClock(std::chrono::milliseconds(2999));
    EXPECT_EQ(KVSendAnalyticsManager::WholePlayTimeSeconds(), 2);
    AdvanceSaveClock(std::chrono::milliseconds(1));
    EXPECT_EQ(KVSendAnalyticsManager::WholePlayTimeSeconds(), 3);
}

}  // namespace
