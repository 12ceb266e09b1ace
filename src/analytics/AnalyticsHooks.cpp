#include "analytics/AnalyticsHooks.h"

#include <string>

#include "analytics/KVSendAnalyticsManager.h"
#include "analytics/PlayTimeCounter.h"
#include "data/upgrades/PermanentUpgradeType.h"
#include "platform/analytics/EventOutbox.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/storage/DataDirectory.h"
#include "platform/storage/StorageError.h"

namespace kro::Common {
namespace {

void OpenOutbox() {
    try {
        platform::EventOutbox::Shared().Open(platform::DataDirectory());
    } catch (const platform::StorageError& error) {
        platform::Log::Error(std::string("Analytics: no data directory for the event outbox (") +
                             error.what() + "); events are kept in memory only");
    }
}

}  // namespace

void InstallAnalyticsHooks() {
    // The data layer cannot see analytics, so a purchase reaches the event through this hook; it needs
    // no engine, so it is set before the engine check.
    PermanentUpgradeType::reportUpgrade = [](const PermanentUpgradeType& type, int level, int wholePlayTime) {
        KVSendAnalyticsManager::SendAnalytics_PermanentUpgrade(type.typeName, level, wholePlayTime);
    };
    platform::Engine* engine = platform::Engine::Instance();
    if (engine == nullptr) {
        platform::Log::Error(
            "InstallAnalyticsHooks: call it after the engine is created, before the first scene loads");
        return;
    }
    engine->AddAfterFirstLoadHook([] {
        OpenOutbox();
        Tessel::PlayTimeCounter::CreateAtStart();
    });
}

}  // namespace kro::Common
