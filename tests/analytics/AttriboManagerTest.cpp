/*
 * These tests reach the attribution manager through its static instance, let a running engine
 * deliver focus changes to it, and then look the service up by application key. Reading it back
 * with ForApplication ties configuration and connect count to the key the manager really used.
 * Events left in the shared outbox show what a connect records.
 */
#include "AnalyticsFixture.h"
#include "analytics/AttriboManager.h"

namespace {

using platform::AttributionService;
using Tessel::Ads::AttriboManager;

class AttriboManagerTest : public kro::testing::AnalyticsFixture {};

TEST_F(AttriboManagerTest, InstanceConfiguresTheServiceForTheAppKeyOnAKeptObject) {
    ASSERT_TRUE(engine.LoadNow("TitleScene"));
    AttriboManager& manager = AttriboManager::instance();
    EXPECT_EQ(&AttriboManager::instance(), &manager);
    EXPECT_EQ(manager.Object().name, "AttriboManager");
    EXPECT_EQ(manager.Object().GetScene(), &engine.Persistent());
    EXPECT_EQ(AttriboManager::APPID(), "M2Q7WN4RT8ZB6PXL3HVJ9CKD5GSU1AEY");
    const auto& sdk = AttributionService::ForApplication(AttriboManager::APPID());
    EXPECT_TRUE(sdk.IsConfigured());
    EXPECT_EQ(sdk.Store(), platform::StoreType::AndroidAppStore);
}

TEST_F(AttriboManagerTest, ConnectsOnRequestAndWhenTheAppRegainsFocus) {
    ASSERT_TRUE(engine.LoadNow("TitleScene"));
    AttriboManager::instance().AttriboConnect();
    engine.Step(1.0F / 60.0F);
    // Losing focus adds no connect, so the count stays at 1 from the explicit request. Regaining
    // it raises the count to 2.
    engine.SetFocus(false);
    EXPECT_EQ(AttributionService::ForApplication(AttriboManager::APPID()).ConnectCount(), 1);
    engine.SetFocus(true);
    EXPECT_EQ(AttributionService::ForApplication(AttriboManager::APPID()).ConnectCount(), 2);
    ASSERT_EQ(Events().size(), 2U);
    EXPECT_EQ(Events()[1].kind, "attribution");
    EXPECT_EQ(platform::EventOutbox::ToLine(Events()[1]).find(AttriboManager::APPID()), std::string::npos);
}

TEST_F(AttriboManagerTest, AppKeyIsASetting) {
    // The setting is stored before this test first reaches the manager, so the connect is counted
    // under the new key.
    platform::Settings::Set("attribution.appKey", "ZZZZ0000ZZZZ0000ZZZZ0000ZZZZ0000");
    AttriboManager::instance().AttriboConnect();
    EXPECT_EQ(AttributionService::ForApplication("ZZZZ0000ZZZZ0000ZZZZ0000ZZZZ0000").ConnectCount(), 1);
}

}  // namespace
