/*
 * Keeps one AttributionService per application key in a process-wide map and turns each accepted
 * Connect into an event for the shared outbox. An instance has to pass Configure before Connect
 * does anything but log an error.
 */
#include "platform/analytics/AttributionService.h"

#include <map>
#include <nlohmann/json.hpp>

#include "platform/analytics/EventOutbox.h"
#include "platform/analytics/ServiceSettings.h"
#include "platform/core/Log.h"

namespace platform {
namespace {

std::map<std::string, std::unique_ptr<AttributionService>, std::less<>>& Instances() {
    static std::map<std::string, std::unique_ptr<AttributionService>, std::less<>> instances;
    return instances;
}

}  // namespace

std::string_view ToString(StoreType store) noexcept {
    switch (store) {
        case StoreType::AndroidAppStore:
            return "android_app_store";
        case StoreType::AppleAppStore:
            return "apple_app_store";
    }
    // Reached only by a value cast from outside the enumerators.
    return "unknown";
}

// Creates the instance on the first request for a key, the empty key included; such an instance
// exists but cannot be configured. The returned reference stays valid until ResetForTests destroys
// the instances.
AttributionService& AttributionService::ForApplication(std::string_view applicationKey) {
    auto& instances = Instances();
    auto found = instances.find(applicationKey);
    if (found == instances.end()) {
        found = instances
                    .emplace(std::string(applicationKey),
                             std::make_unique<AttributionService>(std::string(applicationKey)))
                    .first;
    }
    return *found->second;
}

// A repeated call replaces the store, which later connects then report; the connect count is kept.
void AttributionService::Configure(StoreType newStore) {
    if (key.empty()) {
        Log::Error(
            "Attribution service: no application key is set; put one in the settings before configuring");
        return;
    }
    store = newStore;
    configured = true;
}

void AttributionService::Connect() {
    if (!configured) {
        Log::Error("Attribution service: connect refused for application " + MaskSecret(key) +
                   ": configure it with a store type first");
        return;
    }
    // Counts accepted connects only. The count rises even while the outbox has no open file,
    // because Record keeps the event for later.
    ++connects;
    nlohmann::ordered_json fields;
    fields["application"] = MaskSecret(key);
    fields["store"] = ToString(store);
    EventOutbox::Shared().Record("attribution", "connect", std::nullopt, std::move(fields));
}

void AttributionService::ResetForTests() {
    Instances().clear();
}

}  // namespace platform
