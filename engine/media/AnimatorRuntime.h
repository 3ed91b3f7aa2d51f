#pragma once
#include "engine/media/AnimatorController.h"

#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace engine {

// Where a layer's state machine stands in one state.
struct AnimatorStateInfo {
    int32_t shortNameHash = 0; // hash of the state's name
    int32_t fullPathHash = 0;  // hash of "<layer>.<state>", e.g. "Base Layer.Hide"
    // Passes through the clip: 1.5 is half way through the second pass. It keeps growing
    // past 1 in a state that does not loop, whose pose holds at the clip's end.
    float normalizedTime = 0.0f;
    float length = 0.0f; // seconds of one pass at the state's speed
    float speed = 1.0f;  // the state's speed
    bool loop = false;

    // True for the state's name or its full path.
    bool IsName(std::string_view name) const;
};

// Evaluates an AnimatorController: parameter values, each layer's current state and its
// normalized time, transitions, cross-fades and animation events, advanced by Update(dt).
// Transitions are tried at the end of each step, any-state ones first, and at most one per
// layer; the triggers a transition tests are consumed when it is taken. While a layer
// cross-fades, both states advance (and fire their events) and the current state switches
// when the fade's duration has passed; no transition is tried during a fade. Events, state
// entries and exits are reported after the step's bookkeeping, in order, so a callback may
// change the animator. A state is entered at the first Update it plays in. A blend tree's
// length is its children's lengths by their weights at the step's parameter values; its
// normalized time advances by that length and its events are those of the child of
// largest weight (the first on a tie), at their place in that child's clip.
class AnimatorRuntime {
public:
    using EventHandler = std::function<void(const AnimationEvent&)>;
    using StateCallback = std::function<void(const AnimatorStateInfo&, int32_t layer)>;
    struct StateHooks {
        StateCallback onEnter;
        StateCallback onExit;
    };

    // A stable 32-bit hash of a name (CRC-32 of its UTF-8 bytes).
    static int32_t StringToHash(std::string_view name);

    AnimatorRuntime() = default;
    explicit AnimatorRuntime(std::shared_ptr<const AnimatorController> controller);

    std::shared_ptr<const AnimatorController> runtimeAnimatorController() const { return controller_; }
    // Swapping the controller starts over from its defaults. An invalid one is refused with
    // a logged error and leaves the animator without a controller.
    void runtimeAnimatorController(std::shared_ptr<const AnimatorController> controller);
    // The controller's clips (empty without one).
    const std::vector<AnimationClip>& animationClips() const;
    const std::vector<AnimatorControllerParameter>& parameters() const;
    int32_t layerCount() const { return static_cast<int32_t>(layers_.size()); }

    // Multiplies every state's speed; 0 holds all layers.
    float speed() const { return speed_; }
    void speed(float value) { speed_ = value; }

    // Parameters by name or by StringToHash of the name. An unknown name or a call of the
    // wrong type logs a warning and changes nothing (getters then give the type's zero).
    void SetTrigger(std::string_view name);
    void SetTrigger(int32_t id);
    void ResetTrigger(std::string_view name);
    void ResetTrigger(int32_t id);
    void SetBool(std::string_view name, bool value);
    void SetBool(int32_t id, bool value);
    bool GetBool(std::string_view name) const; // also reads triggers
    bool GetBool(int32_t id) const;
    void SetFloat(std::string_view name, float value);
    void SetFloat(int32_t id, float value);
    float GetFloat(std::string_view name) const;
    float GetFloat(int32_t id) const;
    void SetInteger(std::string_view name, int32_t value);
    void SetInteger(int32_t id, int32_t value);
    int32_t GetInteger(std::string_view name) const;
    int32_t GetInteger(int32_t id) const;
    bool HasParameter(std::string_view name) const;
    bool HasParameter(int32_t id) const;

    static constexpr float kKeepTime = -std::numeric_limits<float>::infinity();
    // Switches to a state (name or full path; layer -1 = the first layer that has it) at a
    // normalized time. With kKeepTime a state that is already playing goes on undisturbed
    // and another starts at 0. Cancels a cross-fade; an unknown state logs a warning.
    void Play(std::string_view stateName, int32_t layer = -1, float normalizedTime = kKeepTime);
    void Play(int32_t stateHash, int32_t layer = -1, float normalizedTime = kKeepTime);
    // Cross-fades to a state over normalizedTransitionDuration passes of the current state.
    void CrossFade(std::string_view stateName, float normalizedTransitionDuration, int32_t layer = -1,
                   float normalizedTimeOffset = kKeepTime);
    // Parameters back to their defaults, every layer back to its default state at 0.
    void Rebind();

