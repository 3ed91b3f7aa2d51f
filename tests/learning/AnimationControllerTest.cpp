/*
 * Drives a mascot through small hand-built animators and reads back the animator parameters, the
 * clip on the mascot's own source and the game time until a callback. The fixture registers mascot
 * templates and places models in the scene; SelectCharacter joins a template with a model, so a
 * test that needs a mascot selects one first. LessonStandIn, once added to the scene, switches the
 * controller to its in-lesson timing and sounds. The greeter tests reuse the same scene and let
 * CharacterManager make the selection when the first frame runs.
 */
#include "learning/AnimationController.h"
#include "learning/CharacterEvent.h"
#include "learning/CharacterSoundManager.h"
#include "learning/characters/CharacterManager.h"
#include "learning/MinichatLesson.h"

#include "learning/characters/MinichatCharacter.h"
#include "learning/characters/MinichatSelectCharacter.h"
#include "tests/speech/tts/LoopbackSynthesis.h"

#include "backend/startup/GameConfig.h"
#include "backend/storage/LocalDataPlayer.h"

#include "engine/core/ObjectTemplate.h"
#include "engine/media/components/Animator.h"
#include "engine/media/components/AudioSource.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "tests/learning/GameSceneFixture.h"
#include "tests/support/LogCapture.h"
#include "tests/support/SceneBuilders.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using namespace CharacterAnimation;
using engine::AnimatorConditionMode;
using engine::AnimatorControllerParameterType;
using learning_test::MakeClip;
using testing_support::MakeObject;

// The mascot animator: every bool and trigger the controller uses; "idle"
// (1 s, looping) goes to "talk_in" (0.5 s) on IsTalk and on to "talk_loop";
// "OnCelebrate" leads from any state to "celebrate" (2 s); "talk_out" (0.5 s)
// and "laugh_02" (1.5 s) are reached by Play or as the default state.
std::shared_ptr<const engine::AnimatorController> MascotAnimator(const std::string& defaultState = "idle") {
    engine::AnimatorController controller;
    controller.name = "Mascot";
    for (AnimationParameter parameter : engine::EnumValues<AnimationParameter>())
        controller.parameters.push_back({engine::EnumName(parameter), AnimatorControllerParameterType::Bool});
    // Apart from OnCelebrate these triggers appear in no transition, so once set they stay set
    // until a reset, and a test can read them with GetBool.
    for (const char* trigger : {"OnCelebrate", "OnIncorrect", "OnLaugh", "OnReaction", "OnChew", "OnEat", "Greeting",
                                "Thinking", "Cry", "Instrument", "Idle", "Angry", "Funny1", "Funny2", "Happy", "Jump",
                                "Lookaround", "Sad", "Scare"})
        controller.parameters.push_back({trigger, AnimatorControllerParameterType::Trigger});
    controller.parameters.push_back({"tab_count", AnimatorControllerParameterType::Int});
    // The second value is the clip's length in seconds, from which the timing tests get their
    // numbers: idle's 1 s plus a 0.5 s delay gives the 1.5 s of the completion test.
    controller.animationClips = {{"idle", 1.0f, true, {}},      {"talk_in", 0.5f, false, {}},
                                 {"talk_loop", 1.0f, true, {}}, {"talk_out", 0.5f, false, {}},
                                 {"celebrate", 2.0f, false, {}}, {"laugh_02", 1.5f, false, {}}};
    // No condition, but an exit at the clip's end: talk_out, 0.5 s long, reaches idle half a
    // second after it starts, which is the wait that the hide test measures.
    const auto after = [](const char* to) { return engine::AnimatorStateTransition{to, {}, true, 1.0f, 0.0f, true}; };
    engine::AnimatorControllerLayer layer{"Base Layer", defaultState, {}, {}};
    layer.states = {{"idle", "idle", 1.0f, {{"talk_in", {{AnimatorConditionMode::If, "IsTalk", 0.0f}}, false, 1.0f, 0.0f, true}}},
                    {"talk_in", "talk_in", 1.0f, {after("talk_loop")}},
                    {"talk_loop", "talk_loop", 1.0f, {}},
                    {"talk_out", "talk_out", 1.0f, {after("idle")}},
                    {"celebrate", "celebrate", 1.0f, {after("idle")}},
                    {"laugh_02", "laugh_02", 1.0f, {}}};
    // Without an exit time OnCelebrate interrupts whatever plays. Within the 0.05 s that a lesson
    // waits, celebrate has become the current state and its 2 s are the length read.
    layer.anyStateTransitions = {{"celebrate", {{AnimatorConditionMode::If, "OnCelebrate", 0.0f}}, false, 1.0f, 0.0f, false}};
    controller.layers.push_back(layer);
    // EXPECT rather than ASSERT, since the ASSERT macros return without a value and do not compile
    // in a function that returns one.
    EXPECT_EQ(controller.Validate(), std::nullopt);
    return std::make_shared<const engine::AnimatorController>(controller);
}

