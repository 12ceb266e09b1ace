/*
 * Plays a compiled state machine on a skeleton. Each layer holds a current state and, during a
 * fade, a next one, with times counted in passes through the state: 1.5 is halfway through the
 * second pass. Advance and Evaluate lead to Step, which moves every layer, firing clip events and
 * handling transitions or fades, and then poses the bones. Play and CrossFade change a layer
 * directly, whereas parameters act through transition conditions in a later step. The vectors
 * layers and values run parallel to the compiled layers and parameters, so Restart must follow any
 * change of the compiled data.
 */
#include "platform/animation/AnimationController.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/animation/AnimationClip.h"
#include "platform/animation/AnimationService.h"
#include "platform/animation/ClipEventReceiver.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"

namespace platform {
namespace {
constexpr float kShortestLength = 1e-4F;
// Frame times of 1/60 s add up to slightly less than a whole second in floats; exit times allow for that.
constexpr float kExitTimeSlack = 1e-5F;

// State times are divided by this length, so a state of length 0 counts as 0.0001 s and avoids a
// division by zero.
float SafeLength(const CompiledController::State& state) {
    return std::max(state.length, kShortestLength);
}
}  // namespace

AnimationController::AnimationController(std::shared_ptr<const AnimationControllerData> data) {
    SetData(std::move(data));
}

// A copy shares the compiled data and takes over speed and enabled. Playback position, parameter
// values and bone bindings are not copied: the copy starts in its default states and binds the
// bones of its own object.
AnimationController::AnimationController(const AnimationController& other)
    : ClonedComponent(other), speed(other.speed), compiled(other.compiled), enabled(other.enabled) {
    Restart();
}

void AnimationController::SetData(std::shared_ptr<const AnimationControllerData> data) {
    compiled = CompiledController::Compile(std::move(data));
    // Makes the next Pose bind the new data's clips before it moves any bone.
    clipsBound = false;
    Restart();
}

const AnimationControllerData* AnimationController::Data() const noexcept {
    return compiled ? compiled->source.get() : nullptr;
}

// Lists clips in layer and state order; a clip used by two states appears twice.
std::vector<const AnimationClip*> AnimationController::Clips() const {
    std::vector<const AnimationClip*> clips;
    if (!compiled) return clips;
    for (const auto& layer : compiled->layers) {
        for (const auto& state : layer.states) {
            if (state.clip != nullptr) clips.push_back(state.clip);
        }
    }
    return clips;
}

// Resets parameters as well as states and ends any fade. Without compiled data both vectors end up
// empty.
void AnimationController::Restart() {
    layers.assign(compiled ? compiled->layers.size() : 0, Layer{});
    values.clear();
    if (!compiled) return;
    for (std::size_t i = 0; i < layers.size(); ++i) layers[i].state = compiled->layers[i].defaultState;
    for (const auto& p : compiled->parameters) {
        // A trigger starts unset whatever default it declares, so no transition fires from data
        // alone.
        values.push_back(p.type == AnimationParameterType::Trigger ? 0.0F : p.defaultValue);
    }
}

// Keys are name hashes and are not forgotten on Restart or SetData, so a bad call repeated every
// frame logs one line.
void AnimationController::ReportOnce(int key, const std::string& what) const {
    if (std::find(reported.begin(), reported.end(), key) != reported.end()) return;
    reported.push_back(key);
    const std::string owner = ObjectOrNull() != nullptr ? Object().name : std::string("?");
    Log::Error("AnimationController '" + owner + "': " + what);
}

// A negative layer searches all layers, and the first that holds the state wins; its index is
// written back to layer for the caller. On failure the callers leave playback untouched.
bool AnimationController::Locate(int stateHash, int& layer, int& state) {
    if (compiled) {
        const int first = layer < 0 ? 0 : layer;
        const int last = layer < 0 ? static_cast<int>(layers.size()) - 1 : layer;
        for (int l = first; l <= last; ++l) {
            state = compiled->FindState(l, stateHash);
            if (state >= 0) {
                layer = l;
                return true;
            }
        }
    }
    ReportOnce(stateHash, "no state with hash " + std::to_string(stateHash) +
                              (layer >= 0 ? " on layer " + std::to_string(layer) : std::string()) +
                              "; ignored");
    return false;
}

void AnimationController::Play(std::string_view name, int layer, float normalizedTime) {
    // Checked here so that the log can show the name; the overload below knows only the hash.
    // Without compiled data the call goes on to that overload, which reports it.
    if (compiled && !HasState(layer, NameHash(name))) {
        ReportOnce(NameHash(name), "no state \"" + std::string(name) + "\"; ignored");
        return;
    }
    Play(NameHash(name), layer, normalizedTime);
}

void AnimationController::Play(int stateHash, int layer, float normalizedTime) {
    int state = -1;
    if (!Locate(stateHash, layer, state)) return;
    Layer& target = layers[static_cast<std::size_t>(layer)];
    target.state = state;
    target.time = normalizedTime;
    // Drops a fade in progress, so the state shows at full weight at once.
    target.next = -1;
}

void AnimationController::CrossFade(std::string_view name, float normalizedDuration, int layer,
                                    float offset) {
    if (compiled && !HasState(layer, NameHash(name))) {
        ReportOnce(NameHash(name), "no state \"" + std::string(name) + "\"; ignored");
        return;
    }
    CrossFade(NameHash(name), normalizedDuration, layer, offset);
}

void AnimationController::CrossFade(int stateHash, float normalizedDuration, int layer, float offset) {
    int state = -1;
    if (!Locate(stateHash, layer, state)) return;
    BeginFade(layers[static_cast<std::size_t>(layer)], state, normalizedDuration, offset);
}

// A fade begun during another one replaces its target and starts counting again, while the source
// state stays the same.
void AnimationController::BeginFade(Layer& layer, int to, float normalizedDuration, float normalizedOffset) {
    // The index is worked out from the address, so layer must be an element of layers and not a
    // copy.
    const auto index = static_cast<std::size_t>(&layer - layers.data());
    // With no source state or no duration there is nothing to blend, and the switch is immediate.
    if (layer.state < 0 || normalizedDuration <= 0) {
        layer.state = to;
        layer.time = normalizedOffset;
        layer.next = -1;
        return;
    }
    const auto& source = compiled->layers[index].states[static_cast<std::size_t>(layer.state)];
    layer.next = to;
    layer.nextTime = normalizedOffset;
    layer.fadeElapsed = 0;
    // The duration is given as a share of the source state's length: 0.25 of a 2 s state makes a
    // fade of 0.5 s.
    layer.fadeDuration = normalizedDuration * SafeLength(source);
}

// Returns the index into values, or -1 after reporting. The type has to match because all kinds
// share one float vector, where SetFloat on a bool would otherwise go unnoticed.
int AnimationController::Parameter(int nameHash, AnimationParameterType type) const {
    const int index = compiled ? compiled->FindParameter(nameHash) : -1;
    if (index < 0 || compiled->parameters[static_cast<std::size_t>(index)].type != type) {
        ReportOnce(nameHash, "no parameter of that kind with hash " + std::to_string(nameHash) + "; ignored");
        return -1;
    }
    return index;
}

void AnimationController::SetTrigger(int nameHash) {
    if (const int i = Parameter(nameHash, AnimationParameterType::Trigger); i >= 0)
        values[static_cast<std::size_t>(i)] = 1;
}
void AnimationController::ResetTrigger(int nameHash) {
    if (const int i = Parameter(nameHash, AnimationParameterType::Trigger); i >= 0)
        values[static_cast<std::size_t>(i)] = 0;
}
void AnimationController::SetBool(int nameHash, bool value) {
    if (const int i = Parameter(nameHash, AnimationParameterType::Bool); i >= 0) {
        values[static_cast<std::size_t>(i)] = value ? 1.0F : 0.0F;
    }
}
bool AnimationController::GetBool(int nameHash) const {
    const int i = Parameter(nameHash, AnimationParameterType::Bool);
    return i >= 0 && values[static_cast<std::size_t>(i)] != 0;
}
void AnimationController::SetFloat(int nameHash, float value) {
    if (const int i = Parameter(nameHash, AnimationParameterType::Float); i >= 0)
        values[static_cast<std::size_t>(i)] = value;
}
float AnimationController::GetFloat(int nameHash) const {
    const int i = Parameter(nameHash, AnimationParameterType::Float);
    return i >= 0 ? values[static_cast<std::size_t>(i)] : 0.0F;
}

AnimationStateInfo AnimationController::Info(std::size_t layer, int state, float time) const {
    if (!compiled || state < 0) return {};
    const auto& s = compiled->layers[layer].states[static_cast<std::size_t>(state)];
    // The time is passed on unwrapped, so the third pass of a looping state reads 2 and a
    // fraction.
    return {s.nameHash, s.length, time, s.speed, s.loop};
}

AnimationStateInfo AnimationController::CurrentState(int layer) const {
    if (layer < 0 || layer >= LayerCount()) return {};
    const Layer& l = layers[static_cast<std::size_t>(layer)];
    return Info(static_cast<std::size_t>(layer), l.state, l.time);
}

AnimationStateInfo AnimationController::NextState(int layer) const {
    if (layer < 0 || layer >= LayerCount()) return {};
    const Layer& l = layers[static_cast<std::size_t>(layer)];
    return Info(static_cast<std::size_t>(layer), l.next, l.nextTime);
}

bool AnimationController::IsBlending(int layer) const {
    return layer >= 0 && layer < LayerCount() && layers[static_cast<std::size_t>(layer)].next >= 0;
}

bool AnimationController::HasState(int layer, int stateHash) const {
    if (!compiled) return false;
    // A negative layer asks whether any layer has the state.
    if (layer >= 0) return compiled->FindState(layer, stateHash) >= 0;
    for (int l = 0; l < LayerCount(); ++l) {
        if (compiled->FindState(l, stateHash) >= 0) return true;
    }
    return false;
}

void AnimationController::Advance(float deltaTime) {
    if (enabled) Step(deltaTime);
}

// Steps even when the component is disabled, unlike Advance.
void AnimationController::Evaluate(float deltaTime) {
    Step(deltaTime);
}

// A deltaTime of 0 moves no time and fires no events but still poses the bones, which makes a
// preceding Play visible.
void AnimationController::Step(float deltaTime) {
    if (!compiled) return;
    const float scaled = deltaTime * speed;
    for (std::size_t i = 0; i < layers.size(); ++i) StepLayer(i, scaled);
    // Runs after all layers have moved, so event handlers run before this step's pose is written.
    Pose();
}

void AnimationController::StepLayer(std::size_t index, float dt) {
    Layer& layer = layers[index];
    if (layer.state < 0) return;
    const auto& states = compiled->layers[index].states;
    const auto& current = states[static_cast<std::size_t>(layer.state)];
    const float before = layer.time;
    // Seconds become passes here: 0.5 s at speed 1 in a 2 s state adds 0.25.
    layer.time += dt * current.speed / SafeLength(current);
    FireEvents(current, before, layer.time);
    // Transitions are tested only outside a fade, so a running fade can be replaced by Play or
    // CrossFade but not by another transition.
    if (layer.next < 0) {
        // A frozen controller (speed 0) does not change state either.
        if (speed != 0) TryTransition(index);
        return;
    }
    const auto& next = states[static_cast<std::size_t>(layer.next)];
    const float nextBefore = layer.nextTime;
    layer.nextTime += dt * next.speed / SafeLength(next);
    FireEvents(next, nextBefore, layer.nextTime);
    // Fade time follows the controller's speed but not the speeds of the two states.
    layer.fadeElapsed += dt;
    if (layer.fadeElapsed >= layer.fadeDuration) {
        layer.state = layer.next;
        // The target keeps the time it gained during the fade, so its motion goes on without a
        // jump.
        layer.time = layer.nextTime;
        layer.next = -1;
    }
}

// Bools and triggers are stored as 0 or 1, which If and IfNot test; Greater and Less are strict,
// so a value equal to the threshold meets neither.
bool AnimationController::ConditionHolds(const CompiledController::Condition& condition) const {
    const float value = values[static_cast<std::size_t>(condition.parameter)];
    switch (condition.mode) {
        case ConditionMode::If:
            return value != 0;
        case ConditionMode::IfNot:
            return value == 0;
        case ConditionMode::Greater:
            return value > condition.threshold;
        case ConditionMode::Less:
            return value < condition.threshold;
    }
    return false;
}

bool AnimationController::TryTransition(std::size_t index) {
    Layer& layer = layers[index];
    const auto& data = compiled->layers[index];
    const auto& current = data.states[static_cast<std::size_t>(layer.state)];
    // The first transition that qualifies is taken, so their order is their priority.
    for (const auto& t : data.transitions) {
        // A negative from means any state; such a transition is skipped when it leads to the state
        // already playing, which would otherwise restart over and over.
        if (t.from >= 0 ? t.from != layer.state : t.to == layer.state) continue;
        if (t.hasExitTime) {
            // In a looping state an exit time below 1 comes round in every pass: at time 3.95 the
            // progress is 0.95, enough for 0.9. An exit time of 1 or more counts whole passes, so
            // 2 waits for the end of the second.
            const float progress =
                current.loop && t.exitTime < 1 ? layer.time - std::floor(layer.time) : layer.time;
            if (progress + kExitTimeSlack < t.exitTime) continue;
        }
        // An empty condition list holds, so a transition without conditions or exit time is taken
        // at the first test.
        if (!std::all_of(t.conditions.begin(), t.conditions.end(),
                         [this](const auto& c) { return ConditionHolds(c); })) {
            continue;
        }
        // Triggers are used up only by a transition that is taken; otherwise they stay set for
        // later steps. Layers are stepped in order, so a later layer finds a trigger already
        // cleared by an earlier one.
        for (const auto& c : t.conditions) {
            if (compiled->parameters[static_cast<std::size_t>(c.parameter)].type ==
                AnimationParameterType::Trigger) {
                values[static_cast<std::size_t>(c.parameter)] = 0;
            }
        }
        BeginFade(layer, t.to, t.duration, 0);
        return true;
    }
    return false;
}

void AnimationController::FireEvents(const CompiledController::State& state, float fromTime, float toTime) {
    if (state.clip == nullptr || ObjectOrNull() == nullptr) return;
    const float length = SafeLength(state);
    // Passes are turned back into seconds of playback. In a looping 2 s state and clip, going from
    // 0.9 to 1.1 covers 1.8 s to 2.2 s and fires an event placed at 0.1 s.
    state.clip->ForEachEventPassed(fromTime * length, toTime * length,
                                   [this](const std::string& name) { DispatchClipEvent(Object(), name); });
}

void AnimationController::Pose() {
    if (ObjectOrNull() == nullptr) return;
    Transform& root = GetTransform();
    if (!clipsBound) {
        // Every clip is bound before the first pose, so rest poses are the unanimated ones.
        for (const auto& layer : compiled->layers) {
            for (const auto& state : layer.states) {
                if (state.clip != nullptr) (void)bindings.For(*state.clip, root);
            }
        }
        clipsBound = true;
    }
    // Layers are applied in index order, so a later layer overwrites the bones it shares with an
    // earlier one.
    for (std::size_t i = 0; i < layers.size(); ++i) {
        const Layer& layer = layers[i];
        const auto& states = compiled->layers[i].states;
        const AnimationClip* from =
            layer.state >= 0 ? states[static_cast<std::size_t>(layer.state)].clip : nullptr;
        const AnimationClip* to =
            layer.next >= 0 ? states[static_cast<std::size_t>(layer.next)].clip : nullptr;
        // A blend starts from the source pose where the source animates a bone, else from the rest pose.
        if (to != nullptr) bindings.RestoreRest(*to, root);
        if (from != nullptr) {
            const auto& s = states[static_cast<std::size_t>(layer.state)];
            // The source is applied at full weight first, because the target's blend below starts
            // from whatever the bones hold.
            from->Apply(bindings.For(*from, root), from->WrapTime(layer.time * SafeLength(s)));
        }
        if (to != nullptr) {
            const auto& s = states[static_cast<std::size_t>(layer.next)];
            // After 0.1 s of a 0.5 s fade the target moves each bone 0.2 of the way from the
            // source pose.
            const float weight = layer.fadeDuration > 0
                                     ? std::clamp(layer.fadeElapsed / layer.fadeDuration, 0.0F, 1.0F)
                                     : 1.0F;
            to->Apply(bindings.For(*to, root), to->WrapTime(layer.nextTime * SafeLength(s)), weight);
        }
    }
}

void AnimationController::OnAttach(Scene& owner) {
    listing.Attach(owner);
}

void AnimationController::OnDetach(Scene& owner) {
    listing.Detach(owner, *this);
}

void AnimationController::OnActiveChanged(bool activeInHierarchy) {
    // The listing's answer decides whether playback restarts; a restart also returns the
    // parameters to their initial values.
    if (listing.ActiveChanged(activeInHierarchy, *this)) Restart();
}

}  // namespace platform
