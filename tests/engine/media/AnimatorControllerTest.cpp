/*
 * Builds animator controllers in code and from JSON text, and checks the way in, the way out and
 * the way to a running animator. One full controller goes through ToJson and FromJson and must
 * come back equal. A table of faulty texts goes through FromJson, which must return nothing and
 * leave a reason in the error string. A controller with a bad default state is then handed to an
 * AnimatorRuntime, which must stay empty until a valid one replaces it.
 */
#include "engine/media/AnimatorController.h"
#include "engine/media/AnimatorRuntime.h"

#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

AnimatorController Everything() {
    using Type = AnimatorControllerParameterType;
    using Mode = AnimatorConditionMode;
    AnimatorController c;
    c.name = "Character";
    // The defaults matter to the transitions below: Blend at 0.5 meets talk's condition, state at
    // 3 fails back's NotEqual 3, and isShow being true fails hide's IfNot.
    c.parameters = {{"talk", Type::Trigger}, {"isShow", Type::Bool, 0.0f, 0, true},
                    {"Blend", Type::Float, 0.5f}, {"state", Type::Int, 0.0f, 3}};
    // The events carry no argument, a string, an int and a float in turn, so the round trip covers
    // each kind. The last one sits at 2.5 s, exactly the clip's length, which is still valid; only
    // a time beyond the length is refused.
    c.animationClips = {{"Dovo_R3_Guitar",
                         2.5f,
                         true,
                         {{0.0f, "OnAnimationEnd", {}},
                          {1.25f, "PlaySound", std::string("strum"), "sounds/strum"},
                          {2.0f, "OnInteractionLoopEnd", int32_t{2}},
                          {2.5f, "SetSpeed", 0.75f}}},
                        {"Idle", 1.0f, false, {}}};
    AnimatorStateTransition talk{"Guitar", {{Mode::If, "talk"}, {Mode::Greater, "Blend", 0.25f}}, false, 1.0f, 0.1f, true};
    AnimatorStateTransition back{"Idle", {{Mode::NotEqual, "state", 3.0f}}, true, 0.9f, 0.0f, true};
    AnimatorStateTransition hide{"Idle", {{Mode::IfNot, "isShow"}}, false, 1.0f, 0.0f, false};
    // The clip name is left empty because a state may not have both a clip and a blend tree. The
    // thresholds must not descend, here -1 and then 0.5.
    AnimatorState pick{"Pick", "", 1.0f, {back}, BlendTree{"Blend", {{"Idle", -1.0f}, {"Dovo_R3_Guitar", 0.5f}}}};
    // The first layer names its default, Idle, which is not first in its list; "Face" leaves it
    // empty and so falls back to its first state, Blink.
    c.layers = {{"Base Layer",
                 "Idle",
                 {{"Guitar", "Dovo_R3_Guitar", 1.5f, {back}}, {"Idle", "Idle", 1.0f, {talk}}, pick},
                 {hide}},
                {"Face", "", {{"Blink", "", 1.0f, {}}}, {}}};
    return c;
}

TEST(AnimatorControllerTest, RoundTripsThroughItsJsonForm) {
    AnimatorController original = Everything();
    // Validate returns something that tests false when it has no complaint.
    ASSERT_FALSE(original.Validate());
    std::string error;
    auto copy = AnimatorController::FromJson(original.ToJson(), &error);
    ASSERT_TRUE(copy) << error;
    EXPECT_EQ(*copy, original);
    // Writing the copy again must also give the same text, so a second save changes nothing.
    EXPECT_EQ(copy->ToJson(), original.ToJson());
}

