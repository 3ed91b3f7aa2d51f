/*
 * Drives the animator's state machine, its clip events and the older clip player through simulated
 * frames, then checks which state is current and which callbacks ran. Controllers are parsed from
 * JSON and attached to an Animator on a fresh object. Step then advances time, which moves states
 * along, takes transitions and fires the events it passes. Listener components on the same object
 * and a behaviour attached to a state write down what reaches them, and the tests compare those
 * records in order. Receivers and hooks have to be in place before the frames that should reach
 * them.
 */
#include "engine/media/components/Animation.h"
#include "engine/media/components/AnimationEventReceiver.h"
#include "engine/media/components/Animator.h"

#include "engine/bundles/ResourceAssets.h"
#include "engine/core/Time.h"
#include "engine/media/AudioClip.h"
#include "tests/engine/media/MediaTestFiles.h"
#include "tests/engine/media/components/MediaComponentTest.h"
#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

// Idle (1 s, looping) goes to Jump (1 s) on the "Jump" trigger and back at Jump's end; Wave
// (2 s) calls methods at 0.5 s and 1 s.
std::shared_ptr<const AnimatorController> Mascot() {
    // "Jump" names a parameter, a clip and a state at once, so each lookup has to go by kind as
    // well as by name. No transition leads into or out of Wave, so the tests enter it through
    // Play. The defaults 1.0 for "speed" and 2 for "taps" are the values that Rebind must bring
    // back.
    auto controller = AnimatorController::FromJson(R"({
      "name": "Mascot",
      "parameters": [{"name": "Jump", "type": "Trigger"}, {"name": "speed", "type": "Float", "default": 1.0},
                     {"name": "IsHide", "type": "Bool"}, {"name": "taps", "type": "Int", "default": 2}],
      "clips": [{"name": "Idle", "length": 1.0, "loop": true}, {"name": "Jump", "length": 1.0},
                {"name": "Wave", "length": 2.0, "events": [
                  {"time": 0.5, "function": "PlayAudio", "string": "hello"},
                  {"time": 1.0, "function": "OnTapCount", "int": 3},
                  {"time": 1.0, "function": "NobodyListens"}]}],
      "layers": [{"name": "Base Layer", "defaultState": "Idle", "states": [
        {"name": "Idle", "clip": "Idle", "transitions": [{"to": "Jump", "conditions": [{"mode": "If", "parameter": "Jump"}]}]},
        {"name": "Jump", "clip": "Jump", "transitions": [{"to": "Idle", "hasExitTime": true, "exitTime": 1.0}]},
        {"name": "Wave", "clip": "Wave"}]}]
    })");
    // A fatal ASSERT cannot be used in a function that returns a value, so a parse failure is
    // recorded here and an empty controller stands in, which keeps the caller from reading an
    // empty optional.
    EXPECT_TRUE(controller);
    return std::make_shared<const AnimatorController>(controller.value_or(AnimatorController{}));
}

// Writes each event call as text, so that one vector shows both the order of the calls and the
// argument each method received.
class Listener : public MonoBehaviour, public AnimationEventReceiver {
public:
    Listener() {
        // The callbacks capture this, so they are valid just as long as the component itself.
        RegisterAnimationEvent("PlayAudio", [this](const std::string& clip) { calls.push_back("PlayAudio " + clip); });
        RegisterAnimationEvent("OnTapCount", [this](int32_t taps) { calls.push_back("taps " + std::to_string(taps)); });
        // A float method given an int event gets 0, as a missing argument.
        RegisterAnimationEvent("OnTapCount", [this](float value) { calls.push_back("float " + std::to_string(value)); });
        // Third method under the same name: one event reaches all of them, in the order of
        // registration. std::to_string prints six decimals, hence "at 1.000000" for the event at 1
        // s.
        RegisterAnimationEvent("OnTapCount", [this](const AnimationEvent& e) { calls.push_back("at " + std::to_string(e.time)); });
    }
    std::vector<std::string> calls;
};

