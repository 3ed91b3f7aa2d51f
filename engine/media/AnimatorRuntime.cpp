/*
 * Turns a controller into index-based tables and plays them back one step at a time. Compile
 * resolves state, parameter and clip names once, so stepping works with indices into compiled_,
 * layers_ and values_, which must stay parallel to the controller's layers and parameters. Update
 * moves each layer's playheads, then either progresses a fade or looks for a transition. Enter,
 * Exit and Advance don't call user code themselves: they queue callbacks, and RunQueued delivers
 * them once the state is consistent. A method that queues anything therefore has to end in
 * RunQueued or be called by one that does.
 */
#include "engine/media/AnimatorRuntime.h"

#include "engine/core/Debug.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

using ParameterType = AnimatorControllerParameterType;

const std::vector<AnimationClip> kNoClips;
const std::vector<AnimatorControllerParameter> kNoParameters;

// A lookup by id has no text to show, since a hash can't be turned back into its name, so the log
// gets "#" and the number instead.
std::string Named(int32_t id, std::string_view name) {
    return name.empty() ? "#" + std::to_string(id) : "'" + std::string(name) + "'";
}

// The weight of each child of a blend tree (thresholds in order) at the parameter's value.
template <typename Child>
std::vector<double> BlendWeights(const std::vector<Child>& children, float value) {
    // Needs at least one child, as both ends are read unconditionally. With thresholds 0, 1, 3 and
    // value 2, high stops at 2, share is (2 - 1) / (3 - 1) = 0.5 and the weights are 0, 0.5, 0.5.
    // The weights add up to 1.
    std::vector<double> weights(children.size(), 0.0);
    const std::size_t last = children.size() - 1;
    // Written as a negated test so that NaN also lands here and selects the first child, instead
    // of reaching the search loop.
    if (!(value > children[0].threshold)) {
        weights[0] = 1.0;
    } else if (!(value < children[last].threshold)) {
        weights[last] = 1.0;
    } else {
        // The first pair with low < value <= high.
        std::size_t high = 1;
        while (value > children[high].threshold) ++high;
        // low is strictly below value and value is at most the upper threshold, so the divisor is
        // above zero even when several children share a threshold.
        const double low = children[high - 1].threshold;
        const double share = (value - low) / (children[high].threshold - low);
        weights[high - 1] = 1.0 - share;
        weights[high] = share;
    }
    return weights;
}

} // namespace

bool AnimatorStateInfo::IsName(std::string_view name) const {
    // Only hashes are compared, so this works on an info kept after the controller has been
    // swapped.
    int32_t hash = AnimatorRuntime::StringToHash(name);
    return hash == shortNameHash || hash == fullPathHash;
}