// A controller whose one state "A" (with more keys of its own) plays a blend tree of the
// given JSON body; it has a float "f", an int "i" and a clip "c".
std::string BlendState(const std::string& tree, const std::string& stateKeys = "") {
    // The tree text goes in without its outer braces, and stateKeys is placed straight before
    // "blendTree", so keys passed there must end with a comma, as in "clip": "c", below.
    return R"({"parameters": [{"name": "f", "type": "Float"}, {"name": "i", "type": "Int"}],
               "clips": [{"name": "c"}], "layers": [{"name": "L", "states": [{"name": "A", )" +
           stateKeys + R"("blendTree": {)" + tree + "}}]}]}";
}

TEST(AnimatorControllerTest, MalformedOrInconsistentControllersAreRefusedWithAReason) {
    const std::pair<std::string, const char*> cases[] = {
        {"{", "parse"},
        {R"({"parameters": [{"name": "x", "type": "Vector"}]})", "unknown value \"Vector\""},
        {R"({"layers": [{"states": []}]})", "name"},
        {R"({"layers": [{"name": "L", "states": []}]})", "no states"},
        {R"({"layers": [{"name": "L", "defaultState": "B", "states": [{"name": "A"}]}]})", "default state \"B\""},
        {R"({"layers": [{"name": "L", "states": [{"name": "A", "clip": "walk"}]}]})", "unknown clip \"walk\""},
        {R"({"layers": [{"name": "L", "states": [{"name": "A"}, {"name": "A"}]}]})", "\"A\" twice"},
        {R"({"layers": [{"name": "L", "states": [{"name": "A", "transitions": [{"to": "Z"}]}]}]})",
         "unknown state \"Z\""},
        {R"({"layers": [{"name": "L", "states": [{"name": "A"}], "anyStateTransitions": [
              {"to": "A", "conditions": [{"mode": "If", "parameter": "q"}]}]}]})",
         "unknown parameter \"q\""},
        {R"({"parameters": [{"name": "f", "type": "Float"}], "layers": [{"name": "L", "states": [{"name": "A",
              "transitions": [{"to": "A", "conditions": [{"mode": "Equals", "parameter": "f"}]}]}]}]})",
         "Equals on Float"},
        {R"({"clips": [{"name": "c", "length": 1, "events": [{"time": 2, "function": "F"}]}]})", "event outside"},
        {R"({"clips": [{"name": "c", "length": 0}]})", "no length"},
        {BlendState(R"("parameter": "f", "children": [{"clip": "c"}, {"clip": "walk", "threshold": 1}])"),
         "state \"A\" blends unknown clip \"walk\""},
        {BlendState(R"("parameter": "f", "children": [{"threshold": 1}])"), "child without a clip"},
        {BlendState(R"("children": [{"clip": "c"}])"), "blend tree without a parameter"},
        {BlendState(R"("parameter": "g", "children": [{"clip": "c"}])"), "blends by unknown parameter \"g\""},
        {BlendState(R"("parameter": "i", "children": [{"clip": "c"}])"), "blends by Int parameter \"i\""},
        {BlendState(R"("parameter": "f", "children": [])"), "without children"},
        {BlendState(
             R"("parameter": "f", "children": [{"clip": "c", "threshold": 1}, {"clip": "c", "threshold": 0.5}])"),
         "thresholds out of order"},
        {BlendState(R"("parameter": "f", "children": [{"clip": "c"}])", R"("clip": "c",)"),
         "both a clip and a blend tree"},
    };
    for (const auto& [json, reason] : cases) {
        std::string error;
        EXPECT_FALSE(AnimatorController::FromJson(json, &error)) << json;
        // Being refused is not enough: the reason must contain the expected words, so a text
        // turned down for some other fault fails here.
        EXPECT_NE(error.find(reason), std::string::npos) << error;
    }
}

TEST(AnimatorControllerTest, TheRuntimeRefusesAnInvalidControllerAndStartsOverOnASwap) {
    testing_support::LogCapture log;
    AnimatorController broken = Everything();
    broken.layers[0].defaultState = "Missing";
    AnimatorRuntime animator(std::make_shared<const AnimatorController>(broken));
    // A refused controller is not kept, so the getter gives null and no layers exist.
    EXPECT_FALSE(animator.runtimeAnimatorController());
    EXPECT_EQ(animator.layerCount(), 0);
    EXPECT_TRUE(log.Contains(LogType::Error, "invalid"));
    animator.Update(1.0f); // harmless without a controller

    // The swap sets the parameters to the new controller's defaults, which is why isShow reads
    // true without being set.
    animator.runtimeAnimatorController(std::make_shared<const AnimatorController>(Everything()));
    EXPECT_EQ(animator.layerCount(), 2);
    EXPECT_TRUE(animator.GetBool("isShow"));
    EXPECT_TRUE(animator.GetCurrentStateInfo(1).IsName("Face.Blink")) << "the first state is the default";
    animator.SetTrigger("talk");
    // A step of zero seconds still evaluates transitions. The trigger and Blend 0.5 > 0.25 let
    // talk start, and its 0.1 fade leaves Guitar as the next state, not yet the current one.
    animator.Update(0.0f);
    EXPECT_TRUE(animator.GetNextStateInfo(0).IsName("Guitar"));
    // The state's speed shortens its length: a 2.5 s clip at speed 1.5 lasts about 1.667 s.
    EXPECT_FLOAT_EQ(animator.GetNextStateInfo(0).length, 2.5f / 1.5f);
}

} // namespace
} // namespace engine