// Enter and exit go into an ordered log, while updates are counted, because their number depends
// on how many frames the state lasts.
class Hooks : public StateMachineBehaviour {
public:
    void OnStateEnter(Animator&, const AnimatorStateInfo&, int32_t) override { log.push_back("enter"); }
    void OnStateUpdate(Animator&, const AnimatorStateInfo&, int32_t) override { ++updates; }
    void OnStateExit(Animator&, const AnimatorStateInfo&, int32_t) override { log.push_back("exit"); }
    std::vector<std::string> log;
    int updates = 0;
};

class AnimatorTest : public media_test::MediaComponentTest {
protected:
    Animator* MakeAnimator() {
        auto* animator = AddTo<Animator>("mascot");
        animator->runtimeAnimatorController(Mascot());
        return animator;
    }
    // Looks at layer 0, the single layer that these controllers define.
    static bool In(Animator* animator, const char* state) {
        return animator->GetCurrentAnimatorStateInfo(0).IsName(state);
    }
};

TEST_F(AnimatorTest, ATriggerRunsJumpAndReturnsToIdleAfterTheClipLengthWithStateHooks) {
    auto* animator = MakeAnimator();
    auto hooks = std::make_shared<Hooks>();
    // Attached to Jump alone, so the time spent in Idle before and after leaves no entries in the
    // log.
    animator->AddStateMachineBehaviour("Jump", hooks);
    EXPECT_EQ(animator->GetBehaviour<Hooks>(), hooks.get());
    EXPECT_FALSE(animator->isInitialized());
    // Half a second in Idle: the animator initializes on a frame, not when the controller is
    // assigned, and without the trigger it stays where it is.
    Step(5, 0.1f);
    EXPECT_TRUE(animator->isInitialized());
    animator->SetTrigger("Jump");
    Step();
    EXPECT_TRUE(In(animator, "Jump"));
    EXPECT_FALSE(animator->GetBool("Jump")); // consumed
    // Nine frames make 0.9 s, short of Jump's exit time of 1.0 (the full 1 s clip). The two
    // further frames below pass it, and the state returns to Idle.
    Step(9, 0.1f);
    EXPECT_TRUE(In(animator, "Jump"));
    Step(2, 0.1f);
    EXPECT_TRUE(In(animator, "Idle"));
    EXPECT_EQ(hooks->log, (std::vector<std::string>{"enter", "exit"}));
    // A lower bound, as the test leaves open whether the frames that enter and leave the state
    // also count as updates.
    EXPECT_GE(hooks->updates, 9);
}

TEST_F(AnimatorTest, EventsCallTheirMethodsOnceOnTheObjectsReceivers) {
    auto* animator = MakeAnimator();
    auto* listener = animator->gameObject()->AddComponent<Listener>();
    // Must exist before the frames run, since the error for the event without a receiver is logged
    // while they do.
    testing_support::LogCapture log;
    animator->Play("Wave", 0, 0.0f);
    Step(30, 0.1f); // past the end of the 2 s clip, which holds there
    // The event at 0.5 s comes first, then the one at 1 s calls its three methods. The int 3
    // arrives as "taps 3", but the float method gets 0.
    EXPECT_EQ(listener->calls, (std::vector<std::string>{"PlayAudio hello", "taps 3", "float 0.000000", "at 1.000000"}));
    EXPECT_TRUE(log.Contains(LogType::Error, "'NobodyListens' AnimationEvent has no receiver!"));
    // Exactly one error in 30 frames shows that holding at the clip's end does not fire the event
    // again, and that the other events found their receivers.
    EXPECT_EQ(log.Count(LogType::Error), 1u);
}

// Takes the audio clips that events carry, as the characters' sound methods do.
class SoundListener : public MonoBehaviour, public AnimationEventReceiver {
public:
    SoundListener() {
        // Clip methods may take the pointer by value, as here, or by const reference, as below;
        // both forms have to register.
        RegisterAnimationEvent("OnAnimationSFX", [this](std::shared_ptr<AudioClip> clip) { clips.push_back(clip); });
        RegisterAnimationEvent("AnimationEvent",
                               [this](const std::shared_ptr<AudioClip>& clip) { clips.push_back(clip); });
        // Shares its name with the clip method above, so one event calls both, each with the part
        // of the event that suits its parameter.
        RegisterAnimationEvent("AnimationEvent", [this](const std::string& text) { texts.push_back(text); });
    }
    // Null pointers are kept too, so an event whose clip is absent still takes a place in the
    // list.
    std::vector<std::shared_ptr<AudioClip>> clips;
    std::vector<std::string> texts;
};

