/*
 * Turns attach, detach and activity notices into the script callbacks, and keeps the scene's lists
 * and sequence runner in step. The flag enabled is the script's own switch and live is the
 * object's state; the script runs only when both hold.
 */
#include "platform/core/Behaviour.h"

#include "platform/core/Log.h"
#include "platform/core/Scene.h"

namespace platform {

void Behaviour::SetEnabled(bool value) {
    if (enabled == value) return;
    enabled = value;
    // The scene hears of the change before the callback runs.
    if (live && scene != nullptr) scene->ActivityChanged(*this);
    if (!live) return;
    if (enabled) {
        OnEnable();
    } else {
        OnDisable();
    }
}

bool Behaviour::IsActiveAndEnabled() const {
    return live && enabled;
}

SequenceRunner::Id Behaviour::StartSequence(Sequence sequence) {
    if (scene == nullptr || !live) {
        Log::Error(
            "StartSequence: the behaviour's object is not active in a scene; the sequence does not run");
        return 0;
    }
    return scene->Sequences().Start(std::move(sequence), this);
}

void Behaviour::StopSequence(SequenceRunner::Id id) {
    if (scene != nullptr) scene->Sequences().Stop(id);
}

void Behaviour::StopAllSequences() {
    if (scene != nullptr) scene->Sequences().StopAll(this);
}

void Behaviour::OnAttach(Scene& owner) {
    scene = &owner;
    owner.Register(*this);
}

void Behaviour::OnDetach(Scene& owner) {
    // OnDestroy runs while scene is still set, so it can still use the scene.
    if (created) OnDestroy();
    owner.Sequences().StopAll(this);
    owner.Unregister(*this);
    scene = nullptr;
    live = false;
}

void Behaviour::OnActiveChanged(bool activeInHierarchy) {
    // A repeated notice must not run the callbacks twice.
    if (activeInHierarchy == live) return;
    live = activeInHierarchy;
    if (enabled && scene != nullptr) scene->ActivityChanged(*this);
    if (live) {
        if (!created) {
            created = true;
            OnCreate();
        }
        // Both flags are read again because OnCreate may have changed them.
        if (enabled && live) OnEnable();
        return;
    }
    if (enabled) OnDisable();
    // Deactivation stops sequences even for a disabled behaviour; SetEnabled(false) alone leaves
    // them running.
    if (scene != nullptr) scene->Sequences().StopAll(this);
}

}  // namespace platform
