// MetrovaSdkManager - the game's wrapper around the game-analytics service:
// initialisation, design events with colon-joined ids, ad events, ad
// impression revenue, the reward timers and the interstitial interval from
// the remote configuration.
//
// One per process: Instance() creates it on a scene object kept across scene
// loads (a running engine is required). The title scene calls Init when its
// entry behaviour is created; the game's event catalogue
// (KVSendAnalyticsManager) sends through SendDesignEvents. The ad, timer and
// revenue operations are offered to an advertising integration; no scene
// calls them. The ad network name is a setting read at construction.
#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

#include "platform/analytics/AnalyticsService.h"
#include "platform/core/Behaviour.h"

namespace Tessel::Ads {

class MetrovaSdkManager : public platform::ClonedComponent<MetrovaSdkManager, platform::Behaviour> {
public:
    using Part = std::string_view;

    static constexpr float defaultInstPeriod = 60.0F;  // seconds between interstitials without a remote value
    static constexpr std::string_view ObjectName = "Tessel::Ads::MetrovaSdkManager";
    static constexpr std::string_view IntervalConfigKey = "ad_interval";

    static inline MetrovaSdkManager* instance = nullptr;

    std::string adSdkName;  // network reported with every ad event

    MetrovaSdkManager();
    MetrovaSdkManager(const MetrovaSdkManager&) = default;
    ~MetrovaSdkManager() override;

    static MetrovaSdkManager& Instance();

    // Initialises the service with the keys from the settings; refused with an
    // error line when the scene lacks the service's object.
    void Init();

    void SendDesignEvents(Part id0, Part id1, Part id2, Part id3, Part id4);
    void SendDesignEvents(Part id0, Part id1, Part id2, Part id3, Part id4, int value);
    void SendDesignEvents(Part id0, Part id1, Part id2, Part id3, Part id4, float value);
    void SendDesignEvents(Part id0, Part id1, Part id2, Part id3);
    void SendDesignEvents(Part id0, Part id1, Part id2, Part id3, int value);
    void SendDesignEvents(Part id0, Part id1, Part id2, Part id3, float value);
    void SendDesignEvents(Part id0, Part id1, Part id2);
    void SendDesignEvents(Part id0, Part id1, Part id2, int value);
    void SendDesignEvents(Part id0, Part id1, Part id2, float value);
    void SendDesignEvents(Part id0, Part id1);
    void SendDesignEvents(Part id0, Part id1, int value);
    void SendDesignEvents(Part id0, Part id1, float value);
    void SendDesignEvents(Part name);
    void SendDesignEvents(Part name, int value);
    void SendDesignEvents(Part name, float value);

    // Seconds between interstitial ads: the remote "ad_interval" value, else 60.
    [[nodiscard]] float GetInterstitialInterval() const;

    void SendAdImpressionRevenue(const platform::AdImpression& impression);

    void SendShowRewardSuccessEvent(std::string_view placement);
    void SendShowRewardFailEvent(std::string_view placement);
    void SendShowInterstitialNewAdsCompleteEvent(std::string_view placement);
    void SendShowInterstitialNewAdsFailureEvent(std::string_view placement);
    void SendShowBannerNewAdsFailureEvent(std::string_view placement);
    void SendLoadedBannerNewAdsEvent(std::string_view placement);
    void SendLoadFailedBannerNewAdsEvent(std::string_view placement);
    void SendClickedBannerNewAdsEvent(std::string_view placement);

    void StartRewardTimer(std::string_view placement);
    // Pauses (true) or resumes (false) the timer of placement; an empty placement does nothing.
    void PauceRewardTimer(std::string_view placement, bool paused);

private:
    static void Send(std::initializer_list<Part> parts, std::optional<double> value);
    void SendAd(platform::AdAction action, platform::AdType type, std::string_view placement) const;
};

}  // namespace Tessel::Ads
