/*
 * Turns animator controllers into JSON text and back, and checks that their parts refer to each
 * other correctly. Writing goes from the controller down through ToJsonValue overloads, with
 * ArrayOf for the lists; reading mirrors it with FromJsonValue specializations and ArrayFrom.
 * Readers report bad input by throwing, while the validation helpers return a phrase that Validate
 * completes with the place of the problem. FromJson joins both routes into one error text, and it
 * hands out a controller only after Validate has found nothing wrong.
 */
#include "engine/media/AnimatorController.h"

#include "engine/json/JsonUtility.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <set>
#include <stdexcept>
#include <utility>

namespace engine {
namespace {

using Json = nlohmann::ordered_json;
using ParameterType = AnimatorControllerParameterType;
using Mode = AnimatorConditionMode;

// These strings are the file format in both directions, through NameOf and ValueOf, and they also
// appear in error messages. Renaming one makes existing JSON unreadable. An enum value without a
// row would be written as an empty string, which ValueOf then refuses.
constexpr std::array<std::pair<ParameterType, const char*>, 4> kTypeNames{{
    {ParameterType::Float, "Float"}, {ParameterType::Int, "Int"}, {ParameterType::Bool, "Bool"},
    {ParameterType::Trigger, "Trigger"}}};

constexpr std::array<std::pair<Mode, const char*>, 6> kModeNames{{
    {Mode::If, "If"}, {Mode::IfNot, "IfNot"}, {Mode::Greater, "Greater"}, {Mode::Less, "Less"},
    {Mode::Equals, "Equals"}, {Mode::NotEqual, "NotEqual"}}};

template <typename E, std::size_t N>
const char* NameOf(const std::array<std::pair<E, const char*>, N>& table, E value) {
    for (auto& [v, name] : table)
        if (v == value) return name;
    return "";
}

// The match is exact, so "float" does not find "Float". The exception ends up as the error text of
// FromJson.
template <typename E, std::size_t N>
E ValueOf(const std::array<std::pair<E, const char*>, N>& table, const std::string& name) {
    for (auto& [v, n] : table)
        if (name == n) return v;
    throw std::invalid_argument("unknown value \"" + name + "\"");
}

bool ModeFits(Mode mode, ParameterType type) {
    switch (mode) {
    case Mode::If:
    case Mode::IfNot: return type == ParameterType::Bool || type == ParameterType::Trigger;
    case Mode::Greater:
    case Mode::Less: return type == ParameterType::Float || type == ParameterType::Int;
    case Mode::Equals:
    case Mode::NotEqual: return type == ParameterType::Int;
    }
    // Reached only by a value outside the enum. The switch has no default label, so compilers can
    // warn when a new mode is not handled.
    return false;
}

// --- writing ---

Json ToJsonValue(const AnimatorControllerParameter& p);
Json ToJsonValue(const AnimationClip& clip);
Json ToJsonValue(const ChildMotion& child);
Json ToJsonValue(const AnimatorState& state);
Json ToJsonValue(const AnimatorControllerLayer& layer);

Json ToJsonValue(const AnimationEvent& event) {
    Json j{{"time", event.time}, {"function", event.functionName}};
    // The key carries the argument's type. The variant holds one alternative at a time, so at most
    // one of these three keys is written, and none for an event without an argument.
    if (auto* text = std::get_if<std::string>(&event.argument)) j["string"] = *text;
    if (auto* number = std::get_if<int32_t>(&event.argument)) j["int"] = *number;
    if (auto* number = std::get_if<float>(&event.argument)) j["float"] = *number;
    if (!event.objectReferenceParameter.empty()) j["object"] = event.objectReferenceParameter;
    return j;
}

Json ToJsonValue(const AnimatorStateTransition& t) {
    Json conditions = Json::array();
    for (auto& c : t.conditions)
        conditions.push_back({{"mode", NameOf(kModeNames, c.mode)}, {"parameter", c.parameter}, {"threshold", c.threshold}});
    return {{"to", t.destination},           {"conditions", conditions}, {"hasExitTime", t.hasExitTime},
            {"exitTime", t.exitTime},        {"duration", t.duration},   {"canTransitionToSelf", t.canTransitionToSelf}};
}

// The ToJsonValue overloads have to be declared above this template: argument-dependent lookup
// searches engine, where the item types live, but not the unnamed namespace inside it. Starting
// from Json::array() makes an empty list come out as [] and not as null.
template <typename T>
Json ArrayOf(const std::vector<T>& items) {
    Json out = Json::array();
    for (auto& item : items) out.push_back(ToJsonValue(item));
    return out;
}

Json ToJsonValue(const AnimatorControllerParameter& p) {
    Json j{{"name", p.name}, {"type", NameOf(kTypeNames, p.type)}};
    // Only the default that matches the type is written. The other two fields are lost and come
    // back as 0 or false, so a parameter with leftovers in them does not compare equal after a
    // round trip. Triggers get no "default" at all.
    if (p.type == ParameterType::Float) j["default"] = p.defaultFloat;
    if (p.type == ParameterType::Int) j["default"] = p.defaultInt;
    if (p.type == ParameterType::Bool) j["default"] = p.defaultBool;
    return j;
}

Json ToJsonValue(const AnimationClip& clip) {
    return {{"name", clip.name}, {"length", clip.length}, {"loop", clip.loop}, {"events", ArrayOf(clip.events)}};
}

Json ToJsonValue(const ChildMotion& child) { return {{"clip", child.clip}, {"threshold", child.threshold}}; }

Json ToJsonValue(const AnimatorState& state) {
    Json j{{"name", state.name},
           {"clip", state.clip},
           {"speed", state.speed},
           {"transitions", ArrayOf(state.transitions)}};
    if (state.blendTree)
        j["blendTree"] = {{"parameter", state.blendTree->parameter}, {"children", ArrayOf(state.blendTree->children)}};
    return j;
}

Json ToJsonValue(const AnimatorControllerLayer& layer) {
    return {{"name", layer.name},
            {"defaultState", layer.defaultState},
            {"states", ArrayOf(layer.states)},
            {"anyStateTransitions", ArrayOf(layer.anyStateTransitions)}};
}

// --- reading (nlohmann's exceptions and ours carry the reason out to FromJson) ---

template <typename T>
void FromJsonValue(const Json& j, T& out);

// A missing key gives an empty list. Each item is first added with its default values and then
// filled in place; if that throws, the whole list is dropped. The specialization for an item type
// must come before the code that reads lists of it, which is why inner types are read above the
// types that contain them.
template <typename T>
std::vector<T> ArrayFrom(const Json& j, const char* key) {
    std::vector<T> out;
    if (!j.contains(key)) return out;
    for (auto& item : j.at(key)) FromJsonValue(item, out.emplace_back());
    return out;
}

template <>
void FromJsonValue(const Json& j, AnimatorControllerParameter& p) {
    p.name = j.at("name").get<std::string>();
    p.type = ValueOf(kTypeNames, j.at("type").get<std::string>());
    // The type has to be known by now, since it picks the field to fill and the kind of value
    // expected. A "default" of the wrong kind, such as a string for a Float, throws; for a Trigger
    // the key is ignored.
    if (p.type == ParameterType::Float) p.defaultFloat = j.value("default", 0.0f);
    if (p.type == ParameterType::Int) p.defaultInt = j.value("default", 0);
    if (p.type == ParameterType::Bool) p.defaultBool = j.value("default", false);
}

template <>
void FromJsonValue(const Json& j, AnimationEvent& e) {
    e.time = j.value("time", 0.0f);
    e.functionName = j.at("function").get<std::string>();
    // Later keys win: an event with "string": "a" and "int": 3 ends up with the int 3. With none
    // of the three, the argument stays empty.
    if (j.contains("string")) e.argument = j.at("string").get<std::string>();
    if (j.contains("int")) e.argument = j.at("int").get<int32_t>();
    if (j.contains("float")) e.argument = j.at("float").get<float>();
    e.objectReferenceParameter = j.value("object", std::string());
}

template <>
void FromJsonValue(const Json& j, AnimationClip& clip) {
    clip.name = j.at("name").get<std::string>();
    // The fallbacks here and in the other readers repeat the initializers of the structs. Keep the
    // two in step, or a clip read from {"name": "Idle"} would differ from one built in code.
    clip.length = j.value("length", 1.0f);
    clip.loop = j.value("loop", false);
    clip.events = ArrayFrom<AnimationEvent>(j, "events");
}

template <>
void FromJsonValue(const Json& j, AnimatorCondition& c) {
    c.mode = ValueOf(kModeNames, j.at("mode").get<std::string>());
    c.parameter = j.at("parameter").get<std::string>();
    c.threshold = j.value("threshold", 0.0f);
}

template <>
void FromJsonValue(const Json& j, AnimatorStateTransition& t) {
    t.destination = j.at("to").get<std::string>();
    t.conditions = ArrayFrom<AnimatorCondition>(j, "conditions");
    t.hasExitTime = j.value("hasExitTime", false);
    t.exitTime = j.value("exitTime", 1.0f);
    t.duration = j.value("duration", 0.0f);
    t.canTransitionToSelf = j.value("canTransitionToSelf", true);
}

template <>
void FromJsonValue(const Json& j, ChildMotion& child) {
    // A missing clip is let through as an empty name, so that CheckBlendTree can refuse it with
    // the layer and state in the message.
    child.clip = j.value("clip", std::string());
    child.threshold = j.value("threshold", 0.0f);
}

template <>
void FromJsonValue(const Json& j, AnimatorState& s) {
    s.name = j.at("name").get<std::string>();
    s.clip = j.value("clip", std::string());
    s.speed = j.value("speed", 1.0f);
    s.transitions = ArrayFrom<AnimatorStateTransition>(j, "transitions");
    // The presence of the key decides, not its content: an empty object still creates a tree,
    // which CheckBlendTree then refuses for lacking a parameter, and null throws when "parameter"
    // is looked up.
    if (j.contains("blendTree")) {
        const Json& tree = j.at("blendTree");
        s.blendTree = BlendTree{tree.value("parameter", std::string()), ArrayFrom<ChildMotion>(tree, "children")};
    }
}

template <>
void FromJsonValue(const Json& j, AnimatorControllerLayer& layer) {
    layer.name = j.at("name").get<std::string>();
    layer.defaultState = j.value("defaultState", std::string());
    layer.states = ArrayFrom<AnimatorState>(j, "states");
    layer.anyStateTransitions = ArrayFrom<AnimatorStateTransition>(j, "anyStateTransitions");
}

// --- validation ---

template <typename T>
std::optional<std::string> FirstDuplicateName(const std::vector<T>& items) {
    // Returns the end of a message, to which the caller adds the kind of item: clips named Idle,
    // Run, Idle give "Idle" twice, because the third insert finds the name taken. The lookups by
    // name rely on this check, as they stop at the first match.
    std::set<std::string> seen;
    for (auto& item : items) {
        if (item.name.empty()) return std::string("an empty name");
        if (!seen.insert(item.name).second) return "\"" + item.name + "\" twice";
    }
    return std::nullopt;
}

// The pointer leads into controller.parameters and is valid until that vector changes; null means
// there is no such name.
const AnimatorControllerParameter* FindParameter(const AnimatorController& controller, const std::string& name) {
    for (auto& p : controller.parameters)
        if (p.name == name) return &p;
    return nullptr;
}

std::optional<std::string> CheckTransition(const AnimatorController& controller, const AnimatorControllerLayer& layer,
                                           const AnimatorStateTransition& t) {
    // Destinations are looked up in the transition's own layer, so a state of the same name in
    // another layer does not count. Parameters are shared by all layers.
    auto leadsTo = std::find_if(layer.states.begin(), layer.states.end(),
                                [&](const AnimatorState& s) { return s.name == t.destination; });
    if (leadsTo == layer.states.end()) return "a transition to unknown state \"" + t.destination + "\"";
    for (auto& c : t.conditions) {
        const AnimatorControllerParameter* p = FindParameter(controller, c.parameter);
        if (!p) return "a condition on unknown parameter \"" + c.parameter + "\"";
        if (!ModeFits(c.mode, p->type))
            return std::string("condition ") + NameOf(kModeNames, c.mode) + " on " + NameOf(kTypeNames, p->type) +
                   " parameter \"" + c.parameter + "\"";
    }
    return std::nullopt;
}

std::optional<std::string> CheckBlendTree(const AnimatorController& controller, const AnimatorState& state) {
    // The state must have a blend tree; Validate tests for it before the call. The phrases
    // returned here start with a verb because they follow the state's name in the message.
    const BlendTree& tree = *state.blendTree;
    if (!state.clip.empty()) return std::string("plays both a clip and a blend tree");
    if (tree.parameter.empty()) return std::string("has a blend tree without a parameter");
    const AnimatorControllerParameter* p = FindParameter(controller, tree.parameter);
    if (!p) return "blends by unknown parameter \"" + tree.parameter + "\"";
    if (p->type != ParameterType::Float)
        return std::string("blends by ") + NameOf(kTypeNames, p->type) + " parameter \"" + tree.parameter + "\"";
    if (tree.children.empty()) return std::string("has a blend tree without children");
    for (std::size_t i = 0; i < tree.children.size(); ++i) {
        const ChildMotion& child = tree.children[i];
        if (child.clip.empty()) return std::string("has a blend tree child without a clip");
        if (!controller.FindClip(child.clip)) return "blends unknown clip \"" + child.clip + "\"";
        // Equal neighbours are allowed: 0, 0.5, 0.5 passes, while 0, 1, 0.5 is refused at the
        // third child. The test i > 0 comes first because i - 1 would wrap around for the unsigned
        // index 0.
        if (i > 0 && child.threshold < tree.children[i - 1].threshold)
            return "has blend tree thresholds out of order at clip \"" + child.clip + "\"";
    }
    return std::nullopt;
}

} // namespace

const AnimationClip* AnimatorController::FindClip(std::string_view clipName) const {
    for (auto& clip : animationClips)
        if (clip.name == clipName) return &clip;
    return nullptr;
}

// Stops at the first problem. Parameters and clips are checked before the layers, whose states and
// conditions refer to them by name.
std::optional<std::string> AnimatorController::Validate() const {
    if (auto bad = FirstDuplicateName(parameters)) return "parameters: " + *bad;
    if (auto bad = FirstDuplicateName(animationClips)) return "clips: " + *bad;
    for (auto& clip : animationClips) {
        // Written as a negation so that NaN is refused too; length <= 0 would let it through.
        if (!(clip.length > 0.0f)) return "clip \"" + clip.name + "\" has no length";
        // Both ends belong to the clip: with a length of 1, events at 0 and 1 pass and one at 1.2
        // does not.
        for (auto& e : clip.events)
            if (e.time < 0.0f || e.time > clip.length || e.functionName.empty())
                return "clip \"" + clip.name + "\" has an event outside it or without a method";
    }
    if (auto bad = FirstDuplicateName(layers)) return "layers: " + *bad;
    for (auto& layer : layers) {
        std::string where = "layer \"" + layer.name + "\": ";
        if (layer.states.empty()) return where + "no states";
        if (auto bad = FirstDuplicateName(layer.states)) return where + "states: " + *bad;
        // An empty name skips the lookup, as it stands for the first state, which the test for an
        // empty list above has shown to exist.
        if (!layer.defaultState.empty() &&
            std::none_of(layer.states.begin(), layer.states.end(),
                         [&](const AnimatorState& s) { return s.name == layer.defaultState; }))
            return where + "unknown default state \"" + layer.defaultState + "\"";
        for (auto& t : layer.anyStateTransitions)
            if (auto bad = CheckTransition(*this, layer, t)) return where + *bad;
        for (auto& state : layer.states) {
            if (!state.clip.empty() && !FindClip(state.clip))
                return where + "state \"" + state.name + "\" plays unknown clip \"" + state.clip + "\"";
            if (state.blendTree)
                if (auto bad = CheckBlendTree(*this, state)) return where + "state \"" + state.name + "\" " + *bad;
            for (auto& t : state.transitions)
                if (auto bad = CheckTransition(*this, layer, t)) return where + "state \"" + state.name + "\": " + *bad;
        }
    }
    return std::nullopt;
}

// Keys keep the order in which they are listed, because Json is the ordered variant, so equal
// controllers give equal text. Nothing is validated here, so the text of a faulty controller can
// be refused by FromJson.
std::string AnimatorController::ToJson() const {
    Json j{{"name", name},
           {"parameters", ArrayOf(parameters)},
           {"clips", ArrayOf(animationClips)},
           {"layers", ArrayOf(layers)}};
    return j.dump(2);
}

std::optional<AnimatorController> AnimatorController::FromJson(std::string_view text, std::string* error) {
    AnimatorController controller;
    std::optional<std::string> problem;
    try {
        auto parsed = JsonUtility::Parse(text);
        // Rethrown so that a syntax error takes the same way out as a missing key or an unknown
        // enum name: the catch below, which stores the text in problem.
        if (!parsed) throw std::runtime_error(parsed.error());
        Json j = std::move(*parsed);
        // Also settles that the top level is an object: value() throws on anything else, such as
        // an array.
        controller.name = j.value("name", std::string());
        controller.parameters = ArrayFrom<AnimatorControllerParameter>(j, "parameters");
        controller.animationClips = ArrayFrom<AnimationClip>(j, "clips");
        controller.layers = ArrayFrom<AnimatorControllerLayer>(j, "layers");
        problem = controller.Validate();
    } catch (const std::exception& e) {
        problem = e.what();
    }
    if (!problem) return controller;
    // error may be null when the caller does not need the reason. On success it is left untouched,
    // so test the returned optional and not the string.
    if (error) *error = "animator controller: " + *problem;
    return std::nullopt;
}

} // namespace engine
