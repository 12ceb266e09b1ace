#include "platform/analytics/AnalyticsSdkObject.h"

#include "platform/core/Engine.h"
#include "platform/core/Scene.h"

namespace platform {
namespace {

bool SceneHolds(const Scene& scene) {
    for (const auto& root : scene.Roots()) {
        if (root->GetComponentInChildren<AnalyticsSdkObject>(true) != nullptr) return true;
    }
    return false;
}

}  // namespace

SceneObject& AnalyticsSdkObject::Create(Scene& scene) {
    SceneObject& object = scene.CreateObject(std::string(ObjectName));
    object.AddComponent<AnalyticsSdkObject>();
    return object;
}

bool AnalyticsSdkObject::IsPresent() {
    Engine* engine = Engine::Instance();
    return engine != nullptr && (SceneHolds(engine->Current()) || SceneHolds(engine->Persistent()));
}

}  // namespace platform
