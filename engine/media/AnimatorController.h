#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace engine {

enum class AnimatorControllerParameterType { Float, Int, Bool, Trigger };

// If/IfNot test bools and triggers, Greater/Less floats and ints, Equals/NotEqual ints.
enum class AnimatorConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };

struct AnimatorControllerParameter {
    std::string name;
    AnimatorControllerParameterType type = AnimatorControllerParameterType::Float;
    float defaultFloat = 0.0f;
    int32_t defaultInt = 0;
    bool defaultBool = false;
    bool operator==(const AnimatorControllerParameter&) const = default;
};

// What an animation event passes to its method: nothing, a string, an int or a float.
using AnimationEventArgument = std::variant<std::monostate, std::string, int32_t, float>;

// A call of a named method at a time of its clip. It may also carry an object: the path
// of a built-in resource, loaded when the event fires (empty: none).
struct AnimationEvent {
    float time = 0.0f; // seconds into the clip
    std::string functionName;
    AnimationEventArgument argument;
    std::string objectReferenceParameter{};
    bool operator==(const AnimationEvent&) const = default;
};

// A clip as the state machine sees it: its length, whether it loops, and its events.
struct AnimationClip {
    std::string name;
    float length = 1.0f; // seconds
    bool loop = false;
    std::vector<AnimationEvent> events;
    bool operator==(const AnimationClip&) const = default;
};

struct AnimatorCondition {
    AnimatorConditionMode mode = AnimatorConditionMode::If;
    std::string parameter;
    float threshold = 0.0f;
    bool operator==(const AnimatorCondition&) const = default;
};

// A transition is taken when all its conditions hold and, with an exit time, when the
// source's normalized time passes exitTime: below 1 that point comes round on every pass
// of the clip; from 1 on it counts once reached. A transition with neither conditions nor
// an exit time is never taken. `duration` is the cross-fade in seconds; 0 switches at once.
struct AnimatorStateTransition {
    std::string destination;
    std::vector<AnimatorCondition> conditions;
    bool hasExitTime = false;
    float exitTime = 1.0f;
    float duration = 0.0f;
    // For transitions from any state: whether one may restart the state it leads to.
    bool canTransitionToSelf = true;
    bool operator==(const AnimatorStateTransition&) const = default;
};

// A transition taken when one parameter meets `mode`: a trigger or bool set (If) or clear
// (IfNot), or a number against `threshold`.
inline AnimatorStateTransition TransitionWhen(std::string destination, AnimatorConditionMode mode,
                                              std::string parameter, float threshold = 0.0f) {
    AnimatorStateTransition transition;
    transition.destination = std::move(destination);
    transition.conditions = {{mode, std::move(parameter), threshold}};
    return transition;
}

// A transition taken once the source's clip has reached `exitTime` (by default, played through).
inline AnimatorStateTransition TransitionAtEnd(std::string destination, float exitTime = 1.0f) {
    AnimatorStateTransition transition;
    transition.destination = std::move(destination);
    transition.hasExitTime = true;
    transition.exitTime = exitTime;
    return transition;
}

// One clip of a blend tree and the parameter value at which it plays alone.
struct ChildMotion {
    std::string clip;
    float threshold = 0.0f;
    bool operator==(const ChildMotion&) const = default;
};

// A one-dimensional blend tree: its children, in threshold order, are weighted by a float
// parameter. The two children whose thresholds lie either side of the value share the
// weight by how close it is to each; outside the thresholds the end child takes it all.
struct BlendTree {
    std::string parameter;
    std::vector<ChildMotion> children;
    bool operator==(const BlendTree&) const = default;
};

// A state plays one clip (by name; none makes a 1 s state without events), or a blend tree
// of clips, at a speed.
struct AnimatorState {
    std::string name;
    std::string clip;
    float speed = 1.0f;
    std::vector<AnimatorStateTransition> transitions;
    std::optional<BlendTree> blendTree = std::nullopt;
    bool operator==(const AnimatorState&) const = default;
};

struct AnimatorControllerLayer {
    std::string name;
    std::string defaultState; // empty: the first state
    std::vector<AnimatorState> states;
    std::vector<AnimatorStateTransition> anyStateTransitions; // tried before the state's own
    bool operator==(const AnimatorControllerLayer&) const = default;
};

// An animator's state machines as data, with a JSON form for content:
// {"name", "parameters": [{"name", "type": "Float|Int|Bool|Trigger", "default"}],
//  "clips": [{"name", "length", "loop", "events": [{"time", "function", "string", "int" or "float", "object"}]}],
//  "layers": [{"name", "defaultState", "states": [{"name", "clip" or "blendTree", "speed", "transitions": [T]}],
//              "anyStateTransitions": [T]}]}
// with "blendTree": {"parameter", "children": [{"clip", "threshold"}]}
// and T = {"to", "conditions": [{"mode", "parameter", "threshold"}], "hasExitTime", "exitTime",
// "duration", "canTransitionToSelf"}. Keys other than the names may be left out.
struct AnimatorController {
    std::string name;
    std::vector<AnimatorControllerParameter> parameters;
    std::vector<AnimationClip> animationClips;
    std::vector<AnimatorControllerLayer> layers;

    const AnimationClip* FindClip(std::string_view clipName) const;
    // What is wrong with the controller (a missing state, clip or parameter, a condition
    // that does not fit its parameter's type, ...), or nothing.
    std::optional<std::string> Validate() const;

    std::string ToJson() const;
    // Empty, with the reason in `error`, for malformed JSON or an invalid controller.
    static std::optional<AnimatorController> FromJson(std::string_view text, std::string* error = nullptr);

    bool operator==(const AnimatorController&) const = default;
};

} // namespace engine
