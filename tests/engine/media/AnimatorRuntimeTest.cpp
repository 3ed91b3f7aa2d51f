/*
 * Drives AnimatorRuntime through small JSON controllers and checks which state plays, how far
 * along it is and which events and hooks fire. A test sets parameters or calls Play or CrossFade,
 * advances time with Update, and then reads the state infos back. Time moves only through Update,
 * so results depend on the exact step sizes, mostly quarters and halves that floats hold without
 * rounding. Events reach the tests as text through a handler, which keeps the expected order
 * readable. The later tests cover fades, blend trees, name hashes and the comparison of
 * conditions.
 */
#include "engine/media/AnimatorRuntime.h"

#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine {
namespace {

// A mascot: Idle loops (1 s), Jump (1 s) runs on the "Jump" trigger and returns to Idle at
// its end, Wave (2 s) carries events; any state goes to Hide while "IsHide" is set.
constexpr const char* kMascot = R"({
  "name": "Mascot",
  "parameters": [
    {"name": "Jump", "type": "Trigger"},
    {"name": "IsHide", "type": "Bool"},
    {"name": "speed", "type": "Float", "default": 1.0},
    {"name": "tabcount", "type": "Int", "default": 2}
  ],
  "clips": [
    {"name": "Idle", "length": 1.0, "loop": true},
    {"name": "Jump", "length": 1.0},
    {"name": "Wave", "length": 2.0, "loop": true, "events": [
      {"time": 1.5, "function": "PlayAudio", "string": "hello"},
      {"time": 0.0, "function": "OnWaveStart"},
      {"time": 1.0, "function": "OnInteractionLoopEnd", "int": 3}
    ]},
    {"name": "Hide", "length": 0.5, "events": [{"time": 0.5, "function": "OnHidden", "float": 0.25}]}
  ],
  "layers": [{
    "name": "Base Layer", "defaultState": "Idle",
    "states": [
      {"name": "Idle", "clip": "Idle", "transitions": [
        {"to": "Jump", "conditions": [{"mode": "If", "parameter": "Jump"}]}
      ]},
      {"name": "Jump", "clip": "Jump", "transitions": [{"to": "Idle", "hasExitTime": true, "exitTime": 1.0}]},
      {"name": "Wave", "clip": "Wave"},
      {"name": "Hide", "clip": "Hide"}
    ],
    "anyStateTransitions": [
      {"to": "Hide", "conditions": [{"mode": "If", "parameter": "IsHide"}], "canTransitionToSelf": false}
    ]
  }]
})";

// Turns JSON into a shared controller. A text that doesn't load is recorded as a test failure with
// its reason, and an empty controller is returned in its place, so the caller goes on without
// reading an empty optional.
std::shared_ptr<const AnimatorController> Controller(const char* json) {
    std::string error;
    auto controller = AnimatorController::FromJson(json, &error);
    // EXPECT is used because ASSERT returns without a value and so can't be used in a function
    // that returns one.
    EXPECT_TRUE(controller) << error;
    return std::make_shared<const AnimatorController>(controller.value_or(AnimatorController{}));
}

std::string Describe(const AnimationEvent& e) {
    std::string text = e.functionName;
    if (auto* s = std::get_if<std::string>(&e.argument)) text += "(" + *s + ")";
    if (auto* i = std::get_if<int32_t>(&e.argument)) text += "(" + std::to_string(*i) + ")";
    if (auto* f = std::get_if<float>(&e.argument)) text += "(" + std::to_string(*f) + ")";
    return text;
}

// Gives each test a fresh animator on kMascot and a list that collects its events in firing order.
class AnimatorRuntimeTest : public ::testing::Test {
protected:
    AnimatorRuntimeTest() : animator(Controller(kMascot)) {
        // Installed in the constructor's body, when events, declared after animator, is already
        // built.
        animator.eventHandler([this](const AnimationEvent& e) { events.push_back(Describe(e)); });
    }
    // Advances in equal steps until at least the given time has passed: 1.5 s at 0.25 makes six
    // updates. A time that isn't a multiple of the step is overrun, not cut short.
    void Run(float seconds, float step = 0.25f) {
        for (float t = 0.0f; t < seconds; t += step) animator.Update(step);
    }
    // Accepts the plain state name as well as the path with its layer, since IsName matches both.
    bool InState(const char* name) { return animator.GetCurrentStateInfo(0).IsName(name); }

