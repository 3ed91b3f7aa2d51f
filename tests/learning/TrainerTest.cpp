/*
 * Drives the animated trainer, its confetti and trophy companions and the face animator through
 * their public calls. TrainerCtrl takes a list of commands, puts the trainer on a canvas of its
 * own, works through the commands in order, hides the trainer and then calls back once. Speech
 * goes to a replaced synthesiser, so a test decides when an utterance ends by calling the stored
 * callback. The tests mostly wait with RunUntil, whose frame limit turns a missed event into a
 * failure, and use Step with counted frames where the moment itself matters.
 */
#include "learning/CelebrateTrophy.h"
#include "learning/FaceAnimationController.h"
#include "learning/PaperShootCelebrate.h"
#include "learning/TrainerCtrl.h"
#include "learning/TrainerHandle.h"

#include "speech/TtsManager.h"

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/graphics/Texture2D.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "tests/learning/GameSceneFixture.h"
#include "tests/support/SceneBuilders.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using TTSConfig::VoiceName;
using VorlexAssistant::TrainerHandle;

// Game scene with music playing, so that ducking and restoring its volume can be observed.
class TrainerTest : public learning_test::GameSceneFixture {
protected:
    void SetUp() override {
        LoadGameScene();
        sound->PlayMusic(learning_test::MakeClip("theme", 60.0f));
        // Takes the place of real speech. The request is copied into `spoken`, which leaves its
        // callback usable here; unless `answerAtOnce` is set, the utterance stays open until
        // EndUtterance.
        TtsManager::synthesiser = [this](SpeakRequest request) {
            spoken.push_back(request);
            if (answerAtOnce) request.callback();
        };
    }

    // Finds the living trainer canvases. An empty result is how the tests see that the trainer has
    // been removed.
    static std::vector<engine::Canvas*> TrainerCanvases() {
        std::vector<engine::Canvas*> found;
        for (engine::Canvas* canvas : engine::Object::FindObjectsOfType<engine::Canvas>(true))
            if (canvas->gameObject()->IsAlive() && canvas->gameObject()->name() == "TrainerCanvas")
                found.push_back(canvas);
        return found;
    }
    // Null once no canvas is left, so a test that still needs the handle has to ask while the
    // trainer is showing.
    static TrainerHandle* Handle() {
        auto canvases = TrainerCanvases();
        return canvases.empty() ? nullptr : canvases[0]->GetComponentInChildren<TrainerHandle>(true);
    }
    // Answers false, not a crash, when there is no trainer, which lets RunUntil poll it at any
    // time.
    static bool InState(const char* state) {
        TrainerHandle* handle = Handle();
        return handle && handle->anim->GetCurrentAnimatorStateInfo(0).IsName(state);
    }
    // Answers the last utterance as its playback ending would.
    void EndUtterance() {
        // A failed ASSERT leaves just this helper, not the test that called it; the check mainly
        // keeps back() off an empty list.
        ASSERT_FALSE(spoken.empty());
        spoken.back().callback();
    }

    std::vector<SpeakRequest> spoken;
    // Set it before the command is given, since it is read at the moment a request arrives.
    bool answerAtOnce = false;
    int finished = 0;
};

