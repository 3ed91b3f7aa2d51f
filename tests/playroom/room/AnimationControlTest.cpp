/*
 * Checks how animation requests reach an engine animator, first through a control that matches
 * names against the animator's parameters, then through a queue that is given that control. A
 * helper builds a real animator in memory, so the tests read results back from its parameters
 * instead of from a mock. The control has to be initialised with the animator before it can play
 * anything, and the queue with the control. A queued request changes the animator only when the
 * queue is processed, so those tests pair the two calls and look at the state between them.
 */
#include "playroom/characters/AnimationControl.h"
#include "playroom/room/CharacterControlAnimation.h"

#include "tests/support/EngineFixture.h"
#include "tests/support/LogCapture.h"

#include "engine/core/GameObject.h"
#include "engine/math/Random.h"
#include "engine/media/AnimatorController.h"
#include "engine/media/components/Animator.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

using engine::AnimatorControllerParameterType;
using Zerezore3V::CharacterControlAnimation;

class AnimationControlTest : public testing_support::EngineFixture {
protected:
    using Params = std::vector<std::pair<const char*, AnimatorControllerParameterType>>;

    // An animator with these parameters, each set away from its zero, and two clips.
    engine::Animator* Animator(const Params& params) {
        // The non-zero defaults make an untouched parameter distinguishable from a written one:
        // 0.5 or 3 read back means nobody wrote it, while false or 0 means something cleared it.
        auto controller = std::make_shared<engine::AnimatorController>();
        for (const auto& [name, type] : params) {
            engine::AnimatorControllerParameter parameter{name, type};
            parameter.defaultBool = true;
            parameter.defaultFloat = 0.5f;
            parameter.defaultInt = 3;
            controller->parameters.push_back(parameter);
        }
        // The clip is called Idle_Long but the state that plays it Idle, so a lookup by "Idle"
        // tells a contained match from an exact one. The lengths differ, 2 s and 1.5 s, so that a
        // duration also identifies its clip.
        controller->animationClips = {{"Idle_Long", 2.0f, true, {}}, {"Talk", 1.5f, true, {}}};
        controller->layers.push_back({"Base", "", {{"Idle", "Idle_Long", 1.0f, {}}}, {}});
        auto* animator = engine::GameObject::Create("Model")->AddComponent<engine::Animator>();
        animator->runtimeAnimatorController(controller);
        return animator;
    }
};

// "talk" is contained in both Talk and talkTrigger once case is ignored, so one call reaches both.
// Walk began as true and was cleared by Init, so its false shows that Play left it alone.
TEST_F(AnimationControlTest, PlayDrivesEveryMatchingBoolAndTriggerIgnoringCase) {
    engine::Animator* animator = Animator({{"Talk", AnimatorControllerParameterType::Bool},
                                           {"talkTrigger", AnimatorControllerParameterType::Trigger},
                                           {"Walk", AnimatorControllerParameterType::Bool}});
    AnimationControl control;
    control.Init(animator);
    control.Play("talk", true);
    EXPECT_TRUE(animator->GetBool("Talk"));
    EXPECT_TRUE(animator->GetBool("talkTrigger"));
    EXPECT_FALSE(animator->GetBool("Walk"));
    control.Play("TALK", false);
    EXPECT_FALSE(animator->GetBool("Talk"));
}

// "Blend" also fits BlendBool, which stands first but is skipped because it is not a float;
// Blend01 takes 0.9 and BlendChat keeps its 0.5. In the same way tabcount takes 7 and tabcountB
// keeps 3, so parameter order decides which one is written.
TEST_F(AnimationControlTest, SetFloatAndSetIntTakeTheFirstOfTheirKind) {
    engine::Animator* animator = Animator({{"BlendBool", AnimatorControllerParameterType::Bool},
                                           {"Blend01", AnimatorControllerParameterType::Float},
                                           {"BlendChat", AnimatorControllerParameterType::Float},
                                           {"tabcount", AnimatorControllerParameterType::Int},
                                           {"tabcountB", AnimatorControllerParameterType::Int}});
    AnimationControl control;
    control.Init(animator);
    control.SetFloat("Blend", 0.9f);
    control.SetInt("TabCount", 7);
    EXPECT_FLOAT_EQ(animator->GetFloat("Blend01"), 0.9f);
    EXPECT_FLOAT_EQ(animator->GetFloat("BlendChat"), 0.5f);
    EXPECT_EQ(animator->GetInteger("tabcount"), 7);
    EXPECT_EQ(animator->GetInteger("tabcountB"), 3);
}