    AnimatorRuntime animator;
    std::vector<std::string> events;
};

TEST_F(AnimatorRuntimeTest, TriggerRunsJumpOnceAndReturnsToIdleAfterTheClipsLength) {
    // One and a half passes of Idle, to show that without the trigger nothing leaves it.
    Run(1.5f);
    EXPECT_TRUE(InState("Idle"));
    animator.SetTrigger("Jump");
    animator.Update(0.25f);
    EXPECT_TRUE(InState("Jump"));
    EXPECT_TRUE(InState("Base Layer.Jump"));
    EXPECT_EQ(animator.GetCurrentStateInfo(0).fullPathHash, AnimatorRuntime::StringToHash("Base Layer.Jump"));
    EXPECT_FALSE(animator.GetBool("Jump")) << "the transition consumes its trigger";
    // The update that took the transition left Jump at its start, so three more quarters bring it
    // to exactly 0.75.
    Run(0.75f);
    EXPECT_TRUE(InState("Jump"));
    EXPECT_FLOAT_EQ(animator.GetCurrentStateInfo(0).normalizedTime, 0.75f);
    // Brings Jump to 1.0, its exit time, and reaching that point is enough to return to Idle.
    animator.Update(0.25f);
    EXPECT_TRUE(InState("Idle"));
    Run(3.0f);
    EXPECT_TRUE(InState("Idle")) << "no trigger is left to jump again";
}

TEST_F(AnimatorRuntimeTest, EventsFireOncePerCrossingInTimeOrderAcrossLoopWraps) {
    // The start time is given, so Wave begins at 0 and its event at 0.0 is due in the first step.
    // kMascot lists Wave's events as 1.5, 0.0 and 1.0; they must still fire in order of time.
    animator.Play("Wave", 0, 0.0f);
    Run(2.0f, 0.5f); // one pass in steps; reaching 2 s is the start of the next pass
    EXPECT_EQ(events, (std::vector<std::string>{"OnWaveStart", "OnInteractionLoopEnd(3)", "PlayAudio(hello)",
                                                "OnWaveStart"}));
    events.clear();
    // Goes from 2 s to 5.25 s. On the way lie 3.0 (loop end), 3.5 (audio), 4.0 (start) and 5.0
    // (loop end), while 5.5 is not reached. The start at 2.0 was reported by the run before and
    // must not come again. 5.25 s over a length of 2 s gives 2.625.
    animator.Update(3.25f); // from the wrap point, already reported, through a pass and a half
    EXPECT_EQ(events, (std::vector<std::string>{"OnInteractionLoopEnd(3)", "PlayAudio(hello)", "OnWaveStart",
                                                "OnInteractionLoopEnd(3)"}));
    EXPECT_FLOAT_EQ(animator.GetCurrentStateInfo(0).normalizedTime, 2.625f);

    // A clip that does not loop fires its end event once and then holds.
    animator.SetBool("IsHide", true);
    animator.Update(0.25f); // Wave's last step passes 1.5 s once more
    EXPECT_TRUE(InState("Hide"));
    // Drops the PlayAudio that Wave fired on its last step, from 5.25 s to 5.5 s, so only Hide's
    // events are counted.
    events.clear();
    // Hide lasts 0.5 s, so most of this run lies past its end. IsHide stays set all the while, and
    // canTransitionToSelf being false keeps the any-state transition from restarting Hide and
    // firing OnHidden again.
    Run(2.0f);
    EXPECT_EQ(events, (std::vector<std::string>{"OnHidden(" + std::to_string(0.25f) + ")"}));
    EXPECT_TRUE(InState("Hide")) << "the any-state transition does not restart its own state";
}