TEST_F(TrainerTest, TalkThenTimedClapDucksTheMusicWhileSpeakingAndFinishesOnceInTheHideState) {
    TrainerCtrl::Instance()->PlayAnimationCommand(
        {{AnimAction::Talk, AnimCmdType::WaitTTS, std::string("Well done"), VoiceName::enUSJennyNeural},
         {AnimAction::Clap, AnimCmdType::WaitTime, 1.5f}},
        [&] { ++finished; });

    auto canvases = TrainerCanvases();
    ASSERT_EQ(canvases.size(), 1u);
    EXPECT_EQ(canvases[0]->sortingOrder(), 10000);
    EXPECT_EQ(canvases[0]->worldCamera(), TrainerCtrl::Instance()->GetComponent<engine::Camera>());
    TrainerHandle* handle = Handle();
    ASSERT_NE(handle, nullptr);
    ASSERT_TRUE(handle->block);
    EXPECT_EQ(handle->block->transform()->parent(), canvases[0]->transform());
    EXPECT_FLOAT_EQ(handle->block->GetComponent<engine::Image>()->color().a, 0.5f);
    EXPECT_FALSE(handle->rawImage->activeSelf());

    Step(35, 0.02f);  // 0.7 s: still waiting to jump in
    EXPECT_FALSE(handle->rawImage->activeSelf());
    // 35 + 5 frames are 0.8 s, so the trainer appears between 0.7 s and 0.8 s after the command.
    Step(5, 0.02f);
    EXPECT_TRUE(handle->rawImage->activeSelf());

    ASSERT_TRUE(RunUntil([&] { return !spoken.empty(); }));
    EXPECT_EQ(spoken[0].message, "Well done");
    EXPECT_EQ(spoken[0].voice, VoiceName::enUSJennyNeural);
    Step();
    EXPECT_TRUE(InState("Talk"));
    EXPECT_FLOAT_EQ(sound->GameMusicVolum(), SoundManager::kDuckedMusicVolume);

    // Loop ends while the utterance plays neither start the clap nor speak again.
    Step(200, 0.02f);
    // 4 s of looping have passed. A WaitTTS command ends with the speech callback and not with the
    // animation, so state and request count must be unchanged.
    EXPECT_TRUE(InState("Talk"));
    EXPECT_EQ(spoken.size(), 1u);

    EndUtterance();
    // Checked before the next Step: the music returns inside the callback itself, whereas the clap
    // needs a frame to begin.
    EXPECT_FLOAT_EQ(sound->GameMusicVolum(), 1.0f);
    Step();
    EXPECT_TRUE(InState("Clap"));
    Step(70, 0.02f);  // 1.4 s of the clap
    EXPECT_TRUE(InState("Clap"));
    EXPECT_FALSE(handle->isHide);
    // The clap is set to 1.5 s. After the 1.4 s above, up to ten frames more reach 1.6 s, so the
    // hide flag has to rise around the requested time.
    ASSERT_TRUE(RunUntil([&] { return handle->isHide; }, 10, 0.02f));
    Step();
    EXPECT_FALSE(handle->isHide);  // the exit began on the next frame
    EXPECT_EQ(finished, 0);

    ASSERT_TRUE(RunUntil([&] { return finished > 0; }, 200, 0.02f));
    EXPECT_TRUE(TrainerCanvases().empty());
    // Two more seconds give a second callback the chance to show itself.
    Step(100, 0.02f);
    EXPECT_EQ(finished, 1);
}

// A synthesiser that answers at once must not leave the music ducked.
TEST_F(TrainerTest, TalkByVoiceNameParsesTheNameAndRestoresTheMusic) {
    struct Case {
        const char* name;
        VoiceName voice;
    };
    answerAtOnce = true;
    // Names are matched without regard to case, as the first entry shows. An unknown or an empty
    // name falls back to enUSGuyNeural instead of failing.
    for (const Case& c : {Case{"ENUSJENNYNEURAL", VoiceName::enUSJennyNeural}, Case{"zhCNYunxiNeural", VoiceName::zhCNYunxiNeural},
                          Case{"robot", VoiceName::enUSGuyNeural}, Case{"", VoiceName::enUSGuyNeural}}) {
        // The checks below count per round, and RunUntil would return at once on the `finished` of
        // the round before.
        spoken.clear();
        finished = 0;
        TrainerCtrl::Instance()->Talk("Hi", c.name, [&] { ++finished; });
        ASSERT_TRUE(RunUntil([&] { return finished > 0; }, 500, 0.02f)) << c.name;
        ASSERT_EQ(spoken.size(), 1u) << c.name;
        EXPECT_EQ(spoken[0].voice, c.voice) << c.name;
        EXPECT_FLOAT_EQ(sound->GameMusicVolum(), 1.0f) << c.name;
        EXPECT_TRUE(TrainerCanvases().empty()) << c.name;
    }
}

TEST_F(TrainerTest, AnEmptyCommandListStillShowsAndHidesTheTrainerAndCallsBack) {
    TrainerCtrl::Instance()->PlayAnimationCommand({}, [&] { ++finished; });
    // Fetched right after the command, while the canvas exists; it is not used again once the
    // trainer may be gone.
    TrainerHandle* handle = Handle();
    ASSERT_TRUE(RunUntil([&] { return handle->rawImage->activeSelf(); }, 100, 0.02f));
    ASSERT_TRUE(RunUntil([&] { return finished > 0; }, 300, 0.02f));
    EXPECT_TRUE(TrainerCanvases().empty());
    EXPECT_TRUE(spoken.empty());
}