// A trigger is not treated as a boolean here although GetBool reads it: Hop keeps its true through
// Init while Sit loses it.
TEST_F(AnimationControlTest, InitClearsTheBooleansOnly) {
    engine::Animator* animator = Animator({{"Sit", AnimatorControllerParameterType::Bool},
                                           {"Blend01", AnimatorControllerParameterType::Float},
                                           {"Count", AnimatorControllerParameterType::Int},
                                           {"Hop", AnimatorControllerParameterType::Trigger}});
    AnimationControl control;
    control.Init(animator);
    EXPECT_FALSE(animator->GetBool("Sit"));
    EXPECT_FLOAT_EQ(animator->GetFloat("Blend01"), 0.5f);
    EXPECT_EQ(animator->GetInteger("Count"), 3);
    EXPECT_TRUE(animator->GetBool("Hop"));
}

// The duration lookup accepts part of a clip name but respects case, and gives 0 for no match or a
// null animator. Existing needs the whole name, so "Idle" has a duration of 2 s and yet does not
// exist as a clip.
TEST_F(AnimationControlTest, ClipsAreFoundByContainedOrExactNameWithCase) {
    engine::Animator* animator = Animator({});
    EXPECT_FLOAT_EQ(AnimationControl::GetAnimationDuration("Idle", animator), 2.0f);
    EXPECT_FLOAT_EQ(AnimationControl::GetAnimationDuration("idle", animator), 0.0f);
    EXPECT_FLOAT_EQ(AnimationControl::GetAnimationDuration("Idle", nullptr), 0.0f);
    EXPECT_TRUE(AnimationControl::Existing("Talk", animator));
    EXPECT_FALSE(AnimationControl::Existing("Idle", animator));
    AnimationControl control;
    EXPECT_FLOAT_EQ(control.ClipLength(), 0.0f);
    control.Init(animator);
    EXPECT_FLOAT_EQ(control.ClipLength(), 2.0f);
}

// The character's queue: one request a frame, variants by the table.
class CharacterControlAnimationTest : public AnimationControlTest {
protected:
    // Two parameters share the funny prefix so that one key must set both, while Blend01 carries
    // the variant and speed serves requests that name their own parameter.
    void SetUp() override {
        animator = Animator({{"funnyA", AnimatorControllerParameterType::Bool},
                             {"funnyB", AnimatorControllerParameterType::Bool},
                             {"SayHi", AnimatorControllerParameterType::Bool},
                             {"think", AnimatorControllerParameterType::Bool},
                             {"move", AnimatorControllerParameterType::Bool},
                             {"Blend01", AnimatorControllerParameterType::Float},
                             {"speed", AnimatorControllerParameterType::Float}});
        control.Init(animator);
        queue.Init(nullptr, &control);
    }
    // The engine object owns the animator, so this is only a borrowed pointer. The queue is
    // declared after the control whose address it receives, and is therefore destroyed before it.
    engine::Animator* animator = nullptr;
    AnimationControl control;
    CharacterControlAnimation queue;
};

// The comparison is on a vector, so reordering the table fails as much as a changed count.
// "correct" gives 0 although incorrect and tcorrect contain it: keys are looked up whole, unlike
// parameter names. An empty key is refused.
TEST_F(CharacterControlAnimationTest, TheTableHoldsItsKeysAndCountsInOrder) {
    const std::vector<std::pair<std::string, int>> expected{
        {"funny", 5},   {"think", 4},    {"listen", 4}, {"incorrect", 3},  {"silly", 9}, {"drag", 2},
        {"tabHead", 1}, {"tabBody", 1},  {"move", 1},   {"idle", 7},       {"hello", 3}, {"talk", 3},
        {"play", 2},    {"sing", 1},     {"happy", 1},  {"BlendThrow", 2}, {"sit", 4},   {"Chat", 3},
        {"Eating", 3},  {"tcorrect", 3}, {"Stop", 1}};
    std::vector<std::pair<std::string, int>> table;
    for (const auto& mapping : queue.AnimationMapping) table.emplace_back(mapping.key, mapping.count);
    EXPECT_EQ(table, expected);
    EXPECT_EQ(queue.GetBlendtreeCount("correct"), 0);
    EXPECT_FALSE(queue.PlayAnimation("", true));
}