TEST_F(AnimatorRuntimeTest, PlayAtTheEndWithSpeedZeroHoldsTheLastPose) {
    // The time is in passes, not seconds: 1.0 is the end of the 2 s clip.
    animator.Play("Wave", 0, 1.0f);
    animator.speed(0.0f);
    Run(3.0f);
    AnimatorStateInfo info = animator.GetCurrentStateInfo(0);
    EXPECT_TRUE(info.IsName("Wave"));
    // The position stays 1.0 and isn't wrapped to 0, though the clip loops. No OnWaveStart fires
    // for that point either, as the empty event list shows.
    EXPECT_FLOAT_EQ(info.normalizedTime, 1.0f);
    // The animator's own speed doesn't enter the length, which stays 2 s even at speed 0.
    EXPECT_FLOAT_EQ(info.length, 2.0f);
    EXPECT_TRUE(info.loop);
    EXPECT_TRUE(events.empty());

    // Play without a time leaves the state that plays undisturbed; with one it jumps.
    animator.speed(1.0f);
    animator.Play("Wave");
    EXPECT_FLOAT_EQ(animator.GetCurrentStateInfo(0).normalizedTime, 1.0f);
    // The same call by hash instead of by name.
    animator.Play(AnimatorRuntime::StringToHash("Wave"), 0, 0.25f);
    EXPECT_FLOAT_EQ(animator.GetCurrentStateInfo(0).normalizedTime, 0.25f);
    // Capturing starts here so that the warning can only come from the unknown state, which leaves
    // Wave playing.
    testing_support::LogCapture log;
    animator.Play("Dance");
    EXPECT_TRUE(log.Contains(LogType::Warning, "'Dance' could not be found"));
    EXPECT_TRUE(InState("Wave"));
}

TEST_F(AnimatorRuntimeTest, RebindRestoresParameterDefaultsAndTheDefaultState) {
    animator.SetFloat("speed", -1.0f);
    animator.SetInteger(AnimatorRuntime::StringToHash("tabcount"), 7);
    animator.SetBool("IsHide", true);
    animator.SetTrigger("Jump");
    // Both IsHide and Jump are set, so Idle has two ways out; after 1 s the any-state transition
    // must have led to Hide.
    Run(1.0f);
    ASSERT_TRUE(InState("Hide"));
    // Each parameter was moved off its default above, so every check below proves a reset: speed
    // from -1 to 1, tabcount from 7 to 2.
    animator.Rebind();
    EXPECT_FLOAT_EQ(animator.GetFloat("speed"), 1.0f);
    EXPECT_EQ(animator.GetInteger("tabcount"), 2);
    EXPECT_FALSE(animator.GetBool("IsHide"));
    EXPECT_FALSE(animator.GetBool("Jump"));
    EXPECT_TRUE(InState("Idle"));
    EXPECT_FLOAT_EQ(animator.GetCurrentStateInfo(0).normalizedTime, 0.0f);
}

TEST_F(AnimatorRuntimeTest, UnknownOrMistypedParametersWarnAndChangeNothing) {
    testing_support::LogCapture log;
    EXPECT_TRUE(animator.HasParameter("IsHide"));
    EXPECT_TRUE(animator.HasParameter(AnimatorRuntime::StringToHash("tabcount")));
    EXPECT_FALSE(animator.HasParameter("isShow"));
    // Three bad calls follow: a name that doesn't exist (names are case-sensitive, so isShow isn't
    // IsHide), a float for an Int, and a trigger on a Bool.
    animator.SetBool("isShow", true);
    animator.SetFloat("tabcount", 3.0f);
    animator.SetTrigger("IsHide");
    EXPECT_EQ(animator.GetInteger("tabcount"), 2);
    EXPECT_FALSE(animator.GetBool("IsHide"));
    // One warning for each bad call and none from HasParameter, which answers false for an unknown
    // name without logging.
    EXPECT_EQ(log.Count(LogType::Warning), 3u);
    EXPECT_EQ(animator.parameters().size(), 4u);
    // Must hold before index 2 is read below, hence ASSERT. The clips keep their order in the
    // JSON.
    ASSERT_EQ(animator.animationClips().size(), 4u);
    EXPECT_EQ(animator.animationClips()[2].name, "Wave");
    EXPECT_FLOAT_EQ(animator.animationClips()[2].length, 2.0f);
}