TEST_F(TrainerTest, ACommandAfterAOneTimeClapStartsOnlyAtTheClapsLoopEnd) {
    TrainerCtrl::Instance()->PlayAnimationCommand(
        {{AnimAction::Clap, AnimCmdType::OneTime, {}}, {AnimAction::Talk, AnimCmdType::WaitTime, 0.5f}},
        [&] { ++finished; });
    ASSERT_TRUE(RunUntil([&] { return InState("Clap"); }, 200, 0.02f));
    Step(40, 0.02f);  // 0.8 s into the one clap loop
    EXPECT_TRUE(InState("Clap"));
    // The clap was seen at 0.8 s and the talk must follow within 20 frames, by 1.2 s, so the
    // change falls at the end of one loop and not right after the command.
    ASSERT_TRUE(RunUntil([&] { return InState("Talk"); }, 20, 0.02f));
    ASSERT_TRUE(RunUntil([&] { return finished > 0; }, 200, 0.02f));
}

TEST_F(TrainerTest, ClapAndTalkSpeaksInTheDefaultVoiceAfterTheClap) {
    TrainerCtrl::Instance()->ClapAndTalk("Great", [&] { ++finished; });
    ASSERT_TRUE(RunUntil([&] { return InState("Clap"); }, 200, 0.02f));
    EXPECT_TRUE(spoken.empty());
    ASSERT_TRUE(RunUntil([&] { return !spoken.empty(); }, 100, 0.02f));
    EXPECT_EQ(spoken[0].message, "Great");
    // This default differs from the fallback that Talk uses for a voice name it does not know.
    EXPECT_EQ(spoken[0].voice, VoiceName::enUSJessaNeural);
    EndUtterance();
    ASSERT_TRUE(RunUntil([&] { return finished > 0; }, 200, 0.02f));
}

TEST_F(TrainerTest, ARecordedClipPlaysAndLoopEndsDuringItChangeNothing) {
    TrainerCtrl::Instance()->Talk(learning_test::MakeClip("hello_clip", 3.0f), [&] { ++finished; });
    ASSERT_TRUE(RunUntil([&] { return InState("Talk"); }, 200, 0.02f));
    EXPECT_EQ(PlayingSounds(), std::vector<std::string>{"hello_clip"});
    EXPECT_FLOAT_EQ(sound->GameMusicVolum(), 1.0f);  // only speech ducks the music
    // The clip lasts 3 s, so at 2.8 s it still plays and keeps the trainer from hiding.
    Step(140, 0.02f);  // 2.8 s: three loop ends went by
    EXPECT_TRUE(InState("Talk"));
    EXPECT_FALSE(Handle()->isHide);
    ASSERT_TRUE(RunUntil([&] { return finished > 0; }, 200, 0.02f));
}

TEST_F(TrainerTest, ResultCallsBackAtOnceAndBringsTheMusicFactorBackOnlyWhenTheConfettiEnds) {
    // A factor other than 1 shows that the earlier value is brought back and not a fixed one.
    sound->GameMusicVolum(0.8f);
    TrainerCtrl::Instance()->Result(TrainerCtrl::ResultType::Nice, [&] { ++finished; });
    // No frame has run yet: the callback comes from within Result, long before the confetti ends.
    EXPECT_EQ(finished, 1);
    EXPECT_FLOAT_EQ(sound->GameMusicVolum(), 0.0f);
    EXPECT_TRUE(PlayingMusic().empty());
    ASSERT_EQ(TrainerCanvases().size(), 1u);
    auto* panel = TrainerCanvases()[0]->GetComponentInChildren<PaperShootCelebrate>();
    ASSERT_NE(panel, nullptr);
    for (const auto& effect : panel->effects) EXPECT_TRUE(effect->isPlaying());

    const float seconds = panel->clip->length();
    // The limits follow the real clip length. A clip of 3 s would be checked after 148 frames
    // (2.96 s) and again after 152 (3.04 s), one look on each side of the end.
    Step(static_cast<int>(seconds / 0.02f) - 2, 0.02f);
    EXPECT_FLOAT_EQ(sound->GameMusicVolum(), 0.0f);
    EXPECT_EQ(TrainerCanvases().size(), 1u);
    Step(4, 0.02f);
    EXPECT_FLOAT_EQ(sound->GameMusicVolum(), 0.8f);
    // The volume factor returns, but the stopped music does not start again by itself.
    EXPECT_TRUE(PlayingMusic().empty());
    EXPECT_TRUE(TrainerCanvases().empty());
    EXPECT_EQ(finished, 1);
}