// Blend01 starts at 0.5, so reading 0 proves that the blend was written even for a key without
// variants.
TEST_F(CharacterControlAnimationTest, AKeyOutsideTheTableIsWarnedPlayedAndBlendedAtZero) {
    testing_support::LogCapture log;
    ASSERT_TRUE(queue.PlayAnimation("SayHi", true));
    queue.ProcessAnimationQueue();
    EXPECT_TRUE(log.Contains(engine::LogType::Warning, "Can't find Key:SayHi on AnimationMapping List"));
    EXPECT_TRUE(animator->GetBool("SayHi"));
    EXPECT_FLOAT_EQ(animator->GetFloat("Blend01"), 0.0f);
}

// Five variants spread evenly over 0 to 1, a step of 1 / (5 - 1) = 0.25. Forty fixed seeds give
// repeatable picks that between them must hit all five; the quarters are exact floats, so the set
// can compare them directly.
TEST_F(CharacterControlAnimationTest, FunnyPicksOneOfItsFiveVariantsAndFalseOnlyClears) {
    std::set<float> seen;
    for (int seed = 0; seed < 40; ++seed) {
        engine::Random::InitState(seed);
        queue.PlayAnimation("funny", true);
        queue.ProcessAnimationQueue();
        seen.insert(animator->GetFloat("Blend01"));
    }
    EXPECT_EQ(seen, (std::set<float>{0.0f, 0.25f, 0.5f, 0.75f, 1.0f}));
    EXPECT_TRUE(animator->GetBool("funnyA"));
    EXPECT_TRUE(animator->GetBool("funnyB"));
    // 0.3 is none of the five variant values, so it survives only if a false request leaves the
    // blend alone.
    control.SetFloat("Blend01", 0.3f);
    queue.PlayAnimation("funny", false);
    queue.ProcessAnimationQueue();
    EXPECT_FALSE(animator->GetBool("funnyA"));
    EXPECT_FALSE(animator->GetBool("funnyB"));
    EXPECT_FLOAT_EQ(animator->GetFloat("Blend01"), 0.3f);
}

// The first pass must apply move with its own parameter, raising speed from 0.5 to 0.8, and leave
// think waiting; the second pass takes think and empties the queue.
TEST_F(CharacterControlAnimationTest, TwoRequestsReachTheAnimatorInTwoFramesWithTheirBlend) {
    queue.PlayAnimation("move", true, "speed", 0.8f);
    queue.PlayAnimation("think", true);
    queue.ProcessAnimationQueue();
    EXPECT_TRUE(animator->GetBool("move"));
    EXPECT_FLOAT_EQ(animator->GetFloat("speed"), 0.8f);
    EXPECT_FALSE(animator->GetBool("think"));
    queue.ProcessAnimationQueue();
    EXPECT_TRUE(animator->GetBool("think"));
    EXPECT_TRUE(queue.animationQueue.empty());
}

// Only the exact key think moves the bubble: "thinking" lies between the two and adds no entry, so
// three requests leave just true and false.
TEST_F(CharacterControlAnimationTest, ThinkOpensAndClosesTheThinkBubble) {
    std::vector<bool> shown;
    CharacterControlAnimation::thinkBubble = [&](Zerezore3V::CharacterBehaviour*, bool show) { shown.push_back(show); };
    queue.PlayAnimation("think", true);
    queue.PlayAnimation("thinking", true);
    queue.PlayAnimation("think", false);
    for (int i = 0; i < 3; ++i) queue.ProcessAnimationQueue();
    EXPECT_EQ(shown, (std::vector<bool>{true, false}));
    // The callback is static and captures the local vector by reference, so it has to be dropped
    // before the test returns or a later think request would write to a dead object. The
    // expectation above does not abort the test, so this line runs even when it fails.
    CharacterControlAnimation::thinkBubble = nullptr;
}

} // namespace
