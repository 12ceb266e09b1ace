// AttriboManager - the game's wrapper around the attribution service.
//
// One per process: instance() creates it on a scene object "AttriboManager"
// kept across scene loads, and configures the service for the application
// key APPID with the Android app store. Each scene connects at its start
// (AttriboConnect), and the behaviour connects again whenever the app comes
// back to the foreground. APPID is a setting (AnalyticsSettings), never a
// literal here; it is logged only masked. Requires a running engine.
#pragma once

#include <string>
#include <string_view>

#include "platform/core/Behaviour.h"

namespace Tessel::Ads {

class AttriboManager : public platform::ClonedComponent<AttriboManager, platform::Behaviour> {
public:
    static constexpr std::string_view ObjectName = "AttriboManager";

    AttriboManager() = default;
    AttriboManager(const AttriboManager&) = default;
    ~AttriboManager() override;

    // The application key of the attribution service, from the settings.
    [[nodiscard]] static std::string APPID();

    static AttriboManager& instance();

    void AttriboConnect();

protected:
    void OnFocusChanged(bool focused) override;

private:
    static inline AttriboManager* _instance = nullptr;
};

}  // namespace Tessel::Ads
