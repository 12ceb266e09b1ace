/*
 * Turns the named asset into the index form that a controller steps through. Compile fills one
 * CompiledController in a fixed order: parameters first, then for each layer its states, its
 * default state and its transitions. Resolve and the two Find methods search that half-built
 * object, so whatever a name refers to has to be in place before the name is looked up. A
 * transition that can't be resolved is logged and skipped, and the rest still compile.
 */
#include "platform/animation/AnimationControllerData.h"

#include <algorithm>
#include <optional>

#include "platform/animation/AnimationClip.h"
#include "platform/core/Log.h"
#include "platform/render/NameHash.h"

namespace platform {
namespace {

void Warn(const AnimationControllerData& data, const std::string& what) {
    Log::Error("Animation controller '" + data.name + "': " + what + "; that entry is left out");
}

// The transition with names resolved against the layer's states and the parameters; nothing (logged) when it
// names something that does not exist or could never fire.
std::optional<CompiledController::Transition> Resolve(const CompiledController& compiled, int layer,
                                                      const AnimationTransition& t,
                                                      const AnimationControllerData& data) {
    CompiledController::Transition resolved;
    // -1 stands for any state here but is also what FindState returns for a miss, so the check
    // below looks at t.from again to tell the two apart.
    resolved.from = t.from.empty() ? -1 : compiled.FindState(layer, NameHash(t.from));
    resolved.to = compiled.FindState(layer, NameHash(t.to));
    resolved.hasExitTime = t.hasExitTime;
    resolved.exitTime = t.exitTime;
    resolved.duration = std::max(t.duration, 0.0F);
    const std::string label = "the transition \"" + t.from + "\" -> \"" + t.to + "\"";
    if ((!t.from.empty() && resolved.from < 0) || resolved.to < 0) {
        Warn(data, label + " names a state that does not exist");
        return std::nullopt;
    }
    if (t.conditions.empty() && !t.hasExitTime) {
        Warn(data, label + " has neither conditions nor an exit time");
        return std::nullopt;
    }
    // One unknown parameter drops the whole transition; leaving out just that condition would let
    // it fire with fewer tests than the asset asks for.
    for (const TransitionCondition& c : t.conditions) {
        const int parameter = compiled.FindParameter(NameHash(c.parameter));
        if (parameter < 0) {
            Warn(data, label + " tests the unknown parameter \"" + c.parameter + "\"");
            return std::nullopt;
        }
        resolved.conditions.push_back({parameter, c.mode, c.threshold});
    }
    return resolved;
}

}  // namespace

std::shared_ptr<const CompiledController> CompiledController::Compile(
    std::shared_ptr<const AnimationControllerData> data) {
    auto compiled = std::make_shared<CompiledController>();
    // Null data gives an empty controller with no layers and a null source, so the returned
    // pointer itself is not null.
    if (!data) return compiled;
    for (const AnimationParameter& p : data->parameters) {
        compiled->parameters.push_back({NameHash(p.name), p.type, p.defaultValue});
    }
    for (const AnimationLayerData& layerData : data->layers) {
        Layer& layer = compiled->layers.emplace_back();
        for (const AnimationStateData& s : layerData.states) {
            // A clip overrides the state's own length and loop flag, but speed still comes from
            // the state: length 1 with a 2.5 second clip compiles to 2.5.
            const float length = s.clip ? s.clip->length : s.length;
            layer.states.push_back(
                {NameHash(s.name), length, s.speed, s.clip ? s.clip->loop : s.loop, s.clip.get()});
        }
        const int index = static_cast<int>(compiled->layers.size()) - 1;
        // A layer without states keeps defaultState at -1; otherwise it ends up a valid index, 0
        // when the named state is missing.
        if (!layer.states.empty()) {
            const bool named = !layerData.defaultState.empty();
            layer.defaultState = named ? compiled->FindState(index, NameHash(layerData.defaultState)) : 0;
            if (layer.defaultState < 0) {
                Warn(*data, "the default state \"" + layerData.defaultState + "\" does not exist");
                layer.defaultState = 0;
            }
        }
        for (const AnimationTransition& t : layerData.transitions) {
            if (auto resolved = Resolve(*compiled, index, t, *data))
                layer.transitions.push_back(std::move(*resolved));
        }
    }
    // Moved last, since the loops above still read through data.
    compiled->source = std::move(data);
    return compiled;
}

// Linear search; with duplicate hashes the first entry wins, and -1 means none.
int CompiledController::FindParameter(int nameHash) const {
    for (std::size_t i = 0; i < parameters.size(); ++i) {
        if (parameters[i].nameHash == nameHash) return static_cast<int>(i);
    }
    return -1;
}

int CompiledController::FindState(int layer, int nameHash) const {
    if (layer < 0 || layer >= static_cast<int>(layers.size())) return -1;
    const auto& states = layers[static_cast<std::size_t>(layer)].states;
    for (std::size_t i = 0; i < states.size(); ++i) {
        if (states[i].nameHash == nameHash) return static_cast<int>(i);
    }
    return -1;
}

}  // namespace platform