// The one state has no transitions, so a trigger set on this animator is not consumed and reads as
// true until ResetTrigger clears it.
std::shared_ptr<const engine::AnimatorController> EffectAnimator() {
    engine::AnimatorController controller;
    controller.name = "Effect";
    controller.parameters = {{"OnSmoke", AnimatorControllerParameterType::Trigger},
                             {"OnSmokeStar", AnimatorControllerParameterType::Trigger}};
    controller.layers.push_back({"Base Layer", "", {{"none", "", 1.0f, {}}}, {}});
    return std::make_shared<const engine::AnimatorController>(controller);
}

engine::GameObject* MakeModel(const std::string& name, engine::Transform* parent) {
    engine::GameObject* model = MakeObject(name, parent, false);
    model->AddComponent<engine::Animator>()->runtimeAnimatorController(MascotAnimator());
    model->AddComponent<CharacterEvent>();
    return model;
}

// A mascot template: shadow, size root, tap area with "Body" and "Head",
// effect with its animator, a sound table (its own model only when asked).
engine::GameObject* BuildMascot(const std::string& name, bool ownModel, bool tapArea) {
    engine::GameObject* root = MakeObject(name);
    auto* parts = root->AddComponent<MinichatCharacter>();
    parts->shadow = MakeObject("Shadow", root->transform());
    parts->characterSize = MakeObject("Size", root->transform())->transform();
    if (tapArea) {
        parts->tapArea = MakeObject("TapArea", root->transform())->transform();
        MakeObject("Body", parts->tapArea.get());
        MakeObject("Head", parts->tapArea.get());
    }
    parts->effect = MakeObject("Effect", root->transform());
    parts->effect->AddComponent<engine::Animator>()->runtimeAnimatorController(EffectAnimator());
    // When no own model is made, character stays unset here and SelectCharacter fills it with the
    // model held by MinichatSelectCharacter.
    if (ownModel) parts->character = MakeModel("SpeechLabModel", root->transform());
    auto* sounds = root->AddComponent<CharacterSoundManager>();
    sounds->_sounds = std::make_shared<SFXData>();
    for (const char* key : {"Listen_Start", "Answer_Correct", "Answer_Wrong", "OpenMouth", "Chew_02", "Chew_01"})
        sounds->_sounds->data.push_back({key, MakeClip(key)});
    // A second row under a key already used: the table has seven rows but six distinct keys, and a
    // lookup must give the clip named Answer_Correct, not this one.
    sounds->_sounds->data.push_back({"Answer_Correct", MakeClip("second Answer_Correct")});
    return root;
}

// A running mini-chat lesson as the mascot sees it: a wait on game time and a sound list.
class LessonStandIn : public engine::MonoBehaviour, public MinichatLesson {
public:
    // A negative delay counts as zero. The wait is a coroutine of this component, so it advances
    // with the frames that a test steps and not with the wall clock.
    void Delay(float delay, std::function<void()> callback) override {
        StartCoroutine(Wait(std::max(delay, 0.0f), std::move(callback)));
    }
    bool IsGameFinish() const override { return false; }
    CharacterSoundManager* LessonSounds() const override { return sounds.get(); }

    engine::Ref<CharacterSoundManager> sounds;

protected:
    // Awake runs while the component is being added to an active object, so the lesson is already
    // registered when the test's next PlayAnimation looks for it.
    void Awake() override { Running(this); }

private:
    // Both parameters are taken by value, so the coroutine frame keeps its own copies. Delay has
    // returned before the wait ends, and a reference to its argument would dangle by then.
    static engine::IEnumerator Wait(float delay, std::function<void()> callback) {
        co_await engine::WaitForSeconds(delay);
        if (callback) callback();
    }
};