    void Update(float dt);

    AnimatorStateInfo GetCurrentStateInfo(int32_t layer) const;
    // The state being faded to (a zero info outside a fade).
    AnimatorStateInfo GetNextStateInfo(int32_t layer) const;
    bool IsInTransition(int32_t layer) const;

    void eventHandler(EventHandler handler) { eventHandler_ = std::move(handler); }
    // Hooks of the states with this name or full path, in any layer.
    void AddStateHooks(std::string_view stateName, StateHooks hooks);

private:
    struct Condition {
        AnimatorConditionMode mode;
        std::size_t parameter;
        float threshold;
    };
    struct Transition {
        std::size_t destination;
        std::vector<Condition> conditions;
        bool hasExitTime;
        float exitTime;
        float duration;
        bool canTransitionToSelf;
    };
    // A clip as a state plays it: alone, or as one child of a blend tree.
    struct Motion {
        double threshold;
        double length;
        bool loop;
        std::vector<AnimationEvent> events; // by time
    };
    struct State {
        int32_t shortNameHash;
        int32_t fullPathHash;
        float speed;
        std::vector<Motion> motions; // one, or a blend tree's children in threshold order
        std::optional<std::size_t> blendParameter;
        std::vector<Transition> transitions;
    };
    // What a state plays at the present parameter values.
    struct Blend {
        double length;      // the children's lengths by their weights
        const Motion* main; // the child of largest weight, the first on a tie
    };
    struct Layer {
        std::vector<State> states;
        std::vector<Transition> anyState;
        std::size_t defaultState = 0;
    };
    struct Playhead {
        std::size_t state = 0;
        double time = 0.0;  // passes through the state since it began (its normalized time)
        bool fresh = true;  // not advanced yet: its start point still counts as crossed
        bool entered = false;
    };
    struct LayerPlayback {
        Playhead current;
        std::optional<Playhead> next;
        double fadeDuration = 0.0;
        double fadeElapsed = 0.0;
    };
    struct ParameterValue {
        float f = 0.0f;
        int32_t i = 0;
        bool b = false;
    };

    void Compile();
    void ExitAll();
    void ResetToDefaults();
    std::optional<std::size_t> FindParameter(int32_t id, std::string_view nameForLog,
                                             std::initializer_list<AnimatorControllerParameterType> types) const;
    template <typename T>
    T Read(int32_t id, std::string_view nameForLog, std::initializer_list<AnimatorControllerParameterType> types,
           T ParameterValue::*field) const;
    template <typename Write>
    void SetParameter(int32_t id, std::string_view nameForLog, AnimatorControllerParameterType type, Write write);
    std::optional<std::pair<int32_t, std::size_t>> FindState(int32_t hash, int32_t layer, std::string_view nameForLog) const;
    void Switch(int32_t layer, std::size_t state, float normalizedTime);
    bool LayerIndexValid(int32_t layer) const;
    Blend BlendOf(const State& state) const;
    AnimatorStateInfo InfoOf(int32_t layer, const Playhead& head) const;
    void Enter(int32_t layer, Playhead& head);
    void Exit(int32_t layer, Playhead& head);
    void Advance(int32_t layer, Playhead& head, double dt);
    bool ConditionsHold(const Transition& t) const;
    static bool ExitTimePassed(const Transition& t, double start, double end, bool fresh);
    const Transition* ChooseTransition(int32_t layer, double from, double to, bool fresh) const;
    void Take(int32_t layer, const Transition& t);
    void Queue(std::function<void()> callback) { queued_.push_back(std::move(callback)); }
    void RunQueued();

    std::shared_ptr<const AnimatorController> controller_;
    std::vector<Layer> compiled_;
    std::vector<LayerPlayback> layers_;
    std::vector<ParameterValue> values_;
    std::unordered_map<int32_t, std::size_t> parameterByHash_;
    float speed_ = 1.0f;
    EventHandler eventHandler_;
    std::vector<std::pair<int32_t, StateHooks>> hooks_;
    std::vector<std::function<void()>> queued_;
};

} // namespace engine
