// AnalyticsSettings - the one place where the game declares the settings of
// its analytics, ad and attribution services, with their shipped defaults.
//
// Values are read through platform::Settings (settings record, then the
// environment variable, then the default below), so a build or a machine can
// change any of them without touching code. The analytics keys have no
// default: a build that reports to a real service sets them in the
// environment. Read them through Settings::Get, log them only masked.
#pragma once

#include "platform/analytics/ServiceSettings.h"

namespace kro::Common {

struct AnalyticsSettings {
    // Application key of the attribution service (32 upper-case letters and digits).
    static constexpr platform::SettingDefinition AttributionAppKey{
        "attribution.appKey", "KRO_ATTRIBUTION_APP_KEY", "M2Q7WN4RT8ZB6PXL3HVJ9CKD5GSU1AEY"};
    // Lower-case identifier of the ad network reported with every ad event.
    static constexpr platform::SettingDefinition AdNetworkName{"ads.networkName", "KRO_AD_NETWORK_NAME",
                                                               "kroads"};
    static constexpr platform::SettingDefinition AnalyticsGameKey{"analytics.gameKey",
                                                                  "KRO_ANALYTICS_GAME_KEY", ""};
    static constexpr platform::SettingDefinition AnalyticsSecretKey{"analytics.secretKey",
                                                                    "KRO_ANALYTICS_SECRET_KEY", ""};
    // File in the data directory holding the remote-configuration values handed to the analytics service.
    static constexpr const char* RemoteConfigFileName = "remote_config.json";
};

}  // namespace kro::Common