// Sets up a controller with three scene models to choose from and nine position anchors. No mascot
// is selected yet: characterAnim and the other fields bound to a mascot are filled by
// SelectCharacter.
class AnimationControllerTest : public learning_test::GameSceneFixture {
protected:
    void SetUp() override {
        LoadGameScene({"lesson tune"});
        // The three templates differ in what SelectCharacter has to cope with: Pira uses a scene
        // model and has a tap area, Dovo uses a scene model without a tap area, and the speech-lab
        // mascot brings both itself.
        engine::ObjectTemplate::Register("SpriteCharacter/Pira_miniChat3D", [] { return BuildMascot("Pira", false, true); });
        engine::ObjectTemplate::Register("SpriteCharacter/Dovo_miniChat3D", [] { return BuildMascot("Dovo", false, false); });
        engine::ObjectTemplate::Register("SpriteCharacter/DovoSpeechLab3D", [] { return BuildMascot("Lab", true, true); });
        engine::GameObject* camera = MakeObject("Camera3D");
        select = camera->AddComponent<MinichatSelectCharacter>();
        select->pira = MakeModel("PiraModel", camera->transform());
        select->frilloMonster = MakeModel("FrilloModel", camera->transform());
        select->dovo = MakeModel("DovoModel", camera->transform());
        engine::GameObject* holder = MakeObject("AnimationController");
        mascot = holder->AddComponent<AnimationController>();
        // Three slots for each size, ordered by column: Small 0 to 2, Medium 3 to 5, Large 6 to 8.
        // An anchor's x is its own index, so the mascot's x tells which slot was taken.
        for (int slot = 0; slot < 9; ++slot) {
            engine::GameObject* anchor = engine::GameObject::CreateWith<engine::RectTransform>("Slot" + std::to_string(slot));
            anchor->transform()->position({static_cast<float>(slot), 0.0f, 0.0f});
            mascot->characterPosition.push_back(anchor->GetComponent<engine::RectTransform>());
        }
    }

    engine::Animator& Anim() { return *mascot->characterAnim; }
    bool InState(const char* name) { return Anim().GetCurrentAnimatorStateInfo(0).IsName(name); }
    // Gives an empty string when the source is missing, stopped or has no clip, so comparing with
    // an empty string checks for silence. isPlaying has to be asked as well, since a source can
    // keep its clip after it stops.
    std::string SoundSourceClip() {
        auto* source = mascot->m_audioSource.get();
        return source && source->isPlaying() && source->clip() ? source->clip()->name() : "";
    }

    MinichatSelectCharacter* select = nullptr;
    AnimationController* mascot = nullptr;
};

TEST_F(AnimationControllerTest, SelectCharacterLoadsTheTemplateAndBindsTheSceneModel) {
    testing_support::LogCapture log;
    mascot->SelectCharacter(Character::Pira);
    ASSERT_TRUE(mascot->currentCharacterObj);
    EXPECT_EQ(mascot->currentCharacterObj->name(), "Pira(Clone)");
    EXPECT_EQ(mascot->currentCharacterObj->transform()->parent(), mascot->transform());
    EXPECT_EQ(mascot->character_body()->gameObject()->name(), "Body");
    EXPECT_EQ(mascot->character_head()->gameObject()->name(), "Head");
    EXPECT_EQ(mascot->characterEventTrigger->gameObject(), mascot->character_body()->gameObject());
    EXPECT_EQ(mascot->m_characterSoundManager->soundDict().size(), 6u);
    EXPECT_TRUE(select->pira->activeSelf());
    EXPECT_EQ(mascot->minichatCharacter->character.get(), select->pira.get());
    EXPECT_EQ(mascot->characterAnim.get(), select->pira->GetComponent<engine::Animator>());
    EXPECT_EQ(mascot->characterEffectAnim->gameObject()->name(), "Effect");
    EXPECT_TRUE(log.Contains("SelectCharacter : Success !!"));

    // A new choice replaces the object; a template without tap area has no trigger.
    engine::Ref<engine::GameObject> first = mascot->currentCharacterObj;
    mascot->SelectCharacter(Character::Dovo);
    // Destruction takes effect when the frame ends, so it needs one Step before the old mascot is
    // gone and the Ref to it tests false.
    Step();
    EXPECT_FALSE(first);
    EXPECT_EQ(mascot->currentCharacterObj->name(), "Dovo(Clone)");
    EXPECT_FALSE(mascot->characterEventTrigger);
    EXPECT_EQ(mascot->characterAnim.get(), select->dovo->GetComponent<engine::Animator>());
    EXPECT_EQ(mascot->currentCharacter, Character::Dovo);

    // The speech-lab mascot brings its own model.
    mascot->SelectCharacter(Character::DovoSpeechLab);
    EXPECT_EQ(mascot->currentCharacterObj->name(), "Lab(Clone)");
    EXPECT_EQ(mascot->characterAnim->gameObject()->name(), "SpeechLabModel");
}

