// AnalyticsService - the game-analytics service as the game sees it: design
// events (colon-joined ids with an optional number), ad events, ad impression
// revenue, named timers and string remote-configuration values.
//
// One service exists per process (Shared()). Initialise it once with the
// game's keys; events are recorded in the shared EventOutbox whether or not it
// has been initialised yet, so nothing the game reports early is lost. Keys
// are kept in memory only and never written or logged in the clear.
// Remote configuration: Initialize reads a JSON object of values from the
// given file (the local stand-in for the values a server hands out); the
// configuration is ready once values have arrived. Timers measure wall time
// with ServiceClock, minus paused stretches. Main thread only.
#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

struct AnalyticsKeys {
    std::string gameKey;
    std::string secretKey;
};

enum class AdAction { Show = 0, FailedShow = 1, Clicked = 2 };
enum class AdType { RewardedVideo = 0, Interstitial = 1, Banner = 2 };

[[nodiscard]] std::string_view ToString(AdAction action) noexcept;  // "show", "failed_show", "clicked"
[[nodiscard]] std::string_view ToString(AdType type) noexcept;  // "rewarded_video", "interstitial", "banner"

// Revenue of one ad impression as the ad mediation reports it.
struct AdImpression {
    std::string network;    // the network that served the ad
    std::string placement;  // where in the game it was shown
    std::string adFormat;   // e.g. "banner", "interstitial"
    double revenue = 0;     // in currency units
    std::string currency = "USD";
};

class AnalyticsService {
public:
    [[nodiscard]] static AnalyticsService& Shared();

    // Takes the keys and loads remote values from remoteConfigFile when that file exists.
    // A second call changes nothing and says so in the log.
    void Initialize(const AnalyticsKeys& keys, const std::filesystem::path& remoteConfigFile = {});
    [[nodiscard]] bool IsInitialized() const noexcept { return initialized; }
    [[nodiscard]] const AnalyticsKeys& Keys() const noexcept { return keys; }

    // An empty id is refused with an error line; the parts of an id are the caller's business.
    void DesignEvent(std::string_view id);
    void DesignEvent(std::string_view id, double value);
    void AdEvent(AdAction action, AdType type, std::string_view network, std::string_view placement);
    void ImpressionEvent(const AdImpression& impression);

    // Starting a running or paused timer restarts it from 0. Unknown names are ignored.
    void StartTimer(std::string_view name);
    void PauseTimer(std::string_view name);
    void ResumeTimer(std::string_view name);
    // The timer's seconds so far, and it is gone; nullopt for an unknown name.
    std::optional<double> StopTimer(std::string_view name);
    [[nodiscard]] std::optional<double> TimerSeconds(std::string_view name) const;

    [[nodiscard]] bool IsRemoteConfigReady() const noexcept { return remoteReady; }
    // The remote value of key, or defaultValue when the configuration is not ready or lacks the key.
    [[nodiscard]] std::string RemoteConfigValue(std::string_view key,
                                                std::string_view defaultValue = {}) const;
    // Values arriving from the remote side replace the whole configuration and make it ready.
    void ApplyRemoteConfig(std::map<std::string, std::string, std::less<>> values);

    // Test-only: back to a fresh, uninitialised service.
    void ResetForTests();

private:
    struct Timer {
        double accumulated = 0;              // seconds before the current run
        std::optional<double> runningSince;  // clock time of the current run; empty while paused
    };

    void LoadRemoteConfig(const std::filesystem::path& file);
    static void RecordDesign(std::string_view id, std::optional<double> value);

    AnalyticsKeys keys;
    bool initialized = false;
    bool remoteReady = false;
    std::map<std::string, std::string, std::less<>> remoteValues;
    std::map<std::string, Timer, std::less<>> timers;
};

}  // namespace platform
