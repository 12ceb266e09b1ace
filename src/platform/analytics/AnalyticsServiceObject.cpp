/*
 * Puts an AnalyticsServiceObject on a new scene object and detects one later by searching the
 * roots of the current and the persistent scene. The search goes by component, so the object's
 * name plays no part in it.
 */
#include "platform/analytics/AnalyticsServiceObject.h"

#include "platform/core/Engine.h"
#include "platform/core/Scene.h"

namespace platform {
namespace {

bool SceneHolds(const Scene& scene) {
    for (const auto& root : scene.Roots()) {
        if (root->GetComponentInChildren<AnalyticsServiceObject>(true) != nullptr) return true;
    }
    return false;
}

}  // namespace

SceneObject& AnalyticsServiceObject::Create(Scene& scene) {
    SceneObject& object = scene.CreateObject(std::string(ObjectName));
    object.AddComponent<AnalyticsServiceObject>();
    return object;
}

bool AnalyticsServiceObject::IsPresent() {
    Engine* engine = Engine::Instance();
    // Without an engine instance the answer is false and no scene is looked at.
    return engine != nullptr && (SceneHolds(engine->Current()) || SceneHolds(engine->Persistent()));
}

}  // namespace platform