// A (1 s loop) fades to B (1 s) over 0.5 s on "go"; at the middle of any pass of A,
// "late" sends it to C.
constexpr const char* kFading = R"({
  "parameters": [{"name": "go", "type": "Trigger"}, {"name": "late", "type": "Bool"}],
  "clips": [{"name": "a", "length": 1.0, "loop": true}, {"name": "b", "length": 1.0}],
  "layers": [{"name": "Base Layer", "states": [
    {"name": "A", "clip": "a", "transitions": [
      {"to": "B", "conditions": [{"mode": "If", "parameter": "go"}], "duration": 0.5},
      {"to": "C", "conditions": [{"mode": "If", "parameter": "late"}], "hasExitTime": true, "exitTime": 0.5}
    ]},
    {"name": "B", "clip": "b"},
    {"name": "C"}
  ]}]
})";

TEST(AnimatorFadeTest, ACrossFadeKeepsTheSourceCurrentUntilItsDurationHasPassed) {
    AnimatorRuntime animator(Controller(kFading));
    std::vector<std::string> hooks;
    // One state is registered by its plain name and one by its full path; both must find their
    // state. The pointer is captured by value because the loop variable ends with each round.
    for (const char* state : {"A", "Base Layer.B"}) {
        animator.AddStateHooks(state, {[&hooks, state](const AnimatorStateInfo&, int32_t) { hooks.push_back(std::string("enter ") + state); },
                                       [&hooks, state](const AnimatorStateInfo&, int32_t) { hooks.push_back(std::string("exit ") + state); }});
    }
    // A's position over the four updates is 0.25, 0.5, 0.75 and the end of the fade. B starts at 0
    // in the second, when the fade begins, and so stands at 0.25 and then 0.5. The fade of 0.5 is
    // over in the fourth, 0.5 s after it began.
    animator.Update(0.25f);
    animator.SetTrigger("go");
    animator.Update(0.25f);
    EXPECT_TRUE(animator.IsInTransition(0));
    EXPECT_TRUE(animator.GetCurrentStateInfo(0).IsName("A"));
    EXPECT_TRUE(animator.GetNextStateInfo(0).IsName("B"));
    animator.Update(0.25f);
    EXPECT_FLOAT_EQ(animator.GetNextStateInfo(0).normalizedTime, 0.25f);
    EXPECT_FLOAT_EQ(animator.GetCurrentStateInfo(0).normalizedTime, 0.75f);
    animator.Update(0.25f);
    EXPECT_FALSE(animator.IsInTransition(0));
    EXPECT_TRUE(animator.GetCurrentStateInfo(0).IsName("B"));
    EXPECT_FLOAT_EQ(animator.GetCurrentStateInfo(0).normalizedTime, 0.5f);
    // B is entered when the fade begins and A is left only when it ends, so the two hooks come in
    // that order. B has no exit, as it is still playing.
    EXPECT_EQ(hooks, (std::vector<std::string>{"enter A", "enter Base Layer.B", "exit A"}));

    // CrossFade takes its duration in passes of the current state.
    animator.CrossFade("A", 0.25f);
    // CrossFade takes effect at once: A is the next state before any update.
    EXPECT_TRUE(animator.GetNextStateInfo(0).IsName("A"));
    // B lasts 1 s, so 0.25 of a pass is 0.25 s and this single step completes the fade.
    animator.Update(0.25f);
    EXPECT_TRUE(animator.GetCurrentStateInfo(0).IsName("A"));
}

TEST(AnimatorFadeTest, AnExitTimeBelowOneComesRoundOnEveryPass) {
    AnimatorRuntime animator(Controller(kFading));
    animator.Update(0.25f);
    animator.Update(0.5f); // passes the middle while "late" is still false
    animator.SetBool("late", true);
    animator.Update(0.5f); // 0.75 to 1.25: no middle point
    EXPECT_TRUE(animator.GetCurrentStateInfo(0).IsName("A"));
    animator.Update(0.25f); // 1.25 to 1.5 reaches the middle of the second pass
    // This transition has no duration, so C is current in the same update, without a fade.
    EXPECT_TRUE(animator.GetCurrentStateInfo(0).IsName("C"));
    EXPECT_FLOAT_EQ(animator.GetCurrentStateInfo(0).length, 1.0f) << "a state without a clip lasts 1 s";
}