// Bitwise, reflected CRC-32. The result is the same 32 bits read as signed, so many ids are
// negative: "123456789" gives 0xCBF43926, which is -873187034.
int32_t AnimatorRuntime::StringToHash(std::string_view name) {
    std::uint32_t crc = 0xFFFFFFFFu;
    for (unsigned char byte : name) {
        crc ^= byte;
        // 0u - (crc & 1u) is all ones when the low bit is set and zero otherwise, which applies
        // the polynomial without a branch.
        for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return static_cast<int32_t>(~crc);
}

AnimatorRuntime::AnimatorRuntime(std::shared_ptr<const AnimatorController> controller) {
    // Goes through the setter so that a controller given at construction gets the same validation
    // and setup as a later one.
    runtimeAnimatorController(std::move(controller));
}

// --- controller ---

void AnimatorRuntime::runtimeAnimatorController(std::shared_ptr<const AnimatorController> controller) {
    // Has to come before Compile: Exit reads the old states and parameter values to build the info
    // it reports. The exit callbacks themselves run at the end, when the new controller is already
    // in place.
    ExitAll();
    if (controller) {
        if (auto problem = controller->Validate()) {
            Debug::LogError("Animator: controller '" + controller->name + "' is invalid: " + *problem);
            controller = nullptr;
        }
    }
    // Null is accepted and leaves empty tables. Hooks, the event handler and the speed belong to
    // the animator and survive the swap.
    controller_ = std::move(controller);
    Compile();
    ResetToDefaults();
    RunQueued();
}

const std::vector<AnimationClip>& AnimatorRuntime::animationClips() const {
    return controller_ ? controller_->animationClips : kNoClips;
}

const std::vector<AnimatorControllerParameter>& AnimatorRuntime::parameters() const {
    return controller_ ? controller_->parameters : kNoParameters;
}

// Rebuilds the lookup tables from controller_. Pointers and indices into compiled_ from before the
// call are dead afterwards, and layers_ and values_ no longer match until ResetToDefaults has run.
void AnimatorRuntime::Compile() {
    compiled_.clear();
    parameterByHash_.clear();
    if (!controller_) return;
    const AnimatorController& c = *controller_;
    // The index stored here is also the parameter's place in values_.
    for (std::size_t i = 0; i < c.parameters.size(); ++i) parameterByHash_[StringToHash(c.parameters[i].name)] = i;

    for (const AnimatorControllerLayer& source : c.layers) {
        Layer& layer = compiled_.emplace_back();
        auto stateIndex = [&](const std::string& name) {
            auto it = std::find_if(source.states.begin(), source.states.end(),
                                   [&](const AnimatorState& s) { return s.name == name; });
            // An unmatched name would give states.size(), which is no valid index, so destinations
            // and default states have to name a state of the same layer.
            return static_cast<std::size_t>(it - source.states.begin());
        };
        auto compile = [&](const std::vector<AnimatorStateTransition>& transitions) {
            std::vector<Transition> out;
            for (auto& t : transitions) {
                Transition& compiled = out.emplace_back(Transition{stateIndex(t.destination), {}, t.hasExitTime,
                                                                   t.exitTime, t.duration, t.canTransitionToSelf});
                for (auto& condition : t.conditions)
                    compiled.conditions.push_back(
                        {condition.mode, parameterByHash_.at(StringToHash(condition.parameter)), condition.threshold});
            }
            return out;
        };
        auto motion = [&](const std::string& clipName, double threshold) {
            // A state without a matching clip plays as one second of nothing: no loop, no events,
            // and a length that Advance can still divide by.
            const AnimationClip* clip = c.FindClip(clipName);
            Motion m{threshold, clip ? clip->length : 1.0, clip && clip->loop,
                     clip ? clip->events : std::vector<AnimationEvent>{}};
            // A stable sort keeps events with equal times in the order the clip lists them, and
            // that is the order they fire in.
            std::stable_sort(m.events.begin(), m.events.end(),
                             [](const AnimationEvent& a, const AnimationEvent& b) { return a.time < b.time; });
            return m;
        };
        for (const AnimatorState& s : source.states) {
            State& state = layer.states.emplace_back(State{StringToHash(s.name),
                                                           StringToHash(source.name + "." + s.name),
                                                           s.speed,
                                                           {},
                                                           std::nullopt,
                                                           compile(s.transitions)});
            // A plain state gets a single motion and no blendParameter; BlendOf relies on that to
            // skip the weighting.
            if (!s.blendTree) {
                state.motions.push_back(motion(s.clip, 0.0));
                continue;
            }
            for (const ChildMotion& child : s.blendTree->children)
                state.motions.push_back(motion(child.clip, child.threshold));
            state.blendParameter = parameterByHash_.at(StringToHash(s.blendTree->parameter));
        }
        layer.anyState = compile(source.anyStateTransitions);
        // Without a named default, the layer starts in its first state.
        layer.defaultState = source.defaultState.empty() ? 0 : stateIndex(source.defaultState);
    }
}

// Queues exits for whatever has been entered, current state before fade target in each layer. The
// caller must replace the playheads and then call RunQueued.
void AnimatorRuntime::ExitAll() {
    for (int32_t layer = 0; layer < layerCount(); ++layer) {
        Exit(layer, layers_[layer].current);
        if (layers_[layer].next) Exit(layer, *layers_[layer].next);
    }
}

void AnimatorRuntime::ResetToDefaults() {
    values_.clear();
    // One value per parameter in controller order, so an index from parameterByHash_ fits both
    // lists. A trigger's default comes from defaultBool.
    for (const AnimatorControllerParameter& p : parameters()) values_.push_back({p.defaultFloat, p.defaultInt, p.defaultBool});
    layers_.clear();
    // The new playheads are not entered yet, so the default states report their entry in the next
    // Update.
    for (const Layer& layer : compiled_) layers_.push_back({Playhead{layer.defaultState}, std::nullopt, 0.0, 0.0});
}

void AnimatorRuntime::Rebind() {
    // The compiled tables stay as they are; only the values and playheads are replaced, after the
    // exits were queued from the old ones.
    ExitAll();
    ResetToDefaults();
    RunQueued();
}

// --- parameters ---

std::optional<std::size_t> AnimatorRuntime::FindParameter(int32_t id, std::string_view nameForLog,
                                                          std::initializer_list<ParameterType> types) const {
    // The result indexes both parameters() and values_. The name only serves the log text; the
    // lookup uses the id alone.
    auto it = parameterByHash_.find(id);
    if (it == parameterByHash_.end()) {
        Debug::LogWarning("Animator: parameter " + Named(id, nameForLog) + " does not exist");
        return std::nullopt;
    }
    if (std::find(types.begin(), types.end(), parameters()[it->second].type) == types.end()) {
        Debug::LogWarning("Animator: parameter " + Named(id, nameForLog) + " is of another type");
        return std::nullopt;
    }
    return it->second;
}

template <typename Write>
void AnimatorRuntime::SetParameter(int32_t id, std::string_view nameForLog, ParameterType type, Write write) {
    // The write runs only after the name and type checks pass, so a failed call leaves values_
    // untouched. Triggers share the b field with bools and differ only in the type that is
    // checked.
    if (auto index = FindParameter(id, nameForLog, {type})) write(values_[*index]);
}

void AnimatorRuntime::SetTrigger(std::string_view name) {
    SetParameter(StringToHash(name), name, ParameterType::Trigger, [](ParameterValue& v) { v.b = true; });
}
void AnimatorRuntime::SetTrigger(int32_t id) {
    SetParameter(id, {}, ParameterType::Trigger, [](ParameterValue& v) { v.b = true; });
}
void AnimatorRuntime::ResetTrigger(std::string_view name) {
    SetParameter(StringToHash(name), name, ParameterType::Trigger, [](ParameterValue& v) { v.b = false; });
}
void AnimatorRuntime::ResetTrigger(int32_t id) {
    SetParameter(id, {}, ParameterType::Trigger, [](ParameterValue& v) { v.b = false; });
}
void AnimatorRuntime::SetBool(std::string_view name, bool value) {
    SetParameter(StringToHash(name), name, ParameterType::Bool, [value](ParameterValue& v) { v.b = value; });
}
void AnimatorRuntime::SetBool(int32_t id, bool value) {
    SetParameter(id, {}, ParameterType::Bool, [value](ParameterValue& v) { v.b = value; });
}
void AnimatorRuntime::SetFloat(std::string_view name, float value) {
    SetParameter(StringToHash(name), name, ParameterType::Float, [value](ParameterValue& v) { v.f = value; });
}
void AnimatorRuntime::SetFloat(int32_t id, float value) {
    SetParameter(id, {}, ParameterType::Float, [value](ParameterValue& v) { v.f = value; });
}
void AnimatorRuntime::SetInteger(std::string_view name, int32_t value) {
    SetParameter(StringToHash(name), name, ParameterType::Int, [value](ParameterValue& v) { v.i = value; });
}
void AnimatorRuntime::SetInteger(int32_t id, int32_t value) {
    SetParameter(id, {}, ParameterType::Int, [value](ParameterValue& v) { v.i = value; });
}

template <typename T>
T AnimatorRuntime::Read(int32_t id, std::string_view nameForLog, std::initializer_list<ParameterType> types,
                        T ParameterValue::*field) const {
    // T{} makes a failed read look like a real zero or false; HasParameter tells the two apart
    // without logging.
    auto index = FindParameter(id, nameForLog, types);
    return index ? values_[*index].*field : T{};
}

bool AnimatorRuntime::GetBool(std::string_view name) const {
    return Read(StringToHash(name), name, {ParameterType::Bool, ParameterType::Trigger}, &ParameterValue::b);
}
bool AnimatorRuntime::GetBool(int32_t id) const {
    return Read(id, {}, {ParameterType::Bool, ParameterType::Trigger}, &ParameterValue::b);
}
float AnimatorRuntime::GetFloat(std::string_view name) const {
    return Read(StringToHash(name), name, {ParameterType::Float}, &ParameterValue::f);
}
float AnimatorRuntime::GetFloat(int32_t id) const { return Read(id, {}, {ParameterType::Float}, &ParameterValue::f); }
int32_t AnimatorRuntime::GetInteger(std::string_view name) const {
    return Read(StringToHash(name), name, {ParameterType::Int}, &ParameterValue::i);
}
int32_t AnimatorRuntime::GetInteger(int32_t id) const { return Read(id, {}, {ParameterType::Int}, &ParameterValue::i); }

bool AnimatorRuntime::HasParameter(std::string_view name) const { return HasParameter(StringToHash(name)); }
bool AnimatorRuntime::HasParameter(int32_t id) const { return parameterByHash_.contains(id); }

// --- states ---

bool AnimatorRuntime::LayerIndexValid(int32_t layer) const {
    // Accepts real indices only. The -1 that means "search all layers" is handled by FindState
    // before it gets here.
    if (layer >= 0 && layer < layerCount()) return true;
    Debug::LogError("Animator: invalid layer index " + std::to_string(layer));
    return false;
}

std::optional<std::pair<int32_t, std::size_t>> AnimatorRuntime::FindState(int32_t hash, int32_t layer,
                                                                          std::string_view nameForLog) const {
    if (layer != -1 && !LayerIndexValid(layer)) return std::nullopt;
    // Covers every layer for -1 and otherwise just [layer, layer + 1). The first match wins, so a
    // short name used in several layers finds the lowest one; the full path picks a particular
    // layer.
    for (int32_t l = layer == -1 ? 0 : layer; l < (layer == -1 ? layerCount() : layer + 1); ++l) {
        const auto& states = compiled_[l].states;
        for (std::size_t s = 0; s < states.size(); ++s)
            if (states[s].shortNameHash == hash || states[s].fullPathHash == hash) return std::pair{l, s};
    }
    Debug::LogWarning("Animator: state " + Named(hash, nameForLog) + " could not be found");
    return std::nullopt;
}

void AnimatorRuntime::Play(std::string_view stateName, int32_t layer, float normalizedTime) {
    if (auto found = FindState(StringToHash(stateName), layer, stateName)) Switch(found->first, found->second, normalizedTime);
}

void AnimatorRuntime::Play(int32_t stateHash, int32_t layer, float normalizedTime) {
    if (auto found = FindState(stateHash, layer, {})) Switch(found->first, found->second, normalizedTime);
}

// Replaces the current playhead at once but leaves the entry to the next Update. A finite time
// restarts the state even if it is already playing, with an exit and a new entry.
void AnimatorRuntime::Switch(int32_t layer, std::size_t state, float normalizedTime) {
    LayerPlayback& playback = layers_[layer];
    // The fade target goes first, so a call that keeps the current state still ends the fade.
    if (playback.next) Exit(layer, *playback.next);
    playback.next.reset();
    if (!std::isfinite(normalizedTime)) {
        // Keeps the playhead with its time and entered flag; RunQueued is still needed for the
        // exit of a cancelled fade target.
        if (playback.current.state == state) return RunQueued();
        normalizedTime = 0.0f;
    }
    Exit(layer, playback.current);
    playback.current = Playhead{state, normalizedTime};
    RunQueued();
}

void AnimatorRuntime::CrossFade(std::string_view stateName, float normalizedTransitionDuration, int32_t layer,
                                float normalizedTimeOffset) {
    auto found = FindState(StringToHash(stateName), layer, stateName);
    if (!found) return;
    auto [l, state] = *found;
    LayerPlayback& playback = layers_[l];
    // Converts passes to seconds, because Update counts fades in seconds: 0.25 of a current state
    // lasting 2 seconds fades for 0.5.
    double duration = normalizedTransitionDuration * InfoOf(l, playback.current).length;
    // A zero, negative or NaN duration becomes an immediate switch.
    if (!(duration > 0.0)) return Switch(l, state, normalizedTimeOffset);
    // A fade already running loses its target, but its source stays the current state and becomes
    // the source of the new fade.
    if (playback.next) Exit(l, *playback.next);
    // Unlike Play, a fade to the state already playing starts a second playhead, here at 0 unless
    // a finite offset is given.
    float offset = std::isfinite(normalizedTimeOffset) ? normalizedTimeOffset : 0.0f;
    playback.next = Playhead{state, offset};
    playback.fadeDuration = duration;
    playback.fadeElapsed = 0.0;
    RunQueued();
}

// The main pointer refers into state.motions, so use it before the controller can be recompiled.
// Lengths 1 and 3 with weights 0.75 and 0.25 give a length of 1.5.
AnimatorRuntime::Blend AnimatorRuntime::BlendOf(const State& state) const {
    const std::vector<Motion>& motions = state.motions;
    if (!state.blendParameter) return {motions[0].length, &motions[0]};
    const std::vector<double> weights = BlendWeights(motions, values_[*state.blendParameter].f);
    Blend blend{0.0, &motions[0]};
    double heaviest = weights[0];
    for (std::size_t i = 0; i < motions.size(); ++i) {
        blend.length += weights[i] * motions[i].length;
        // Strictly greater, so a tie keeps the earlier child.
        if (weights[i] > heaviest) {
            heaviest = weights[i];
            blend.main = &motions[i];
        }
    }
    return blend;
}

AnimatorStateInfo AnimatorRuntime::InfoOf(int32_t layer, const Playhead& head) const {
    const State& s = compiled_[layer].states[head.state];
    const Blend blend = BlendOf(s);
    AnimatorStateInfo info;
    info.shortNameHash = s.shortNameHash;
    info.fullPathHash = s.fullPathHash;
    info.normalizedTime = static_cast<float>(head.time);
    // The absolute value keeps the length positive for a state played backwards, and a speed of 0
    // reports the unscaled length instead of dividing by zero.
    info.length = static_cast<float>(s.speed != 0.0f ? blend.length / std::fabs(s.speed) : blend.length);
    info.speed = s.speed;
    info.loop = blend.main->loop;
    return info;
}

AnimatorStateInfo AnimatorRuntime::GetCurrentStateInfo(int32_t layer) const {
    return LayerIndexValid(layer) ? InfoOf(layer, layers_[layer].current) : AnimatorStateInfo{};
}

AnimatorStateInfo AnimatorRuntime::GetNextStateInfo(int32_t layer) const {
    if (!LayerIndexValid(layer) || !layers_[layer].next) return {};
    return InfoOf(layer, *layers_[layer].next);
}

bool AnimatorRuntime::IsInTransition(int32_t layer) const {
    return LayerIndexValid(layer) && layers_[layer].next.has_value();
}

void AnimatorRuntime::AddStateHooks(std::string_view stateName, StateHooks hooks) {
    // Hooks add up and run in the order they were added. They are matched by hash on each entry or
    // exit, so they can be added before a controller that has the state.
    hooks_.emplace_back(StringToHash(stateName), std::move(hooks));
}

// Update calls this on every step; the entered flag lets only the first call through.
void AnimatorRuntime::Enter(int32_t layer, Playhead& head) {
    if (head.entered) return;
    head.entered = true;
    const State& s = compiled_[layer].states[head.state];
    for (auto& [hash, hooks] : hooks_)
        if (hooks.onEnter && (hash == s.shortNameHash || hash == s.fullPathHash))
            Queue([callback = hooks.onEnter, info = InfoOf(layer, head), layer] { callback(info, layer); });
}

void AnimatorRuntime::Exit(int32_t layer, Playhead& head) {
    // A state replaced before any Update played it reports neither entry nor exit. Clearing the
    // flag also prevents a second exit report.
    if (!head.entered) return;
    head.entered = false;
    const State& s = compiled_[layer].states[head.state];
    for (auto& [hash, hooks] : hooks_)
        if (hooks.onExit && (hash == s.shortNameHash || hash == s.fullPathHash))
            Queue([callback = hooks.onExit, info = InfoOf(layer, head), layer] { callback(info, layer); });
}

void AnimatorRuntime::RunQueued() {
    while (!queued_.empty()) {
        // Working on a local batch lets callbacks queue more or call Play and the like. Such a
        // nested call drains the new entries right away, before the rest of this batch; anything
        // left over is picked up by the outer loop.
        auto batch = std::move(queued_);
        queued_.clear();
        for (auto& callback : batch) callback();
    }
}

// --- stepping ---

void AnimatorRuntime::Advance(int32_t layer, Playhead& head, double dt) {
    const State& s = compiled_[layer].states[head.state];
    const Blend blend = BlendOf(s);
    double from = head.time;
    // blend.length is the length at normal speed, so the state's speed is applied here: dt 0.5 at
    // state speed 2 over 4 seconds moves the time by 0.25.
    double to = from + dt * speed_ * s.speed / blend.length;
    head.time = to;
    // Standing still or moving backwards fires no events and leaves fresh set, so the start point
    // still counts at the first forward step.
    if (!(to > from)) return;
    bool fresh = head.fresh;
    head.fresh = false;
    // Each event point of each pass met in (from, to], or [from, to] on the first step.
    const Motion& main = *blend.main;
    const double lastPass = main.loop ? std::floor(to) : 0.0;
    // A looping step can span several passes: from 0.9 to 1.2, an event a tenth into the clip is
    // missed at 0.1 in pass 0 and fires at 1.1 in pass 1. Without looping only pass 0 is checked,
    // so events don't repeat as the time grows past 1.
    for (double pass = main.loop ? std::floor(from) : 0.0; pass <= lastPass; ++pass) {
        for (const AnimationEvent& event : main.events) {
            double at = pass + event.time / main.length;
            if ((at > from || (fresh && at >= from)) && at <= to)
                Queue([this, event] {
                    if (eventHandler_) eventHandler_(event);
                });
        }
    }
}

bool AnimatorRuntime::ConditionsHold(const Transition& t) const {
    // All conditions must hold, and an empty list holds.
    for (const Condition& c : t.conditions) {
        const ParameterValue& v = values_[c.parameter];
        // Numeric modes compare as float, so integers beyond 2^24 may be rounded first. If and
        // IfNot ignore this number and read b.
        float number = parameters()[c.parameter].type == ParameterType::Float ? v.f : static_cast<float>(v.i);
        bool holds = false;
        switch (c.mode) {
        case AnimatorConditionMode::If: holds = v.b; break;
        case AnimatorConditionMode::IfNot: holds = !v.b; break;
        case AnimatorConditionMode::Greater: holds = number > c.threshold; break;
        case AnimatorConditionMode::Less: holds = number < c.threshold; break;
        case AnimatorConditionMode::Equals: holds = number == c.threshold; break;
        case AnimatorConditionMode::NotEqual: holds = number != c.threshold; break;
        }
        if (!holds) return false;
    }
    return true;
}

bool AnimatorRuntime::ExitTimePassed(const Transition& t, double start, double end, bool fresh) {
    // From 1 up, the exit time is a threshold on total time, not a point in each pass: 1.5 stays
    // satisfied in every later step that ends at 1.5 or beyond.
    if (t.exitTime >= 1.0f) return end >= t.exitTime;
    if (!(end > start)) return false;
    // The first point pass + exitTime at or after where the step began.
    double point = std::max(std::ceil(start - t.exitTime), 0.0) + t.exitTime;
    // A step starting exactly on the point leaves it to the step that ended there, unless nothing
    // came before it.
    if (point == start && !fresh) point += 1.0;
    return point <= end;
}

// List order is priority. The result points into compiled_, and exit times of any-state
// transitions are measured on the current state's playhead.
const AnimatorRuntime::Transition* AnimatorRuntime::ChooseTransition(int32_t layer, double from, double to,
                                                                    bool fresh) const {
    const Layer& compiled = compiled_[layer];
    const std::size_t current = layers_[layer].current.state;
    auto eligible = [&](const Transition& t) {
        // With neither exit time nor conditions there is nothing to trigger it, so such a
        // transition is never taken.
        if (!t.hasExitTime && t.conditions.empty()) return false;
        if (t.hasExitTime && !ExitTimePassed(t, from, to, fresh)) return false;
        return ConditionsHold(t);
    };
    for (const Transition& t : compiled.anyState)
        if ((t.canTransitionToSelf || t.destination != current) && eligible(t)) return &t;
    for (const Transition& t : compiled.states[current].transitions)
        if (eligible(t)) return &t;
    return nullptr;
}

void AnimatorRuntime::Take(int32_t layer, const Transition& t) {
    // Only triggers tested with If are used up. Values are shared between layers, so a later layer
    // in the same Update already sees the trigger cleared.
    for (const Condition& c : t.conditions)
        if (c.mode == AnimatorConditionMode::If && parameters()[c.parameter].type == ParameterType::Trigger)
            values_[c.parameter].b = false;
    LayerPlayback& playback = layers_[layer];
    if (t.duration <= 0.0f) {
        Exit(layer, playback.current);
        // The new state starts at 0 and first advances in the next Update; time left over from
        // this step is not carried across.
        playback.current = Playhead{t.destination};
        Enter(layer, playback.current);
        return;
    }
    playback.next = Playhead{t.destination};
    // Already in seconds, unlike the duration passed to CrossFade.
    playback.fadeDuration = t.duration;
    playback.fadeElapsed = 0.0;
    Enter(layer, *playback.next);
}

void AnimatorRuntime::Update(float dt) {
    // No user code runs inside this loop, so the references and transition pointers taken from
    // layers_ and compiled_ stay valid until RunQueued.
    for (int32_t layer = 0; layer < layerCount(); ++layer) {
        LayerPlayback& playback = layers_[layer];
        Enter(layer, playback.current);
        if (playback.next) Enter(layer, *playback.next);
        // Both are read before Advance changes them, since the exit time test needs the whole span
        // of the step.
        const double from = playback.current.time;
        const bool fresh = playback.current.fresh;
        Advance(layer, playback.current, dt);
        if (playback.next) {
            Advance(layer, *playback.next, dt);
            // Scaled by the animator's speed but not the state's: speed 0 freezes the fade, and a
            // negative speed still completes it.
            playback.fadeElapsed += dt * std::fabs(speed_);
            if (playback.fadeElapsed >= playback.fadeDuration) {
                Exit(layer, playback.current);
                // Copies the target with its time and entered flag, so it plays on without a
                // second entry. Transitions are tried again from the next step.
                playback.current = *playback.next;
                playback.next.reset();
            }
        } else if (const Transition* t = ChooseTransition(layer, from, playback.current.time, fresh)) {
            Take(layer, *t);
        }
    }
    RunQueued();
}

} // namespace engine