TEST_F(AnimationControllerTest, SizeScalesTheModelUniformlyAndPositionPicksTheSlotOfSizeAndColumn) {
    mascot->SelectCharacter(Character::Pira);
    struct Case {
        CharacterSize size;
        CharacterPosition position;
        float scale;
        int slot;
    };
    // The slot is size times three plus column: Medium, Center is 1 * 3 + 1 = 4 and Large, Right
    // is 2 * 3 + 2 = 8. Column 9 in the last row does not exist; it must land in slot 4, even
    // though the size is Small.
    const Case cases[] = {{CharacterSize::Small, CharacterPosition::Left, 0.65f, 0},
                          {CharacterSize::Medium, CharacterPosition::Center, 0.8f, 4},
                          {CharacterSize::Large, CharacterPosition::Center, 1.0f, 7},
                          {CharacterSize::Large, CharacterPosition::Right, 1.0f, 8},
                          {CharacterSize::Small, CharacterPosition::Right, 0.65f, 2},
                          {CharacterSize::Small, static_cast<CharacterPosition>(9), 0.65f, 4}};
    for (const Case& c : cases) {
        // The size goes first: SetCharacterPosition is given the column alone and needs the stored
        // size to find the row.
        mascot->SetCharacterSize(c.size);
        mascot->SetCharacterPosition(c.position);
        const engine::Vector3 scale = mascot->minichatCharacter->characterSize->localScale();
        EXPECT_FLOAT_EQ(scale.x, c.scale);
        EXPECT_FLOAT_EQ(scale.y, c.scale);
        EXPECT_FLOAT_EQ(scale.z, c.scale) << "a 3D mascot is scaled uniformly";
        EXPECT_FLOAT_EQ(mascot->currentCharacterObj->transform()->position().x, static_cast<float>(c.slot))
            << engine::EnumName(c.size) << " " << static_cast<int>(c.position);
    }
}

// Checks the effect of a state directly after the call. No frame runs in between, so a trigger
// cannot yet have been consumed by a transition and still reads as true.
TEST_F(AnimationControllerTest, StateStartersSetTheirTriggersBoolsAndSounds) {
    mascot->SelectCharacter(Character::Pira);
    struct Case {
        State state;
        bool isLoop;
        const char* trigger;  // "" for none
        std::vector<const char*> bools;
        const char* sound;  // on the mascot's own source; "" for none
    };
    const std::vector<Case> cases = {
        {State::Talk, false, "", {"IsTalk"}, ""},
        {State::Listen, false, "", {"IsListen"}, "Listen_Start"},
        {State::Celebrate, false, "OnCelebrate", {}, "Answer_Correct"},  // the first row of a key wins
        {State::Incorrect, false, "OnIncorrect", {}, "Answer_Wrong"},
        {State::Greeting, false, "Greeting", {}, ""},
        {State::Thinking, false, "Thinking", {}, ""},
        {State::Eat, false, "OnEat", {"IsEat"}, "OpenMouth"},
        {State::Angry, true, "Angry", {"IsAngry"}, ""},
        {State::Funny2, false, "Funny2", {}, ""},
        {State::Idle, true, "Idle", {"IsListen"}, ""},
        {State::Laugh, false, "OnLaugh", {}, ""},
        {State::Reaction, false, "OnReaction", {}, ""},
    };
    for (const Case& c : cases) {
        // Silences the clip of the previous row; otherwise Answer_Wrong could still be playing
        // when Greeting, which has no sound, is checked.
        mascot->StopSound();
        mascot->SetInteractTabCount(3);
        mascot->PlayAnimation(State::Talk, 0.0f, nullptr, false);  // a bool the next starter must clear
        mascot->PlayAnimation(c.state, 0.0f, nullptr, c.isLoop);
        const std::string name = engine::EnumName(c.state);
        if (*c.trigger) {
            EXPECT_TRUE(Anim().GetBool(c.trigger)) << name;
        }
        // Walks the whole enum and not just the expected names, so a bool left over from Talk or
        // from an earlier row also fails.
        for (AnimationParameter parameter : engine::EnumValues<AnimationParameter>()) {
            const std::string flag = engine::EnumName(parameter);
            const bool expected = std::find(c.bools.begin(), c.bools.end(), flag) != c.bools.end();
            EXPECT_EQ(Anim().GetBool(flag), expected) << name << " " << flag;
        }
        EXPECT_EQ(Anim().GetInteger("tab_count"), 0) << name << ": the reset rebinds the animator";
        EXPECT_EQ(SoundSourceClip(), c.sound) << name;
    }
    // Chew finds one of the numbered variants.
    mascot->PlayAnimation(State::Chew, 0.0f, nullptr, false);
    EXPECT_TRUE(Anim().GetBool("OnChew"));
    EXPECT_THAT(SoundSourceClip(), ::testing::AnyOf("Chew_01", "Chew_02"));
}

