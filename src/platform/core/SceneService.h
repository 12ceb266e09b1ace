// SceneService - an engine service that lives with one scene (physics world,
// navigation, drawing, UI dispatch) and takes part in the frame loop.
//
// A scene creates a service on first request (Scene::Service<T>()), in that
// order keeps it, and calls its hooks at the fixed places of Engine::Step:
// OnInput after touches are sampled, OnFixedStep once per fixed physics step,
// OnFrame after the behaviours' OnFrame, OnLateFrame after the sequences, and
// OnDraw last. A service is destroyed with its scene, after every object.
#pragma once

#include "platform/core/fwd.h"

namespace platform {

class SceneService {
public:
    explicit SceneService(Scene& owner) : scene(&owner) {}
    SceneService(const SceneService&) = delete;
    SceneService& operator=(const SceneService&) = delete;
    virtual ~SceneService() = default;

    virtual void OnInput() {}
    virtual void OnFixedStep(float /*fixedDeltaTime*/) {}
    virtual void OnFrame(float /*deltaTime*/) {}
    virtual void OnLateFrame(float /*deltaTime*/) {}
    virtual void OnDraw() {}

    [[nodiscard]] Scene& GetScene() const noexcept { return *scene; }

private:
    Scene* scene;
};

}  // namespace platform