TEST_F(AnimatorTest, EventsPassTheAudioClipTheyCarryLoadedOnceForTheAnimatorsLife) {
    media_test::TempFolder assets;
    std::filesystem::create_directories(assets.path() / "sounds");
    // 4000 mono samples at 8000 Hz, half a second of sound; the sample count identifies the clip
    // further down.
    media_test::WriteBytes(assets.path() / "sounds/Meow.wav",
                           media_test::WavBytes(media_test::Sine(4000, 1, 8000, 440.0f), 1, 8000));
    // Event paths such as "sounds/Meow" are looked up below this root and without a file
    // extension, so it has to be set before the animator loads them.
    Resources::SetRoot(assets.path());
    // No default state is named and the test does not call Play before the first check, so Talk,
    // the one state, must start by itself. The clip does not loop, so 1.1 s passes each of its
    // four events once.
    auto controller = AnimatorController::FromJson(R"({
      "clips": [{"name": "Talk", "length": 1.0, "events": [
        {"time": 0.2, "function": "OnAnimationSFX", "object": "sounds/Meow"},
        {"time": 0.4, "function": "AnimationEvent", "string": "hi", "object": "sounds/Bark"},
        {"time": 0.6, "function": "AnimationEvent"},
        {"time": 0.8, "function": "OnAnimationSFX", "object": "sounds/Meow"}]}],
      "layers": [{"name": "Base Layer", "states": [{"name": "Talk", "clip": "Talk"}]}]
    })");
    // Fatal, because the optional is dereferenced two lines below.
    ASSERT_TRUE(controller);
    auto* animator = AddTo<Animator>("mascot");
    animator->runtimeAnimatorController(std::make_shared<const AnimatorController>(*controller));
    auto* listener = animator->gameObject()->AddComponent<SoundListener>();
    Step(11, 0.1f);
    // One entry for each event: Meow at 0.2 s, null at 0.4 s and 0.6 s, and Meow again at 0.8 s.
    ASSERT_EQ(listener->clips.size(), 4u);
    const std::shared_ptr<AudioClip> meow = listener->clips[0];
    ASSERT_TRUE(meow);
    EXPECT_EQ(meow->samples(), 4000);
    EXPECT_FALSE(listener->clips[1]) << "a path that does not load";
    EXPECT_FALSE(listener->clips[2]) << "no object";
    // Compares pointers, so the second event must hand over the very same clip and not an equal
    // copy.
    EXPECT_EQ(listener->clips[3], meow);
    // The event at 0.6 s carries no string, and the text method is still called, with an empty
    // one.
    EXPECT_EQ(listener->texts, (std::vector<std::string>{"hi", ""}));

    // Once the resources forget it, they load a new clip; the animator keeps its own.
    Resources::UnloadAsset(meow);
    EXPECT_NE(Resources::Load<AudioClip>("sounds/Meow"), meow);
    animator->Play("Talk", 0, 0.0f);
    // 0.3 s passes just the event at 0.2 s, which adds a fifth clip.
    Step(3, 0.1f);
    ASSERT_EQ(listener->clips.size(), 5u);
    EXPECT_EQ(listener->clips[4], meow);
}