TEST_F(AnimationControllerTest, CompletionWaitsTheCurrentStateLengthPlusTheDelay) {
    mascot->SelectCharacter(Character::Pira);
    int calls = 0;
    // No lesson: the state read at the call is the default one (idle, 1 s).
    mascot->PlayAnimation(State::Celebrate, 0.5f, [&] { ++calls; }, false);
    // 1 s of idle plus the 0.5 s delay. The trigger is set, but the animator has not updated when
    // the length is read, so the 2 s of celebrate play no part.
    EXPECT_NEAR(SecondsUntil([&] { return calls == 1; }), 1.5f, 0.05f);

    // In a lesson the state is read 0.05 s later: celebrate, 2 s.
    MakeObject("Lesson")->AddComponent<LessonStandIn>();
    mascot->PlayAnimation(State::Celebrate, 0.5f, [&] { ++calls; }, false);
    EXPECT_NEAR(SecondsUntil([&] { return calls == 2; }), 2.55f, 0.05f);

    // None calls back at once.
    mascot->PlayAnimation(State::None, 2.0f, [&] { ++calls; }, false);
    // No frame has passed since the call, so the callback ran inside PlayAnimation and the 2 s
    // delay was not used.
    EXPECT_EQ(calls, 3);
}

TEST_F(AnimationControllerTest, LaughDuringALaughKeepsTheStateButStillCallsBack) {
    mascot->SelectCharacter(Character::Pira);
    // Leaves IsTalk set as a marker: a reset would clear it, so finding it still set shows that
    // the second laugh did not touch the animator.
    mascot->PlayAnimation(State::Talk, 0.0f, nullptr, false);
    Anim().Play("laugh_02");
    // Play takes effect at the next update; an update of zero seconds makes laugh_02 current
    // without using up any of its 1.5 s.
    Anim().Update(0.0f);
    bool done = false;
    mascot->PlayAnimation(State::Laugh, 0.0f, [&] { done = true; }, false);
    EXPECT_FALSE(Anim().GetBool("OnLaugh"));
    EXPECT_TRUE(Anim().GetBool("IsTalk")) << "no reset";
    EXPECT_NEAR(SecondsUntil([&] { return done; }), 1.5f, 0.05f);
}