TEST_F(TrainerTest, ASecondTrainerCtrlRemovesItself) {
    TrainerCtrl* first = TrainerCtrl::Instance();
    // Held in a Ref because the object is expected to be destroyed during the next frame.
    engine::Ref<engine::GameObject> extra = testing_support::MakeObject("Extra");
    extra->AddComponent<TrainerCtrl>();
    Step();
    EXPECT_FALSE(extra);
    EXPECT_EQ(TrainerCtrl::Instance(), first);
}

TEST_F(TrainerTest, TheTrophyShowsItsMessageHidesAMissingPictureAndLeavesAfterFourSeconds) {
    for (bool withPicture : {true, false}) {
        engine::Ref<engine::GameObject> obj = engine::Object::Instantiate(CelebrateTrophy::Template());
        auto* trophy = obj->GetComponent<CelebrateTrophy>();
        std::shared_ptr<engine::Texture> picture;
        if (withPicture) picture = std::make_shared<engine::Texture2D>(4, 4);
        trophy->Setup("Unit 1 complete!", picture);
        EXPECT_EQ(trophy->m_text->text(), "Unit 1 complete!");
        // Without a picture the image is made fully transparent, so no blank rectangle appears.
        EXPECT_FLOAT_EQ(trophy->m_img->color().a, withPicture ? 1.0f : 0.0f);
        EXPECT_EQ(trophy->m_img->texture(), picture);
        Step(195, 0.02f);
        EXPECT_TRUE(obj) << withPicture;
        // 195 frames are 3.9 s and 205 are 4.1 s, which encloses the four seconds.
        Step(10, 0.02f);
        EXPECT_FALSE(obj) << withPicture;
    }
}

// Gives the face controller a bare animator with the parameters it sets, and no game scene.
class FaceAnimationTest : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        auto controller = std::make_shared<engine::AnimatorController>();
        // The trigger names come from the enumeration, so a new face gets its parameter here
        // without a change to the test.
        for (const auto& face : engine::EnumEntries<FaceAnimation::FaceStateKey>())
            controller->parameters.push_back({std::string(face.name), engine::AnimatorControllerParameterType::Trigger});
        controller->parameters.push_back({"State", engine::AnimatorControllerParameterType::Int});
        // Idle is the one state and there are no transitions, so nothing uses up a trigger and
        // GetBool can still see it set.
        controller->layers.push_back({"Base Layer", "Idle", {{"Idle", "", 1.0f, {}}}, {}});
        engine::GameObject* obj = testing_support::MakeObject("Face");
        animator = obj->AddComponent<engine::Animator>();
        animator->runtimeAnimatorController(controller);
        face = obj->AddComponent<FaceAnimation::FaceAnimationController>();
        face->m_Animator = animator;
        Step();
    }
    engine::Animator* animator = nullptr;
    FaceAnimation::FaceAnimationController* face = nullptr;
};

TEST_F(FaceAnimationTest, TheSameFaceTwiceDoesNothingAndALoopingFaceEndsWithQuitLoop) {
    EXPECT_FALSE(face->currentState.has_value());
    face->PlayState(FaceAnimation::FaceStateKey::Good, false);
    EXPECT_TRUE(animator->GetBool("Good"));
    animator->SetInteger("State", 9);  // a second call would rebind this away
    face->PlayState(FaceAnimation::FaceStateKey::Good, false);
    EXPECT_EQ(animator->GetInteger("State"), 9);

    face->PlayState(FaceAnimation::FaceStateKey::Listen, true);
    EXPECT_EQ(animator->GetInteger("State"), 5);
    // Changing the face clears the old trigger; a leftover "Good" could otherwise fire later.
    EXPECT_FALSE(animator->GetBool("Good"));
    face->QuitLoop();
    EXPECT_EQ(animator->GetInteger("State"), 0);
    // Ending the loop resets the integer but not the remembered face, which stays Listen.
    EXPECT_EQ(face->currentState, FaceAnimation::FaceStateKey::Listen);
}

} // namespace
