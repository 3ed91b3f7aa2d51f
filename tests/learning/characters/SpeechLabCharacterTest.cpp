#include "learning/characters/SpeechLabCharacter.h"

#include "backend/startup/GameConfig.h"
#include "backend/storage/LocalDataPlayer.h"
#include "foundation/files/WavFile.h"

#include "engine/bundles/ResourceAssets.h"
#include "engine/files/Files.h"
#include "engine/media/components/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/PointerEventData.h"
#include "tests/learning/GameSceneFixture.h"
#include "tests/speech/tts/LoopbackSynthesis.h"
#include "tests/support/SceneBuilders.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>

namespace {

using engine::AnimatorControllerParameterType;
using learning_test::MakeClip;
using testing_support::MakeObject;

// The speech lab mascot's animator: the parameters it drives on one idle state.
std::shared_ptr<const engine::AnimatorController> LabAnimator() {
    engine::AnimatorController controller;
    controller.name = "SpeechLab";
    controller.parameters = {{"isTalk", AnimatorControllerParameterType::Bool},
                             {"Blend_Talk", AnimatorControllerParameterType::Float},
                             {"Blend_Tap", AnimatorControllerParameterType::Float},
                             {"Blend_Idle", AnimatorControllerParameterType::Float},
                             {"isTap", AnimatorControllerParameterType::Trigger},
                             {"isHappy", AnimatorControllerParameterType::Trigger}};
    controller.animationClips = {{"idle", 1.0f, true, {}}};
    controller.layers.push_back({"Base Layer", "idle", {{"idle", "idle", 1.0f, {}}}, {}});
    EXPECT_EQ(controller.Validate(), std::nullopt);
    return std::make_shared<const engine::AnimatorController>(controller);
}

// The built-in resources in a temporary folder that holds three short clips.
class SpeechLabCharacterTest : public learning_test::GameSceneFixture {
protected:
    void SetUp() override {
        LoadGameScene();
        engine::Resources::SetRoot(dataPath() / "assets");
        engine::Files::CreateFolder(dataPath() / "assets" / "sfx");
        for (const char* name : {"a", "b", "c"})
            engine::Files::WriteBytes(dataPath() / "assets" / "sfx" / (std::string(name) + ".wav"),
                                      Quor::Services::EncodeWav(*MakeClip(name, 1.0f)));
        engine::GameObject* root = MakeObject("DovoSpeechLab");
        root->AddComponent<engine::Animator>()->runtimeAnimatorController(LabAnimator());
        button = MakeObject("Tap", root->transform())->AddComponent<engine::Button>();
        lab = root->AddComponent<SpeechLabCharacter>();
        lab->animator = root->GetComponent<engine::Animator>();
        lab->interactButton = button;
        lab->welcomeClip = {MakeClip("hello", 1.0f)};
    }
    void TearDown() override {
        LocalDataPlayer::ActiveWexa(false);
        GameSceneFixture::TearDown();
    }
    bool Talking() { return lab->animator->GetBool("isTalk"); }
    void Tap() {
        engine::PointerEventData click(nullptr);
        button->OnPointerClick(click);
    }

    SpeechLabCharacter* lab = nullptr;
    engine::Button* button = nullptr;
    speech_testing::LoopbackSynthesis synthesis{1.0f};
};

TEST_F(SpeechLabCharacterTest, GreetsWithAClipAndTalksForItsLength) {
    EXPECT_GT(SecondsUntil([&] { return Talking(); }), 0.0f);
    EXPECT_THAT(PlayingSounds(), ::testing::Contains("hello"));
    const float blend = lab->animator->GetFloat("Blend_Talk");
    EXPECT_GE(blend, 0.0f);
    EXPECT_LE(blend, 1.0f);
    EXPECT_NEAR(SecondsUntil([&] { return !Talking(); }), 1.0f, 0.05f);
    EXPECT_TRUE(synthesis.Spoken().empty());
}

TEST_F(SpeechLabCharacterTest, SchoolEditionSaysTheChineseSentenceAndTalksUntilTheSpeechEnds) {
    LocalDataPlayer::ActiveWexa(true);
    GameConfig::Instance()->configData.dovo_voice = CharacterVoiceConfig{"zhCNYunxiNeural", 5};
    ASSERT_TRUE(AwaitSpeech([&] { return synthesis.Spoken().size() == 1; }));
    EXPECT_EQ(synthesis.Spoken()[0], (speech_testing::Utterance{"讓我們玩更多遊戲", "zhCNYunxiNeural", 5}));
    EXPECT_TRUE(Talking());
    EXPECT_FLOAT_EQ(sound->GameMusicVolum(), 0.35f);
    EXPECT_THAT(PlayingSounds(), ::testing::Not(::testing::Contains("hello")));
    // Talking lasts as long as the one second of speech.
    ASSERT_TRUE(AwaitSpeech([&] { return !Talking(); }, 200));
    EXPECT_FALSE(Talking());
    EXPECT_FLOAT_EQ(sound->GameMusicVolum(), 1.0f);
}

TEST_F(SpeechLabCharacterTest, ATapReactionHoldsFurtherTapsFor2Point2SecondsOfRealTime) {
    Step();
    Tap();
    EXPECT_TRUE(lab->isTap);
    Step(static_cast<int>(2.0f / kDefaultDt));
    Tap();  // ignored
    EXPECT_TRUE(lab->isTap);
    EXPECT_NEAR(SecondsUntil([&] { return !lab->isTap; }), 0.2f, 0.05f);
    Tap();
    EXPECT_TRUE(lab->isTap);
}

TEST_F(SpeechLabCharacterTest, IdleVariantsAreEvenStepsOfTheBlend) {
    struct Case {
        int count;
        std::vector<float> allowed;
    };
    const Case cases[] = {{6, {0.0f, 0.2f, 0.4f, 0.6f, 0.8f, 1.0f}}, {1, {0.0f}}, {0, {0.0f}}, {2, {0.0f, 1.0f}}};
    for (const Case& c : cases) {
        lab->animationIdleCount = c.count;
        for (int draw = 0; draw < 20; ++draw) {
            lab->OnIdleEnd();
            const float blend = lab->animator->GetFloat("Blend_Idle");
            EXPECT_TRUE(std::any_of(c.allowed.begin(), c.allowed.end(),
                                    [&](float allowed) { return std::abs(allowed - blend) < 1e-5f; }))
                << c.count << " variants gave " << blend;
        }
    }
}

TEST_F(SpeechLabCharacterTest, RandomSoundPlaysOneOfTheListedClipsAndNothingForAnEmptyList) {
    Step(static_cast<int>(1.5f / kDefaultDt));  // the greeting is over
    lab->OnRandomSFX(R"({"files": []})");
    lab->OnRandomSFX("");
    lab->OnRandomSFX("not json");
    Step();
    EXPECT_THAT(PlayingSounds(), ::testing::IsEmpty());
    lab->OnRandomSFX(R"({"files": ["sfx/a", "sfx/b", "sfx/c"]})");
    Step();
    ASSERT_EQ(PlayingSounds().size(), 1u);
    EXPECT_THAT(PlayingSounds()[0], ::testing::AnyOf("a", "b", "c"));
}

} // namespace
