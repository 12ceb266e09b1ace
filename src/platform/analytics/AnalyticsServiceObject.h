// AnalyticsServiceObject - marks the scene object that carries the game-analytics
// service in a scene. The game adds one such object to its first scene when
// the scene is built; initialising the service without it is a set-up
// mistake the game reports (the service has nothing to hang its state on).
// Holds nothing: keys and options come from the settings.
#pragma once

#include <string_view>

#include "platform/core/ObjectComponent.h"
#include "platform/core/fwd.h"

namespace platform {

class AnalyticsServiceObject : public ClonedComponent<AnalyticsServiceObject> {
public:
    static constexpr std::string_view ObjectName = "AnalyticsService";

    // Creates the marked object at the top level of scene.
    static SceneObject& Create(Scene& scene);
    // True when the running engine's current scene or its kept objects hold one.
    [[nodiscard]] static bool IsPresent();
};

}  // namespace platform
