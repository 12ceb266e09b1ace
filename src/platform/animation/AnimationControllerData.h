// AnimationControllerData - the state machine asset an animation controller
// runs: parameters, and per layer its states, default state and transitions.
//
// Content writes it as plain data (names, not numbers) and shares it between
// every controller of a template through shared_ptr<const ...>. A state has a
// length in seconds (its clip's length when it has a clip), a speed and a loop
// flag. A transition moves from one state (or, with an empty from, from any
// other state) to another when all its conditions hold and, if it has an
// exit time, once the source's normalised time reaches it; it blends over
// duration, a fraction of the source state's length. Compile() resolves the
// names once; entries that name nothing are dropped with a log line.
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace platform {

class AnimationClip;

enum class AnimationParameterType { Float = 0, Bool = 1, Trigger = 2 };

struct AnimationParameter {
    std::string name;
    AnimationParameterType type = AnimationParameterType::Float;
    float defaultValue = 0;  // floats; bools are true when not 0
};

enum class ConditionMode { If = 0, IfNot = 1, Greater = 2, Less = 3 };

struct TransitionCondition {
    ConditionMode mode = ConditionMode::If;  // If: trigger set / bool true; IfNot: bool false
    std::string parameter;
    float threshold = 0;  // Greater / Less on floats
};

struct AnimationTransition {
    std::string from;  // empty: from any other state
    std::string to;
    std::vector<TransitionCondition> conditions;
    bool hasExitTime = false;
    float exitTime = 1.0F;  // normalised time of the source state
    float duration = 0.0F;  // blend time as a fraction of the source state's length
};

struct AnimationStateData {
    std::string name;
    float length = 1.0F;  // seconds; ignored when a clip is set
    float speed = 1.0F;
    bool loop = true;
    std::shared_ptr<const AnimationClip> clip;
};

struct AnimationLayerData {
    std::string name = "Base Layer";
    std::vector<AnimationStateData> states;
    std::string defaultState;  // empty: the first state
    std::vector<AnimationTransition> transitions;
};

struct AnimationControllerData {
    std::string name;
    std::vector<AnimationParameter> parameters;
    std::vector<AnimationLayerData> layers;
};

// The resolved form a controller runs on (indices instead of names).
struct CompiledController {
    struct State {
        int nameHash = 0;
        float length = 1;
        float speed = 1;
        bool loop = true;
        const AnimationClip* clip = nullptr;
    };
    struct Condition {
        int parameter = 0;
        ConditionMode mode = ConditionMode::If;
        float threshold = 0;
    };
    struct Transition {
        int from = -1;  // -1: any state
        int to = 0;
        std::vector<Condition> conditions;
        bool hasExitTime = false;
        float exitTime = 1;
        float duration = 0;
    };
    struct Layer {
        std::vector<State> states;
        std::vector<Transition> transitions;
        int defaultState = -1;
    };
    struct Parameter {
        int nameHash = 0;
        AnimationParameterType type = AnimationParameterType::Float;
        float defaultValue = 0;
    };

    std::shared_ptr<const AnimationControllerData> source;  // keeps the clips alive
    std::vector<Parameter> parameters;
    std::vector<Layer> layers;

    [[nodiscard]] static std::shared_ptr<const CompiledController> Compile(
        std::shared_ptr<const AnimationControllerData> data);
    [[nodiscard]] int FindParameter(int nameHash) const;
    [[nodiscard]] int FindState(int layer, int nameHash) const;
};

}  // namespace platform
