/*
 * Wraps the shared AnalyticsService behind a component that is created on first use and found
 * again through a static pointer. Init hands over the keys and the place of the remote
 * configuration. The design event overloads all funnel into Send, which builds the id, and the ad
 * events funnel into SendAd, which adds the network name. The interstitial interval is read back
 * from the remote configuration, with a fixed default whenever no usable value is there.
 */
#include "analytics/MetrovaSdkManager.h"

#include <charconv>
#include <stdexcept>

#include "analytics/AnalyticsSettings.h"
#include "platform/analytics/AnalyticsServiceObject.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/storage/DataDirectory.h"
#include "platform/storage/StorageError.h"

namespace Tessel::Ads {

using kro::Common::AnalyticsSettings;
using platform::AdAction;
using platform::AdType;
using platform::AnalyticsService;

namespace {

// The remote value as a decimal number; nullopt unless the whole text (spaces aside) is one.
std::optional<float> ParseSeconds(std::string_view text) {
    // Trimming comes first because from_chars does not skip leading blanks: " 45 " has first 1 and
    // last 2, so two characters, "45", remain.
    const auto first = text.find_first_not_of(" \t");
    const auto last = text.find_last_not_of(" \t");
    // Text that is empty or all blanks has no first character to keep; leaving here keeps npos out
    // of the length calculation below.
    if (first == std::string_view::npos) return std::nullopt;
    text = text.substr(first, last - first + 1);
    float value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The end check rejects trailing text: "45s" parses as 45 but stops at the "s", so the result
    // is nullopt. A number out of range for float is refused through the error code.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

}  // namespace

// The network name is read once here, so a later change of the setting does not reach an existing
// manager.
MetrovaSdkManager::MetrovaSdkManager()
    : adSdkName(platform::Settings::Get(AnalyticsSettings::AdNetworkName)) {}

MetrovaSdkManager::~MetrovaSdkManager() {
    // A copy of the component may die while the registered one lives on, so the pointer is cleared
    // just by the object it names. After that, Instance() creates a new manager.
    if (instance == this) instance = nullptr;
}

// The object hangs under the engine's persistent root and the engine side owns it; callers get a
// reference and must not delete it. Without an engine this throws instead of returning, so event
// senders can throw too.
MetrovaSdkManager& MetrovaSdkManager::Instance() {
    if (instance != nullptr) return *instance;
    platform::Engine* engine = platform::Engine::Instance();
    if (engine == nullptr) throw std::logic_error("MetrovaSdkManager::Instance needs a running engine");
    platform::SceneObject& object = engine->Persistent().CreateObject(std::string(ObjectName));
    instance = &object.AddComponent<MetrovaSdkManager>();
    return *instance;
}

void MetrovaSdkManager::Init() {
    if (!platform::AnalyticsServiceObject::IsPresent()) {
        platform::Log::Error(
            "MetrovaSdkManager: the analytics SDK object \"" +
            std::string(platform::AnalyticsServiceObject::ObjectName) +
            "\" is missing from the scene; add it from the editor menu "
            "(platform::AnalyticsServiceObject::Create in the scene builder) before initialising");
        return;
    }
    // Both keys are read before the log line so that the game key can be shown there in masked
    // form; the secret key is not logged.
    platform::AnalyticsKeys keys{platform::Settings::Get(AnalyticsSettings::AnalyticsGameKey),
                                 platform::Settings::Get(AnalyticsSettings::AnalyticsSecretKey)};
    platform::Log::Info("MetrovaSdkManager: initialising the analytics SDK (game key " +
                        platform::MaskSecret(keys.gameKey) + ")");
    // Stays an empty path if the data directory cannot be found. That failure is logged and does
    // not stop the initialisation, so events do not depend on the remote configuration file.
    std::filesystem::path remoteConfig;
    try {
        remoteConfig = platform::DataDirectory() / AnalyticsSettings::RemoteConfigFileName;
    } catch (const platform::StorageError& error) {
        platform::Log::Error(
            std::string("MetrovaSdkManager: no data directory for the remote configuration (") +
            error.what() + "); remote values stay at their defaults");
    }
    AnalyticsService::Shared().Initialize(keys, remoteConfig);
}

// Joins the parts in order: "Stage", "3", "PlayTime" become "Stage:3:PlayTime". The views are read
// during this call, so callers may pass temporaries.
void MetrovaSdkManager::Send(std::initializer_list<Part> parts, std::optional<double> value) {
    std::string id;
    // A flag marks the first part, not a test for an empty id, so an empty first part still gets
    // its colon and the later parts keep their positions.
    bool first = true;
    for (const Part part : parts) {
        if (!first) id += ':';
        id += part;
        first = false;
    }
    // Tests whether a value is present, not whether it is nonzero: a value of 0 is still sent as
    // 0.
    if (value) {
        AnalyticsService::Shared().DesignEvent(id, *value);
    } else {
        AnalyticsService::Shared().DesignEvent(id);
    }
}

void MetrovaSdkManager::SendDesignEvents(Part id0, Part id1, Part id2, Part id3, Part id4) {
    Send({id0, id1, id2, id3, id4}, std::nullopt);
}
// The int and float overloads both widen to double without loss. A double argument would be
// ambiguous between them, so callers convert it first.
void MetrovaSdkManager::SendDesignEvents(Part id0, Part id1, Part id2, Part id3, Part id4, int value) {
    Send({id0, id1, id2, id3, id4}, value);
}
void MetrovaSdkManager::SendDesignEvents(Part id0, Part id1, Part id2, Part id3, Part id4, float value) {
    Send({id0, id1, id2, id3, id4}, value);
}
void MetrovaSdkManager::SendDesignEvents(Part id0, Part id1, Part id2, Part id3) {
    Send({id0, id1, id2, id3}, std::nullopt);
}
void MetrovaSdkManager::SendDesignEvents(Part id0, Part id1, Part id2, Part id3, int value) {
    Send({id0, id1, id2, id3}, value);
}
void MetrovaSdkManager::SendDesignEvents(Part id0, Part id1, Part id2, Part id3, float value) {
    Send({id0, id1, id2, id3}, value);
}
void MetrovaSdkManager::SendDesignEvents(Part id0, Part id1, Part id2) {
    Send({id0, id1, id2}, std::nullopt);
}
void MetrovaSdkManager::SendDesignEvents(Part id0, Part id1, Part id2, int value) {
    Send({id0, id1, id2}, value);
}
void MetrovaSdkManager::SendDesignEvents(Part id0, Part id1, Part id2, float value) {
    Send({id0, id1, id2}, value);
}
void MetrovaSdkManager::SendDesignEvents(Part id0, Part id1) {
    Send({id0, id1}, std::nullopt);
}
void MetrovaSdkManager::SendDesignEvents(Part id0, Part id1, int value) {
    Send({id0, id1}, value);
}
void MetrovaSdkManager::SendDesignEvents(Part id0, Part id1, float value) {
    Send({id0, id1}, value);
}
void MetrovaSdkManager::SendDesignEvents(Part name) {
    Send({name}, std::nullopt);
}
void MetrovaSdkManager::SendDesignEvents(Part name, int value) {
    Send({name}, value);
}
void MetrovaSdkManager::SendDesignEvents(Part name, float value) {
    Send({name}, value);
}

// Falls back in three steps: configuration not ready, value empty, value unreadable. The first two
// are ordinary and silent; the last is logged as an error.
float MetrovaSdkManager::GetInterstitialInterval() const {
    const AnalyticsService& sdk = AnalyticsService::Shared();
    if (!sdk.IsRemoteConfigReady()) return defaultInstPeriod;
    const std::string value = sdk.RemoteConfigValue(IntervalConfigKey);
    if (value.empty()) return defaultInstPeriod;
    const auto seconds = ParseSeconds(value);
    if (!seconds) {
        // A value nobody can read must not stop the ads; the default interval stays in force.
        platform::Log::Error(R"(MetrovaSdkManager: remote "ad_interval" value ")" + value +
                             R"(" is not a decimal number; using the default interval)");
        return defaultInstPeriod;
    }
    platform::Log::Info("Interval Get Success :" + value);
    return *seconds;
}

void MetrovaSdkManager::SendAdImpressionRevenue(const platform::AdImpression& impression) {
    AnalyticsService::Shared().ImpressionEvent(impression);
}

// The ad senders below differ in action and type alone; the network name comes from adSdkName, so
// it must be right before the first ad event.
void MetrovaSdkManager::SendAd(AdAction action, AdType type, std::string_view placement) const {
    AnalyticsService::Shared().AdEvent(action, type, adSdkName, placement);
}

// A reward ad that was shown also starts the timer under the same placement; the failure variant
// starts none.
void MetrovaSdkManager::SendShowRewardSuccessEvent(std::string_view placement) {
    SendAd(AdAction::Show, AdType::RewardedVideo, placement);
    StartRewardTimer(placement);
}
void MetrovaSdkManager::SendShowRewardFailEvent(std::string_view placement) {
    SendAd(AdAction::FailedShow, AdType::RewardedVideo, placement);
}
void MetrovaSdkManager::SendShowInterstitialNewAdsCompleteEvent(std::string_view placement) {
    SendAd(AdAction::Show, AdType::Interstitial, placement);
}
void MetrovaSdkManager::SendShowInterstitialNewAdsFailureEvent(std::string_view placement) {
    SendAd(AdAction::FailedShow, AdType::Interstitial, placement);
}
void MetrovaSdkManager::SendShowBannerNewAdsFailureEvent(std::string_view placement) {
    SendAd(AdAction::FailedShow, AdType::Banner, placement);
}
void MetrovaSdkManager::SendLoadedBannerNewAdsEvent(std::string_view placement) {
    SendAd(AdAction::Show, AdType::Banner, placement);
}
// Sends the same action and type as the banner show failure above, so the two cases look alike in
// the reported events.
void MetrovaSdkManager::SendLoadFailedBannerNewAdsEvent(std::string_view placement) {
    SendAd(AdAction::FailedShow, AdType::Banner, placement);
}
void MetrovaSdkManager::SendClickedBannerNewAdsEvent(std::string_view placement) {
    SendAd(AdAction::Clicked, AdType::Banner, placement);
}

// Timers are told apart by placement, so pausing and resuming must pass the same text as the
// start.
void MetrovaSdkManager::StartRewardTimer(std::string_view placement) {
    AnalyticsService::Shared().StartTimer(placement);
}

void MetrovaSdkManager::PauceRewardTimer(std::string_view placement, bool paused) {
    if (placement.empty()) return;
    if (paused) {
        AnalyticsService::Shared().PauseTimer(placement);
    } else {
        AnalyticsService::Shared().ResumeTimer(placement);
    }
}

}  // namespace Tessel::Ads