TEST_F(AnimationControllerTest, HideWaitsForIdleAndTheNextResetBringsTheMascotBackInSmoke) {
    mascot->SelectCharacter(Character::Pira);
    engine::Animator& effect = *mascot->characterEffectAnim;
    Anim().runtimeAnimatorController(MascotAnimator("talk_out"));  // resets land in talk_out, 0.5 s from idle
    mascot->PlayAnimation(State::Hide, 0.0f, nullptr, false);
    EXPECT_FALSE(effect.GetBool("OnSmoke"));
    EXPECT_FALSE(Anim().GetBool("IsHide"));
    // The hide is put off until idle is reached: talk_out runs its 0.5 s first, and directly after
    // the call neither the smoke nor IsHide may show.
    const float hidden = SecondsUntil([&] { return Anim().GetBool("IsHide"); });
    EXPECT_NEAR(hidden, 0.5f, 0.05f);
    EXPECT_TRUE(InState("idle"));
    EXPECT_TRUE(effect.GetBool("OnSmoke"));
    EXPECT_FALSE(mascot->minichatCharacter->shadow->activeSelf());

    // The hide's trigger would otherwise still read as true, and the check after the reset would
    // pass even if the return brought no smoke.
    effect.ResetTrigger("OnSmoke");
    mascot->ResetAnimState();
    EXPECT_TRUE(effect.GetBool("OnSmoke"));
    EXPECT_FALSE(Anim().GetBool("IsHide"));
    EXPECT_TRUE(mascot->minichatCharacter->shadow->activeSelf());

    // From idle the hide is immediate; in a lesson the smoke brings the lesson's sound.
    Anim().runtimeAnimatorController(MascotAnimator());
    // The mascot's own table has no OnDisappear row, so this clip can come from the lesson's table
    // alone, though it is played on the mascot's source.
    auto* lessonSounds = MakeObject("LessonSounds")->AddComponent<CharacterSoundManager>();
    lessonSounds->_sounds = std::make_shared<SFXData>();
    lessonSounds->_sounds->data.push_back({"OnDisappear", MakeClip("OnDisappear")});
    MakeObject("Lesson")->AddComponent<LessonStandIn>()->sounds = lessonSounds;
    effect.ResetTrigger("OnSmoke");
    mascot->PlayAnimation(State::Hide, 0.0f, nullptr, false);
    EXPECT_TRUE(Anim().GetBool("IsHide"));
    EXPECT_TRUE(effect.GetBool("OnSmoke"));
    EXPECT_EQ(SoundSourceClip(), "OnDisappear");

    testing_support::LogCapture log;
    effect.ResetTrigger("OnSmokeStar");
    mascot->PlayEffect("OnSmokeStar");
    EXPECT_FALSE(effect.GetBool("OnSmokeStar"));
    EXPECT_TRUE(log.Contains("OnSmokeStar : not handled in PlayEffect(string effectName)"));
}

TEST_F(AnimationControllerTest, ClipTalkWaitsForTalkInDucksTheMusicForTheClipsLength) {
    mascot->SelectCharacter(Character::Pira);
    bool done = false;
    mascot->SpeakWithAudioClip(MakeClip("hello", 1.0f), [&] { done = true; });
    EXPECT_THAT(PlayingSounds(), ::testing::Not(::testing::Contains("hello")));
    Step();  // idle -> talk_in on IsTalk
    EXPECT_TRUE(RunUntil([&] { return !PlayingSounds().empty(); }, 5));
    EXPECT_THAT(PlayingSounds(), ::testing::Contains("hello"));
    EXPECT_FLOAT_EQ(sound->GameMusicVolum(), 0.35f);
    EXPECT_NEAR(SecondsUntil([&] { return done; }), 1.0f, 0.05f);
    // By the time the callback has run the music is back at full volume, so the caller need not
    // restore it. The animation state is different: that stays with the caller.
    EXPECT_FLOAT_EQ(sound->GameMusicVolum(), 1.0f);
    EXPECT_TRUE(Anim().GetBool("IsTalk")) << "the caller resets the state";
}

TEST_F(AnimationControllerTest, ClipTalkOnAnInactiveControllerCallsBackAtOnce) {
    mascot->SelectCharacter(Character::Pira);
    mascot->gameObject()->SetActive(false);
    testing_support::LogCapture log;
    bool done = false;
    mascot->SpeakWithAudioClip(MakeClip("hello", 1.0f), [&] { done = true; });
    // Coroutines cannot run on an inactive object, so the callback comes within the call itself; a
    // caller that waits for it before going on would otherwise be stuck.
    EXPECT_TRUE(done);
    EXPECT_TRUE(log.Contains("Coroutine couldn't be started because the the game object is inactive!"));
    // A few more frames show that the clip is dropped and not merely late.
    Step(5);
    EXPECT_THAT(PlayingSounds(), ::testing::IsEmpty());
}

