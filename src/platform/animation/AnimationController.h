// AnimationController - runs an AnimationControllerData state machine on its
// object: named states with lengths, Play and CrossFade, trigger, bool and
// float parameters, speed, and the clips of its states posing the skeleton
// below the object.
//
// Time: each layer's current state has a normalised time (0 at its start, 1
// after one length; it keeps growing, so its whole part counts loops). The
// scene's AnimationService calls Advance with the frame time while the
// object is active and the controller enabled; normalised time grows by
// dt * speed * state speed / length. Play and CrossFade take effect at once:
// CurrentState reports the new state (or, during a cross-fade, still the
// source until the blend completes; NextState is the destination). After
// every step the transitions of the data are checked (one per step and
// layer, never while blending; a transition from any state does not restart
// the state it would enter) and clip events passed are delivered
// (ClipEventReceiver). Speed 0 freezes time, blends, transitions and events.
// During a blend the destination's clip is mixed over the source's (or over
// the rest pose where the source does not move a bone). When its
// object becomes active the controller starts over: default states at time
// 0, parameters at their defaults. Unknown states and parameters are
// reported once each and otherwise ignored.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "platform/animation/AnimationControllerData.h"
#include "platform/animation/ClipBindings.h"
#include "platform/core/ObjectComponent.h"
#include "platform/core/ServiceListing.h"
#include "platform/render/NameHash.h"

namespace platform {

class AnimationService;

struct AnimationStateInfo {
    int nameHash = 0;  // 0 without a state
    float length = 0;  // seconds
    float normalizedTime = 0;
    float speed = 1;
    bool loop = false;

    [[nodiscard]] bool Is(std::string_view name) const noexcept { return nameHash == NameHash(name); }
};

class AnimationController : public ClonedComponent<AnimationController> {
public:
    AnimationController() = default;
    explicit AnimationController(std::shared_ptr<const AnimationControllerData> data);
    AnimationController(const AnimationController& other);
    AnimationController& operator=(const AnimationController&) = delete;
    ~AnimationController() override = default;

    // Replaces the state machine and starts it over.
    void SetData(std::shared_ptr<const AnimationControllerData> data);
    [[nodiscard]] const AnimationControllerData* Data() const noexcept;
    // The clips of every state, layer by layer (what bakers sample).
    [[nodiscard]] std::vector<const AnimationClip*> Clips() const;

    float speed = 1.0F;
    [[nodiscard]] bool IsEnabled() const noexcept { return enabled; }
    void SetEnabled(bool value) noexcept { enabled = value; }

    // Layer -1: the first layer that has the state.
    void Play(std::string_view name, int layer = -1, float normalizedTime = 0);
    void Play(int stateHash, int layer = -1, float normalizedTime = 0);
    void CrossFade(std::string_view name, float normalizedDuration, int layer = -1, float offset = 0);
    void CrossFade(int stateHash, float normalizedDuration, int layer = -1, float offset = 0);

    void SetTrigger(std::string_view name) { SetTrigger(NameHash(name)); }
    void SetTrigger(int nameHash);
    void ResetTrigger(std::string_view name) { ResetTrigger(NameHash(name)); }
    void ResetTrigger(int nameHash);
    void SetBool(std::string_view name, bool value) { SetBool(NameHash(name), value); }
    void SetBool(int nameHash, bool value);
    [[nodiscard]] bool GetBool(std::string_view name) const { return GetBool(NameHash(name)); }
    [[nodiscard]] bool GetBool(int nameHash) const;
    void SetFloat(std::string_view name, float value) { SetFloat(NameHash(name), value); }
    void SetFloat(int nameHash, float value);
    [[nodiscard]] float GetFloat(std::string_view name) const { return GetFloat(NameHash(name)); }
    [[nodiscard]] float GetFloat(int nameHash) const;

    [[nodiscard]] int LayerCount() const noexcept { return static_cast<int>(layers.size()); }
    [[nodiscard]] AnimationStateInfo CurrentState(int layer = 0) const;
    [[nodiscard]] AnimationStateInfo NextState(int layer = 0) const;
    [[nodiscard]] bool IsBlending(int layer = 0) const;
    [[nodiscard]] bool HasState(int layer, int stateHash) const;

    // The frame step (does nothing while disabled).
    void Advance(float deltaTime);
    // Forced evaluation: steps by deltaTime (0: just checks transitions and poses) even while disabled.
    void Evaluate(float deltaTime = 0);

protected:
    void OnAttach(Scene& owner) override;
    void OnDetach(Scene& owner) override;
    void OnActiveChanged(bool activeInHierarchy) override;

private:
    struct Layer {
        int state = -1;
        float time = 0;  // normalised
        int next = -1;
        float nextTime = 0;
        float fadeElapsed = 0;
        float fadeDuration = 0;
    };

    void Restart();
    void Step(float deltaTime);
    void StepLayer(std::size_t index, float dt);
    bool TryTransition(std::size_t index);
    void BeginFade(Layer& layer, int to, float normalizedDuration, float normalizedOffset);
    void FireEvents(const CompiledController::State& state, float fromTime, float toTime);
    void Pose();
    [[nodiscard]] bool ConditionHolds(const CompiledController::Condition& condition) const;
    [[nodiscard]] AnimationStateInfo Info(std::size_t layer, int state, float time) const;
    // Resolves layer -1 to the first layer with the state; false (reported once) when none has it.
    bool Locate(int stateHash, int& layer, int& state);
    int Parameter(int nameHash, AnimationParameterType type) const;
    void ReportOnce(int key, const std::string& what) const;

    std::shared_ptr<const CompiledController> compiled;
    std::vector<Layer> layers;
    std::vector<float> values;  // per parameter; bools and triggers are 0 or 1
    ClipBindings bindings;
    mutable std::vector<int> reported;
    ServiceListing<AnimationService> listing;
    bool enabled = true;
    bool clipsBound = false;
};

}  // namespace platform
