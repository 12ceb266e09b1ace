// Scene - one loaded scene: its top-level objects, its behaviours, its
// sequence runner and its services.
//
// The engine owns the scenes (the current one and the one that keeps objects
// across loads) and drives them through the frame loop in Engine::Step. Game
// code creates objects here or with Instantiate, finds them by name or tag,
// and destroys them with platform::Destroy (applied at the end of the frame).
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_set>
#include <utility>
#include <vector>

#include "platform/core/BehaviourList.h"
#include "platform/core/SceneObject.h"
#include "platform/core/SceneService.h"
#include "platform/core/SequenceRunner.h"

namespace platform {

class Scene {
public:
    explicit Scene(std::string sceneName);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    [[nodiscard]] const std::string& Name() const noexcept { return name; }

    SceneObject& CreateObject(std::string objectName, SceneObject* parent = nullptr);
    // Places a detached tree at the top level; it joins the scene (components attach, behaviours wake).
    SceneObject& AddRoot(std::unique_ptr<SceneObject> root);
    [[nodiscard]] const std::vector<std::unique_ptr<SceneObject>>& Roots() const noexcept { return roots; }
    // First object with this name, searching top-level objects and then their descendants.
    [[nodiscard]] SceneObject* Find(std::string_view objectName) const;
    [[nodiscard]] std::vector<SceneObject*> FindWithTag(std::string_view tag) const;
    // Moves a top-level object with its subtree into another scene.
    void MoveRootTo(SceneObject& root, Scene& other);

    // The service of type T, created with T(Scene&) on first request.
    template <class T>
    T& Service() {
        if (T* existing = FindService<T>()) return *existing;
        auto created = std::make_unique<T>(*this);
        T& ref = *created;
        services.emplace_back(std::type_index(typeid(T)), std::move(created));
        return ref;
    }
    template <class T>
    [[nodiscard]] T* FindService() const {
        for (const auto& [type, service] : services) {
            if (type == std::type_index(typeid(T))) return static_cast<T*>(service.get());
        }
        return nullptr;
    }

    [[nodiscard]] SequenceRunner& Sequences() noexcept { return sequences; }

    // Frame steps, called by Engine::Step in this order.
    void StepInput();
    void StepFixed(float fixedDeltaTime);
    void StepStart();
    void StepFrame(float deltaTime);
    void StepSequences(float deltaTime);
    void StepLate(float deltaTime);
    void StepDraw();
    void FlushDestroyed();
    void NotifyFocus(bool focused);
    void NotifyQuit();

    [[nodiscard]] int BehaviourCount() const;

private:
    friend class SceneObject;
    friend class Behaviour;
    friend void Destroy(SceneObject&);

    void TakeRoot(std::unique_ptr<SceneObject> root);
    std::unique_ptr<SceneObject> ReleaseRoot(SceneObject& root);
    void QueueDestroy(SceneObject& object);
    void Register(Behaviour& behaviour);
    void Unregister(Behaviour& behaviour);
    void DestroyNow(SceneObject& object);
    void CompactBehaviours();
    // The behaviour became active and enabled, or stopped being so: an unstarted one may be due to start,
    // a parked one steps again, one gone dormant is parked between frames.
    void ActivityChanged(Behaviour& behaviour);

    std::string name;
    std::vector<std::unique_ptr<SceneObject>> roots;
    // All behaviours, those not started yet, and those whose class steps each frame or late frame; each in
    // registration order, blanked entries closed up between frames.
    BehaviourList behaviours;
    BehaviourList unstarted;
    BehaviourList frameSteppers;
    BehaviourList lateFrameSteppers;
    // Whether an unstarted behaviour joined, or became active and enabled, since the last start pass: most
    // frames none does, and the pass need not walk the pooled copies that wait inactive in the list.
    bool startsPending = false;
    bool parkPending = false;  // a stepping behaviour may have gone dormant since the lists were closed up
    std::uint64_t registrations = 0;
    std::vector<SceneObject*> destroyQueue;
    std::unordered_set<SceneObject*> queued;
    std::vector<std::pair<std::type_index, std::unique_ptr<SceneService>>> services;
    SequenceRunner sequences;
};

}  // namespace platform