TEST_F(AnimationControllerTest, TextTalkSpeaksInTheParsedVoiceAndCallsBackAtTheSpeechEnd) {
    mascot->SelectCharacter(Character::Pira);
    struct Spoken {
        std::string text;
        TTSConfig::VoiceName voice;
        int pitch;
    };
    std::vector<Spoken> spoken;
    AnimationController::Callback finish;
    // Takes the place of the speech output and keeps the end callback instead of running it, so
    // the test decides when the speech ends.
    AnimationController::ttsSpeak = [&](const std::string& text, TTSConfig::VoiceName voice, int pitch,
                                        AnimationController::Callback done) {
        spoken.push_back({text, voice, pitch});
        finish = std::move(done);
    };
    int calls = 0;
    // The name is given in capitals and must still be matched to enUSJessaNeural, so parsing
    // ignores case.
    mascot->SpeakWtihTTS("hi", "ENUSJESSANEURAL", [&] { ++calls; });
    ASSERT_EQ(spoken.size(), 1u);
    EXPECT_EQ(spoken[0].voice, TTSConfig::VoiceName::enUSJessaNeural);
    EXPECT_EQ(spoken[0].pitch, 0);
    EXPECT_FLOAT_EQ(sound->GameMusicVolum(), 0.35f);
    Step(10);
    EXPECT_EQ(calls, 0);
    finish();
    Step();
    EXPECT_EQ(calls, 1);
    EXPECT_FLOAT_EQ(sound->GameMusicVolum(), 1.0f);

    // An unknown voice falls back to enUSGuyNeural instead of failing, and a null callback is
    // accepted.
    mascot->SpeakWtihTTS("hi", "no such voice", nullptr);
    ASSERT_EQ(spoken.size(), 2u);
    EXPECT_EQ(spoken[1].voice, TTSConfig::VoiceName::enUSGuyNeural);
}

// Adding a listener replaces the one before: after a and b, a single click runs b alone.
// Registering again therefore does not pile up reactions.
TEST_F(AnimationControllerTest, OnlyTheLastTapListenerRuns) {
    mascot->SelectCharacter(Character::Pira);
    std::vector<std::string> taps;
    mascot->EventTriggerAddListener([&] { taps.push_back("a"); });
    mascot->EventTriggerAddListener([&] { taps.push_back("b"); });
    engine::PointerEventData click(nullptr);
    mascot->characterEventTrigger->OnPointerClick(click);
    EXPECT_THAT(taps, ::testing::ElementsAre("b"));
}

TEST_F(AnimationControllerTest, ModelEventsPlayTheMascotsSounds) {
    mascot->SelectCharacter(Character::Pira);
    // The event is raised on the scene's model while the sound is expected on the mascot's source,
    // so this covers the link between the two that exists once a character is selected.
    select->pira->GetComponent<CharacterEvent>()->OnEventSend("OpenMouth");
    EXPECT_EQ(SoundSourceClip(), "OpenMouth");
    select->pira->GetComponent<CharacterEvent>()->OnEventSend("Missing");
    EXPECT_EQ(SoundSourceClip(), "") << "an unknown key stops the source";
}

// The sound table alone: exact key first, else any key containing the name.
TEST_F(AnimationControllerTest, SoundLookupIsExactThenContaining) {
    auto* table = MakeObject("Sounds")->AddComponent<CharacterSoundManager>();
    table->_sounds = std::make_shared<SFXData>();
    // The numbered keys are entered out of order, so the sorted result of SearchSoundList differs
    // from the order of the rows.
    for (const char* key : {"tap_02", "tap_01", "tap", "swoosh", "Tapping"})
        table->_sounds->data.push_back({key, MakeClip(key)});
    table->_sounds->data.push_back({"swoosh", MakeClip("swoosh again")});
    table->Initiate();

    struct Case {
        const char* name;
        std::vector<std::string> found;  // SearchSound gives one of these; empty: nothing
        std::vector<std::string> list;   // SearchSoundList
    };
    // An exact key shuts out the longer ones: tap gives just tap, though tap_01 contains it too.
    // With no exact key, tap_ yields both variants, apping matches inside Tapping, and TAP finds
    // nothing because case counts.
    const Case cases[] = {
        {"tap", {"tap"}, {"tap"}},
        {"tap_", {"tap_02", "tap_01"}, {"tap_01", "tap_02"}},
        {"swoosh", {"swoosh"}, {"swoosh"}},
        {"apping", {"Tapping"}, {"Tapping"}},
        {"TAP", {}, {}},
        {"drum", {}, {}},
    };
    testing_support::LogCapture log;
    for (const Case& c : cases) {
        auto clip = table->SearchSound(c.name);
        if (c.found.empty()) {
            EXPECT_EQ(clip, nullptr) << c.name;
            EXPECT_TRUE(log.Contains(std::string("Audio not found : ") + c.name));
        } else {
            ASSERT_NE(clip, nullptr) << c.name;
            EXPECT_THAT(c.found, ::testing::Contains(clip->name())) << c.name;
        }
        std::vector<std::string> listed;
        for (const auto& each : table->SearchSoundList(c.name)) listed.push_back(each->name());
        EXPECT_EQ(listed, c.list) << c.name;
    }
}

