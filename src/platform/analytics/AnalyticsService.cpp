/*
 * Turns design, ad and impression events into records for the shared EventOutbox, and keeps named
 * timers and remote configuration values in memory. Initialize stores the keys and, when given a
 * path, reads a JSON file whose values ApplyRemoteConfig makes available to RemoteConfigValue.
 * Recording events and using timers do not check that Initialize has run.
 */
#include "platform/analytics/AnalyticsService.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <system_error>

#include "platform/analytics/EventOutbox.h"
#include "platform/analytics/ServiceClock.h"
#include "platform/core/Log.h"

namespace platform {

std::string_view ToString(AdAction action) noexcept {
    switch (action) {
        case AdAction::Show:
            return "show";
        case AdAction::FailedShow:
            return "failed_show";
        case AdAction::Clicked:
            return "clicked";
    }
    // Reached only by a value that matches no case, such as one cast from another integer.
    return "unknown";
}

std::string_view ToString(AdType type) noexcept {
    switch (type) {
        case AdType::RewardedVideo:
            return "rewarded_video";
        case AdType::Interstitial:
            return "interstitial";
        case AdType::Banner:
            return "banner";
    }
    return "unknown";
}

AnalyticsService& AnalyticsService::Shared() {
    static AnalyticsService sdk;
    return sdk;
}

void AnalyticsService::Initialize(const AnalyticsKeys& newKeys,
                                  const std::filesystem::path& remoteConfigFile) {
    if (initialized) {
        Log::Info("Analytics service: already initialised; the second initialisation is ignored");
        return;
    }
    keys = newKeys;
    // Set before the file is read, so a failed load still counts as initialised and a later call
    // does not retry it.
    initialized = true;
    if (!remoteConfigFile.empty()) LoadRemoteConfig(remoteConfigFile);
}

void AnalyticsService::LoadRemoteConfig(const std::filesystem::path& file) {
    std::error_code error;
    // The error_code overload reports a failed lookup as false instead of throwing, so such a path
    // is treated like a missing file.
    if (!std::filesystem::exists(file, error))
        return;  // no values handed out: not ready, callers use defaults
    std::ifstream in(file);
    // The last argument turns exceptions off; malformed or empty text gives a discarded value,
    // which the next check catches.
    const auto document = nlohmann::json::parse(in, nullptr, false);
    if (document.is_discarded() || !document.is_object()) {
        Log::Error("Analytics service: remote configuration " + file.string() +
                   " is not a JSON object of values; defaults stay in use");
        return;
    }
    std::map<std::string, std::string, std::less<>> values;
    for (const auto& [key, value] : document.items()) {
        // Strings are stored without their JSON quotes and other values as JSON text, so the
        // number 5 becomes "5" and true becomes "true".
        values[key] = value.is_string() ? value.get<std::string>() : value.dump();
    }
    ApplyRemoteConfig(std::move(values));
}

void AnalyticsService::RecordDesign(std::string_view id, std::optional<double> value) {
    if (id.empty()) {
        Log::Error("Analytics service: a design event needs an id; the event is dropped");
        return;
    }
    EventOutbox::Shared().Record("design", std::string(id), value);
}

void AnalyticsService::DesignEvent(std::string_view id) {
    RecordDesign(id, std::nullopt);
}

void AnalyticsService::DesignEvent(std::string_view id, double value) {
    RecordDesign(id, value);
}

void AnalyticsService::AdEvent(AdAction action, AdType type, std::string_view network,
                               std::string_view placement) {
    nlohmann::ordered_json fields;
    fields["action"] = ToString(action);
    fields["adType"] = ToString(type);
    fields["network"] = network;
    // The placement serves as the record's id, and an ad event carries no number.
    EventOutbox::Shared().Record("ad", std::string(placement), std::nullopt, std::move(fields));
}

void AnalyticsService::ImpressionEvent(const AdImpression& impression) {
    nlohmann::ordered_json fields;
    fields["network"] = impression.network;
    fields["adFormat"] = impression.adFormat;
    fields["currency"] = impression.currency;
    // Here the revenue is passed as the record's value, beside the descriptive fields.
    EventOutbox::Shared().Record("impression", impression.placement, impression.revenue, std::move(fields));
}

void AnalyticsService::StartTimer(std::string_view name) {
    // Starting a name that already exists discards its accumulated time and counts from 0 again.
    timers.insert_or_assign(std::string(name), Timer{0, ServiceClock::Now()});
}

void AnalyticsService::PauseTimer(std::string_view name) {
    const auto found = timers.find(name);
    // An unknown or already paused timer is left alone; without a running start there is no span
    // to add.
    if (found == timers.end() || !found->second.runningSince) return;
    Timer& timer = found->second;
    timer.accumulated += ServiceClock::Now() - *timer.runningSince;
    timer.runningSince.reset();
}

void AnalyticsService::ResumeTimer(std::string_view name) {
    const auto found = timers.find(name);
    // A running timer keeps its start, since moving it to now would lose the time since then.
    if (found == timers.end() || found->second.runningSince) return;
    found->second.runningSince = ServiceClock::Now();
}

std::optional<double> AnalyticsService::StopTimer(std::string_view name) {
    const auto seconds = TimerSeconds(name);
    // The time is read before the entry is erased; stopping the same name again returns no value.
    if (seconds) timers.erase(timers.find(name));
    return seconds;
}

std::optional<double> AnalyticsService::TimerSeconds(std::string_view name) const {
    const auto found = timers.find(name);
    if (found == timers.end()) return std::nullopt;
    const Timer& timer = found->second;
    // Started at 10, paused at 14 and resumed at 20, a timer read at 23 gives 4 + 3 = 7.
    return timer.accumulated + (timer.runningSince ? ServiceClock::Now() - *timer.runningSince : 0.0);
}

std::string AnalyticsService::RemoteConfigValue(std::string_view key, std::string_view defaultValue) const {
    if (remoteReady) {
        // A key missing from the loaded values falls back to the caller's default, just as when
        // nothing was loaded.
        if (const auto found = remoteValues.find(key); found != remoteValues.end()) return found->second;
    }
    return std::string(defaultValue);
}

void AnalyticsService::ApplyRemoteConfig(std::map<std::string, std::string, std::less<>> values) {
    // The whole set is replaced, not merged, so keys absent from the new one return to their
    // defaults.
    remoteValues = std::move(values);
    remoteReady = true;
}

void AnalyticsService::ResetForTests() {
    keys = {};
    // Clearing the flag lets Initialize take effect again; records already passed to the outbox
    // are not touched here.
    initialized = false;
    remoteReady = false;
    remoteValues.clear();
    timers.clear();
}

}  // namespace platform