TEST_F(AnimatorTest, PlayAtTheEndWithSpeedZeroHoldsAndRebindRestoresDefaults) {
    auto* animator = MakeAnimator();
    // The start time is normalized: 1.0 is the end of the 2 s clip, not one second into it.
    animator->Play("Wave", 0, 1.0f);
    animator->speed(0.0f);
    // This is the controller's parameter called "speed", separate from the playback rate set to 0
    // above.
    animator->SetFloat("speed", 3.0f);
    // A parameter can be set by hash and read back by name; both reach the same value.
    animator->SetBool(Animator::StringToHash("IsHide"), true);
    animator->SetInteger("taps", 7);
    Step(10, 0.1f);
    EXPECT_TRUE(In(animator, "Wave"));
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 1.0f);

    // Takes effect at once, with no frame between the call and the checks: the default state and
    // all three changed parameters are back.
    animator->Rebind();
    EXPECT_TRUE(In(animator, "Idle"));
    EXPECT_FLOAT_EQ(animator->GetFloat("speed"), 1.0f);
    EXPECT_FALSE(animator->GetBool("IsHide"));
    EXPECT_EQ(animator->GetInteger("taps"), 2);
    EXPECT_TRUE(animator->HasParameter("taps"));
    // A prefix of an existing name must not match.
    EXPECT_FALSE(animator->HasParameter("tap"));
    EXPECT_EQ(animator->parameterCount(), 4);
    EXPECT_EQ(animator->animationClips().size(), 3u);
}

TEST_F(AnimatorTest, DisabledAnimatorsHoldUnscaledOnesIgnoreTheTimeScaleAndUpdateZeroEvaluates) {
    auto* animator = MakeAnimator();
    animator->enabled(false);
    animator->Play("Wave", 0, 0.0f);
    Step(5, 0.1f);
    EXPECT_FALSE(animator->isInitialized());
    // A manual update works while the component is disabled and moves no time, so Wave is
    // evaluated at its very start.
    animator->Update(0.0f);
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.0f);

    animator->enabled(true);
    // With the scale at 0 the frames add no scaled time, so an enabled animator stands still until
    // its mode changes.
    Time::timeScale(0.0f);
    Step(5, 0.1f);
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.0f);
    animator->updateMode(AnimatorUpdateMode::UnscaledTime);
    Step(5, 0.1f);
    // Five frames of 0.1 s are 0.5 s of the 2 s clip, so 0.25 normalized.
    EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.25f, 1e-5);

    animator->runtimeAnimatorController(nullptr);
    EXPECT_EQ(animator->layerCount(), 0);
    // One more frame shows that an animator without a controller can still be stepped.
    Step();
}

TEST_F(AnimatorTest, LegacyAnimationPlaysClipsByNameByWrapMode) {
    struct Case {
        WrapMode mode;
        bool clipLoops;
        bool playingAfterEnd;
    };
    // Default follows the clip's own loop flag, while the other modes override it: Once ends a
    // looping clip, and Loop and ClampForever keep a plain one playing.
    const Case cases[] = {{WrapMode::Default, false, false}, {WrapMode::Default, true, true},
                          {WrapMode::Once, true, false},     {WrapMode::Loop, false, true},
                          {WrapMode::ClampForever, false, true}};
    for (const Case& c : cases) {
        auto* object = GameObject::Create("door");
        // Inactive during setup, so that activation below finds the clip and wrap mode already set
        // and starts "Open" itself.
        object->SetActive(false);
        auto* animation = object->AddComponent<Animation>();
        animation->wrapMode(c.mode);
        animation->clip(AnimationClip{"Open", 0.5f, false, {}});
        // The clip is called "Any" but is added as "Close", and playing and lookup go by the added
        // name.
        animation->AddClip(AnimationClip{"Any", 1.0f, c.clipLoops, {}}, "Close");
        object->SetActive(true);
        EXPECT_TRUE(animation->IsPlaying("Open")); // playAutomatically
        EXPECT_TRUE(animation->Play("Close"));
        // An unknown name is refused and leaves "Close" playing.
        EXPECT_FALSE(animation->Play("Slam"));
        EXPECT_TRUE(animation->IsPlaying("Close"));
        // 0.6 s is still inside the 1 s clip, so each mode must be playing; five more frames reach
        // 1.1 s, where the modes differ.
        Step(6, 0.1f);
        EXPECT_TRUE(animation->isPlaying());
        Step(5, 0.1f);
        EXPECT_EQ(animation->isPlaying(), c.playingAfterEnd) << static_cast<int>(c.mode);
        animation->Stop();
        EXPECT_FALSE(animation->isPlaying());
        // Stopping ends playback but keeps the clips.
        EXPECT_FLOAT_EQ(animation->GetClip("Close")->length, 1.0f);
        Object::DestroyImmediate(animation->gameObject());
    }
}

} // namespace
} // namespace engine