// The greeting mascot of a screen, on the controller above.
class CharacterManagerTest : public AnimationControllerTest {
protected:
    // The base comes first, for it creates the mascot that is handed over here. The greeter's
    // fields are set before a frame runs, so they are in place when its start code reads them.
    void SetUp() override {
        AnimationControllerTest::SetUp();
        greeter = MakeObject("Greeter")->AddComponent<CharacterManager>();
        greeter->character = Character::Pira;
        greeter->characterSize = CharacterSize::Medium;
        greeter->_AnimController = mascot;
        greeter->welcomeClip = {MakeClip("welcome", 1.0f)};
    }
    // The flag set through ActiveWexa does not belong to the fixture and outlives the test;
    // without this call it would carry over into later tests.
    void TearDown() override {
        LocalDataPlayer::ActiveWexa(false);
        AnimationControllerTest::TearDown();
    }
    // Clicks through the mascot's own trigger, which exists once the greeter has selected its
    // character; a Step must therefore come before the first Tap.
    void Tap() {
        engine::PointerEventData click(nullptr);
        mascot->characterEventTrigger->OnPointerClick(click);
    }

    CharacterManager* greeter = nullptr;
    speech_testing::LoopbackSynthesis synthesis;
};

TEST_F(CharacterManagerTest, GreetsWithAClipShortlyAfterTheStartAndTakesOneTapReactionAtATime) {
    Step();
    EXPECT_EQ(mascot->currentCharacter, Character::Pira);
    EXPECT_EQ(mascot->currentSsize, CharacterSize::Medium);
    EXPECT_TRUE(RunUntil([&] { return !PlayingSounds().empty(); }, 30));
    EXPECT_THAT(PlayingSounds(), ::testing::Contains("welcome"));
    EXPECT_TRUE(synthesis.Spoken().empty());

    Tap();
    EXPECT_TRUE(greeter->playingAnim);
    // Turns 0.2 s into a number of frames. The first reaction takes 1 s + 1 s = 2 s, so 1.8 s
    // remain afterwards; if the second tap restarted it, 2 s would remain and miss the tolerance
    // of 0.1 s.
    Step(static_cast<int>(0.2f / kDefaultDt));
    Tap();  // ignored: the first reaction still runs
    // The reaction waits for its state (idle, 1 s) plus 1 s, counted from the first tap.
    EXPECT_NEAR(SecondsUntil([&] { return !greeter->playingAnim; }), 1.8f, 0.1f);
    Tap();
    EXPECT_TRUE(greeter->playingAnim);
}

TEST_F(CharacterManagerTest, SchoolEditionHearsTheChineseSentenceInDovosVoiceInsteadOfTheClip) {
    // Set before the first frame, so the greeter finds the flag and the voice in place whenever it
    // reads them.
    LocalDataPlayer::ActiveWexa(true);
    GameConfig::Instance()->configData.dovo_voice = CharacterVoiceConfig{"zhCNYunyangNeural", -20};
    ASSERT_TRUE(AwaitSpeech([&] { return synthesis.Spoken().size() == 1; }));
    // The voice and the pitch of -20 come from dovo_voice, although the greeter's character is
    // Pira.
    EXPECT_EQ(synthesis.Spoken()[0], (speech_testing::Utterance{"讓我們玩更多遊戲", "zhCNYunyangNeural", -20}));
    EXPECT_THAT(PlayingSounds(), ::testing::Not(::testing::Contains("welcome")));
}

} // namespace
