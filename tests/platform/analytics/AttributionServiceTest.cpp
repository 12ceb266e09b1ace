/*
 * Checks the attribution service, which keeps one instance per application key and must be
 * configured with a store before it connects. A successful connect goes into the same shared
 * outbox as the analytics events, and the application key may appear there and in the log only in
 * masked form.
 */
#include "ServiceFixture.h"
#include "platform/core/Log.h"

namespace {

using platform::AttributionService;
using platform::StoreType;

constexpr const char* kKey = "TESTKEY0123456789ABCDEFGHIJKLMNO";

class AttributionServiceTest : public kro::testing::ServiceFixture {};

TEST_F(AttributionServiceTest, HandsOutOneInstancePerApplicationKey) {
    EXPECT_EQ(&AttributionService::ForApplication(kKey), &AttributionService::ForApplication(kKey));
    EXPECT_NE(&AttributionService::ForApplication(kKey), &AttributionService::ForApplication("OTHER"));
}

TEST_F(AttributionServiceTest, RecordsAConnectWithTheStoreAndAMaskedKey) {
    auto& sdk = AttributionService::ForApplication(kKey);
    sdk.Configure(StoreType::AndroidAppStore);
    sdk.Connect();
    sdk.Connect();
    EXPECT_EQ(sdk.ConnectCount(), 2);
    ASSERT_EQ(Events().size(), 2U);
    EXPECT_EQ(Events()[0].kind, "attribution");
    EXPECT_EQ(Events()[0].id, "connect");
    EXPECT_EQ(Events()[0].fields["store"], "android_app_store");
    const std::string line = platform::EventOutbox::ToLine(Events()[0]);
    // The key may not appear whole in the written line; only its last four characters, LMNO,
    // follow the mask.
    EXPECT_EQ(line.find(kKey), std::string::npos) << line;
    EXPECT_NE(line.find("****LMNO"), std::string::npos) << line;
}

TEST_F(AttributionServiceTest, RefusesToConnectBeforeConfigurationOrWithoutKey) {
    platform::LogCapture log;
    AttributionService::ForApplication(kKey).Connect();
    auto& keyless = AttributionService::ForApplication("");
    keyless.Configure(StoreType::AndroidAppStore);
    keyless.Connect();
    EXPECT_FALSE(keyless.IsConfigured());
    EXPECT_TRUE(Events().empty());
    // Three calls are refused: connecting before configuring, configuring without a key, and
    // connecting without a key.
    EXPECT_EQ(log.ErrorCount(), 3);
    for (const auto& line : log.Lines()) EXPECT_EQ(line.text.find(kKey), std::string::npos) << line.text;
}

}  // namespace
