/*
 * Checks that the sound controller plays its named clips through the scene's sound manager, and
 * that the game's score and hint texts show the numbers given. The fixture supplies the controller
 * with its own two-clip table, while the scene's table stays empty. Results are read from the
 * sound manager's player lists, so a request and its audible effect are checked together.
 */
#include "learning/RDSoundController.h"
#include "learning/UIGameControl.h"

#include "foundation/sound/Audio.h"

#include "engine/media/components/AudioSource.h"
#include "tests/learning/GameSceneFixture.h"
#include "tests/support/SceneBuilders.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using learning_test::MakeClip;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

class GameSoundTest : public learning_test::GameSceneFixture {
protected:
    void SetUp() override {
        LoadGameScene();
        controller = testing_support::MakeObject("RDSound")->AddComponent<RDSoundController>();
        controller->soundData = std::make_shared<SFXData>();
        // "jump" is given 1.5 s so that its reported length can be told from the 10 s default that
        // "motor" gets.
        controller->soundData->data = {{"jump", MakeClip("jump", 1.5f)}, {"motor", MakeClip("motor")}};
    }
    RDSoundController* controller = nullptr;
};

TEST_F(GameSoundTest, NamedSoundsPlayThroughTheSoundManagerAtVolumeOneAtMost) {
    EXPECT_EQ(RDSoundController::Instance(), controller);
    // The volume of 3 is above the allowed range and must arrive at the player as 1.
    controller->PlaySound("jump", 3.0f);
    controller->PlaySound("missing");
    Step();
    ASSERT_THAT(PlayingSounds(), ElementsAre("jump"));
    EXPECT_EQ(sound->soundList.back()->volume, 1.0f);
    EXPECT_FALSE(sound->soundList.back()->loop);
    EXPECT_FLOAT_EQ(controller->GetTimeAudio("jump"), 1.5f);
    EXPECT_EQ(controller->GetTimeAudio("missing"), 0.0f);
}

TEST_F(GameSoundTest, TheEngineSoundWaitsPausedLoopsAtHalfVolumeAndPauseSoundStopsEverything) {
    controller->SetCharacterEngine(MakeClip("engine"));
    Step();
    // Setting the engine clip alone must stay silent until EnginePlay.
    EXPECT_THAT(PlayingSounds(), IsEmpty());
    controller->EnginePlay();
    controller->PlaySound("motor", true);
    Step();
    // "motor" was requested last but is listed first, because PlayingSounds puts persistent
    // players, such as the engine's, at the end.
    EXPECT_THAT(PlayingSounds(), ElementsAre("motor", "engine"));
    Audio* engineSound = controller->audioSource.get();
    EXPECT_TRUE(engineSound->persist);
    EXPECT_TRUE(engineSound->loop);
    EXPECT_EQ(engineSound->volume, 0.5f);
    controller->EnginePause();
    // No frame is stepped before this check, so the pause has to act at once.
    EXPECT_THAT(PlayingSounds(), ElementsAre("motor"));
    controller->EnginePlay();
    controller->PauseSound();
    Step(50);
    EXPECT_THAT(PlayingSounds(), IsEmpty());
}

TEST_F(GameSoundTest, ScoreAndHintTexts) {
    auto* control = testing_support::MakeObject("UI")->AddComponent<UIGameControl>();
    control->scoreText = testing_support::MakeObject("Score")->AddComponent<engine::Text>();
    control->hintText = testing_support::MakeObject("Hint")->AddComponent<engine::Text>();
    control->UpdateScore(42);
    // Init must put the score back to 0, which shows because 42 was set just before.
    control->Init();
    EXPECT_EQ(control->scoreText->text(), "0");
    control->UpdateScore(-7);
    control->UpdateHint(3);
    EXPECT_EQ(control->scoreText->text(), "-7");
    EXPECT_EQ(control->hintText->text(), "Hint : 3");
}

} // namespace
