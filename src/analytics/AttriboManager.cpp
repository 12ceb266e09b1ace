/*
 * Keeps one AttriboManager on a persistent object, made on first use, and connects the attribution
 * service whenever the game gains focus.
 */
#include "analytics/AttriboManager.h"

#include <stdexcept>

#include "analytics/AnalyticsSettings.h"
#include "platform/analytics/AttributionService.h"
#include "platform/core/Engine.h"

namespace Tessel::Ads {

// Clears the shared pointer only if it refers to this object, so destroying another one leaves the
// registered manager in place.
AttriboManager::~AttriboManager() {
    if (_instance == this) _instance = nullptr;
}

std::string AttriboManager::APPID() {
    return platform::Settings::Get(kro::Common::AnalyticsSettings::AttributionAppKey);
}

// Configures the service only when the manager is created; later calls return early and need no
// engine.
AttriboManager& AttriboManager::instance() {
    if (_instance != nullptr) return *_instance;
    platform::Engine* engine = platform::Engine::Instance();
    if (engine == nullptr) throw std::logic_error("AttriboManager::instance needs a running engine");
    platform::SceneObject& object = engine->Persistent().CreateObject(std::string(ObjectName));
    _instance = &object.AddComponent<AttriboManager>();
    platform::AttributionService::ForApplication(APPID()).Configure(platform::StoreType::AndroidAppStore);
    return *_instance;
}

void AttriboManager::AttriboConnect() {
    platform::AttributionService::ForApplication(APPID()).Connect();
}

void AttriboManager::OnFocusChanged(bool focused) {
    if (focused) AttriboConnect();
}

}  // namespace Tessel::Ads
