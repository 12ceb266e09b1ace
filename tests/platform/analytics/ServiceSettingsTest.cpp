/*
 * Checks the order in which a setting is looked up, record first, then environment variable, then
 * built-in default, and how secrets are masked for display.
 */
#include <cstdlib>

#include "ServiceFixture.h"

namespace {

using platform::SettingDefinition;
using platform::Settings;

constexpr SettingDefinition kSetting{"test.networkName", "KRO_TEST_NETWORK_NAME", "fallback"};

class ServiceSettingsTest : public kro::testing::ServiceFixture {
protected:
    // Environment variables belong to the process and would leak into later tests; the base
    // fixture clears only the settings record.
    ~ServiceSettingsTest() override { unsetenv("KRO_TEST_NETWORK_NAME"); }
};

TEST_F(ServiceSettingsTest, RecordBeatsEnvironmentBeatsDefault) {
    EXPECT_EQ(Settings::Get(kSetting), "fallback");
    setenv("KRO_TEST_NETWORK_NAME", "", 1);
    EXPECT_EQ(Settings::Get(kSetting), "fallback");  // an empty variable counts as unset
    setenv("KRO_TEST_NETWORK_NAME", "fromenv", 1);
    EXPECT_EQ(Settings::Get(kSetting), "fromenv");
    Settings::Set("test.networkName", "fromrecord");
    EXPECT_EQ(Settings::Get(kSetting), "fromrecord");
    Settings::Unset("test.networkName");
    EXPECT_EQ(Settings::Get(kSetting), "fromenv");
}

TEST(MaskSecret, ShowsAtMostTheLastFourCharactersOfLongKeys) {
    EXPECT_EQ(platform::MaskSecret(""), "(not set)");
    EXPECT_EQ(platform::MaskSecret("short"), "****");
    // Eleven characters are still hidden completely; from twelve on, the last four are shown.
    EXPECT_EQ(platform::MaskSecret("ABCDEFGHIJK"), "****");
    EXPECT_EQ(platform::MaskSecret("ABCDEFGHIJKL"), "****IJKL");
}

}  // namespace
