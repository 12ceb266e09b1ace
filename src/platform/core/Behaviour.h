// Behaviour - a scripted component: game code derives from it and overrides
// the calls it needs.
//
// Calls, all from the engine on the main thread:
//   OnCreate   once, when the object first becomes active in a scene
//   OnEnable / OnDisable   whenever it becomes (in)active and enabled
//   OnStart    once, before its first OnFrame
//   OnFrame(dt), OnLateFrame(dt)   every frame while active and enabled
//   OnDestroy  when the object leaves the scene after OnCreate
//   OnFocusChanged / OnQuit   application notifications
// Sequences started with StartSequence run on the scene's runner and stop
// when the object is deactivated or destroyed. A copied behaviour starts
// fresh: runtime state (created, started, sequences) is never copied.
// A class that leaves OnFrame or OnLateFrame as it is here is dropped from
// that step after its first call, so a scene of thousands of plain
// behaviours walks only the few that step; an override therefore never
// calls these two base versions.
#pragma once

#include <cstdint>

#include "platform/core/ObjectComponent.h"
#include "platform/core/SequenceRunner.h"

namespace platform {

class Behaviour : public ObjectComponent {
public:
    Behaviour() = default;
    Behaviour(const Behaviour& other) : ObjectComponent(other), enabled(other.enabled) {}
    Behaviour& operator=(const Behaviour&) = delete;
    ~Behaviour() override = default;

    [[nodiscard]] bool IsEnabled() const noexcept { return enabled; }
    void SetEnabled(bool value);
    [[nodiscard]] bool IsActiveAndEnabled() const;

    SequenceRunner::Id StartSequence(Sequence sequence);
    void StopSequence(SequenceRunner::Id id);
    void StopAllSequences();

protected:
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    virtual void OnStart() {}
    virtual void OnFrame(float /*deltaTime*/) { stepsFrame = false; }
    virtual void OnLateFrame(float /*deltaTime*/) { stepsLateFrame = false; }
    virtual void OnDestroy() {}
    virtual void OnFocusChanged(bool /*focused*/) {}
    virtual void OnQuit() {}

    void OnAttach(Scene& owner) override;
    void OnDetach(Scene& owner) override;
    void OnActiveChanged(bool activeInHierarchy) override;

private:
    friend class Scene;
    friend class BehaviourList;
    bool enabled = true;
    bool created = false;
    bool started = false;
    bool live = false;           // active in hierarchy as last heard
    bool stepsFrame = true;      // false once the do-nothing OnFrame above has run
    bool stepsLateFrame = true;  // likewise OnLateFrame
    Scene* scene = nullptr;
    // Places in the scene's lists (BehaviourList::kAbsent when not in one).
    int registeredSlot = -1;
    int unstartedSlot = -1;
    int frameSlot = -1;
    int lateFrameSlot = -1;
    std::uint64_t registrationOrder = 0;  // the scene's count of registrations when this one joined
};

}  // namespace platform