// "Pick" blends five looping clips of 1 to 5 s by "Blend01" at thresholds 0, 0.25, 0.5, 0.75
// and 1; each clip calls "Hit" with its name half way through.
constexpr const char* kVariants = R"({
  "parameters": [{"name": "Blend01", "type": "Float"}],
  "clips": [
    {"name": "v0", "length": 1.0, "loop": true, "events": [{"time": 0.5, "function": "Hit", "string": "v0"}]},
    {"name": "v1", "length": 2.0, "loop": true, "events": [{"time": 1.0, "function": "Hit", "string": "v1"}]},
    {"name": "v2", "length": 3.0, "loop": true, "events": [{"time": 1.5, "function": "Hit", "string": "v2"}]},
    {"name": "v3", "length": 4.0, "loop": true, "events": [{"time": 2.0, "function": "Hit", "string": "v3"}]},
    {"name": "v4", "length": 5.0, "loop": true, "events": [{"time": 2.5, "function": "Hit", "string": "v4"}]}
  ],
  "layers": [{"name": "Base Layer", "states": [{"name": "Pick", "blendTree": {"parameter": "Blend01", "children": [
    {"clip": "v0", "threshold": 0.0}, {"clip": "v1", "threshold": 0.25}, {"clip": "v2", "threshold": 0.5},
    {"clip": "v3", "threshold": 0.75}, {"clip": "v4", "threshold": 1.0}]}}]}]
})";

TEST(AnimatorBlendTreeTest, TheFloatWeighsTheTwoNearestChildrenAndTheHeaviestFiresItsEvents) {
    // The length is the weighted mean of the two neighbours. At 0.6, v3 has (0.6 - 0.5) / 0.25 =
    // 0.4 of the weight, giving 3 × 0.6 + 4 × 0.4 = 3.4 s, and v2 is the heavier. Below the first
    // threshold or above the last, the end child plays alone, so -0.5 acts like 0 and 1.5 like 1.
    struct Case {
        float blend;
        float length;
        const char* fires;
    } cases[] = {
        {-0.5f, 1.0f, "Hit(v0)"}, {0.0f, 1.0f, "Hit(v0)"},  {0.125f, 1.5f, "Hit(v0)"}, // a tie: the first
        {0.5f, 3.0f, "Hit(v2)"},  {0.6f, 3.4f, "Hit(v2)"},  {0.625f, 3.5f, "Hit(v2)"}, // a tie: the first
        {0.7f, 3.8f, "Hit(v3)"},  {0.75f, 4.0f, "Hit(v3)"}, {1.0f, 5.0f, "Hit(v4)"},   {1.5f, 5.0f, "Hit(v4)"},
    };
    for (const Case& c : cases) {
        AnimatorRuntime animator(Controller(kVariants));
        std::vector<std::string> events;
        animator.eventHandler([&events](const AnimationEvent& e) { events.push_back(Describe(e)); });
        animator.SetFloat("Blend01", c.blend);
        // The length follows the float at once, before any update.
        EXPECT_FLOAT_EQ(animator.GetCurrentStateInfo(0).length, c.length) << c.blend;
        animator.Update(c.length / 4.0f);
        // Compared with a tolerance, because quarters of lengths such as 3.4 aren't exact in
        // floats.
        EXPECT_NEAR(animator.GetCurrentStateInfo(0).normalizedTime, 0.25f, 1e-5f) << c.blend;
        // Completes one pass. The halfway point is crossed once, so a single event is expected,
        // even at a tie where two clips weigh the same.
        for (int step = 0; step < 3; ++step) animator.Update(c.length / 4.0f);
        EXPECT_EQ(events, std::vector<std::string>{c.fires}) << c.blend;
    }
}

TEST(AnimatorBlendTreeTest, ChangingTheFloatChangesThePaceNotThePlaceInTheState) {
    AnimatorRuntime animator(Controller(kVariants));
    animator.Update(0.5f); // v0 alone: half of its 1 s
    // The position is kept as a share of the pass. If it were kept in seconds, 0.5 s into a 5 s
    // state would read 0.1 here.
    animator.SetFloat("Blend01", 1.0f);
    EXPECT_FLOAT_EQ(animator.GetCurrentStateInfo(0).normalizedTime, 0.5f);
    animator.Update(0.5f); // v4 alone: a tenth of its 5 s
    EXPECT_FLOAT_EQ(animator.GetCurrentStateInfo(0).normalizedTime, 0.6f);
}

TEST(AnimatorHashTest, StringToHashIsTheCrc32OfTheName) {
    // 0xCBF43926 is the standard check value of CRC-32 for these nine digits. Its top bit is set,
    // so as a signed hash it is negative, hence the cast.
    EXPECT_EQ(AnimatorRuntime::StringToHash("123456789"), static_cast<int32_t>(0xCBF43926u));
    EXPECT_EQ(AnimatorRuntime::StringToHash(""), 0);
    EXPECT_NE(AnimatorRuntime::StringToHash("Idle"), AnimatorRuntime::StringToHash("idle"));
}

// One state "A" with a transition to "B" under a single condition on parameter "p".
TEST(AnimatorConditionTest, ConditionsCompareTheParameterWithTheThreshold) {
    // The set function runs on a fresh animator, and one that does nothing leaves the parameter at
    // its default: an Int that isn't NotEqual to 0, or a Bool that satisfies IfNot. Greater and
    // Less are strict, so 0.5 isn't greater than 0.5 and 3 isn't less than 3. A trigger that is
    // reset before the update no longer counts.
    struct Case {
        const char* type;
        const char* mode;
        float threshold;
        std::function<void(AnimatorRuntime&)> set;
        bool moves;
    } cases[] = {
        {"Float", "Greater", 0.5f, [](AnimatorRuntime& a) { a.SetFloat("p", 0.75f); }, true},
        {"Float", "Greater", 0.5f, [](AnimatorRuntime& a) { a.SetFloat("p", 0.5f); }, false},
        {"Float", "Less", 0.5f, [](AnimatorRuntime& a) { a.SetFloat("p", -2.0f); }, true},
        {"Int", "Greater", 3.0f, [](AnimatorRuntime& a) { a.SetInteger("p", 4); }, true},
        {"Int", "Less", 3.0f, [](AnimatorRuntime& a) { a.SetInteger("p", 3); }, false},
        {"Int", "Equals", 3.0f, [](AnimatorRuntime& a) { a.SetInteger("p", 3); }, true},
        {"Int", "Equals", 3.0f, [](AnimatorRuntime& a) { a.SetInteger("p", 4); }, false},
        {"Int", "NotEqual", 3.0f, [](AnimatorRuntime& a) { a.SetInteger("p", 4); }, true},
        {"Int", "NotEqual", 0.0f, [](AnimatorRuntime&) {}, false},
        {"Bool", "If", 0.0f, [](AnimatorRuntime& a) { a.SetBool("p", true); }, true},
        {"Bool", "IfNot", 0.0f, [](AnimatorRuntime& a) { a.SetBool("p", true); }, false},
        {"Bool", "IfNot", 0.0f, [](AnimatorRuntime&) {}, true},
        {"Trigger", "If", 0.0f, [](AnimatorRuntime& a) { a.SetTrigger("p"); }, true},
        {"Trigger", "If", 0.0f, [](AnimatorRuntime& a) { a.SetTrigger("p"); a.ResetTrigger("p"); }, false},
    };
    for (const Case& c : cases) {
        // std::to_string writes the threshold as a plain decimal such as 0.500000, which is a
        // valid JSON number.
        std::string json = std::string(R"({"parameters": [{"name": "p", "type": ")") + c.type +
                           R"("}], "layers": [{"name": "L", "states": [
                               {"name": "A", "transitions": [{"to": "B", "conditions": [
                                   {"mode": ")" + c.mode + R"(", "parameter": "p", "threshold": )" +
                           std::to_string(c.threshold) + R"(}]}]},
                               {"name": "B"}]}]})";
        AnimatorRuntime animator(Controller(json.c_str()));
        c.set(animator);
        // The transition has neither an exit time nor a duration, so one short step decides
        // whether B is current.
        animator.Update(0.1f);
        EXPECT_EQ(animator.GetCurrentStateInfo(0).IsName("B"), c.moves) << c.type << " " << c.mode << " " << c.threshold;
    }
}

} // namespace
} // namespace engine
