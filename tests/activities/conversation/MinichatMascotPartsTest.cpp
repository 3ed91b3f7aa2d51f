/*
 * The tests send animation events to a mascot model's components and check which sounds play and
 * which props hang on it. The fixture writes its own clips below the data folder and registers a
 * prop template, so the events find real assets by path. A test calls an event handler, steps the
 * engine, then reads the sounding clips from the shared sound manager through Sounds(), or looks
 * into the component's own map of loaded clips or spawned props. The step matters, since the
 * checks look at the state after a frame has run.
 */
#include "activities/conversation/minichat/MiniChat3DAnimation.h"
#include "activities/conversation/minichat/MiniChatCharacterSpawnItem.h"
#include "learning/characters/MinichatSelectCharacter.h"
#include "tests/activities/conversation/MinichatFixture.h"

#include "foundation/files/WavFile.h"
#include "foundation/sound/Audio.h"

#include "engine/bundles/ResourceAssets.h"
#include "engine/files/Files.h"
#include "engine/media/components/AudioSource.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// A mascot model with its sound events and props, the built-in resources in
// the data folder holding two short clips and one prop template.
class MinichatMascotPartsTest : public minichat_testing::MinichatFixture {
protected:
    MinichatMascotPartsTest() {
        engine::Resources::SetRoot(dataPath() / "assets");
        engine::Files::CreateFolder(dataPath() / "assets" / "sfx");
        for (const char* name : {"hop", "boing"}) WriteClip(name);
        // The factory builds a new object per call, so a second spawn under this path would show
        // up as a second prop. Its targetElement names the model's child "Hand", which the spawn
        // test expects as the prop's parent.
        engine::ObjectTemplate::Register("Props/Spoon", [] {
            engine::GameObject* prop = testing_support::MakeObject("Spoon");
            prop->AddComponent<FlashCardAnimation3D>()->targetElement = "Hand";
            return prop;
        });
        model = testing_support::MakeObject("Model");
        testing_support::MakeObject("Hand", model->transform());
        animation = model->AddComponent<MiniChat3DAnimation>();
        props = model->AddComponent<MiniChatCharacterSpawnItem>();
    }

    void WriteClip(const std::string& name) {
        // 8000 samples in one channel at 8000 Hz give one second of sound, long enough to be still
        // playing a few steps after it starts.
        auto clip = engine::AudioClip::Create(name, 8000, 1, 8000, false);
        engine::Files::WriteBytes(dataPath() / "assets" / "sfx" / (name + ".wav"), Quor::Services::EncodeWav(*clip));
    }
    // Names the clips sounding at this moment, in list order. Entries that are gone, stopped or
    // without a clip are skipped, so a finished sound left in the list does not count.
    std::vector<std::string> Sounds() const {
        std::vector<std::string> names;
        // The loop's player is a sound entry and hides the fixture's player of the same name.
        for (const engine::Ref<Audio>& player : sound->soundList) {
            engine::AudioSource* source = player ? player->GetAudioSource() : nullptr;
            if (source && source->isPlaying() && source->clip()) names.push_back(source->clip()->name());
        }
        return names;
    }

    engine::GameObject* model = nullptr;
    MiniChat3DAnimation* animation = nullptr;
    MiniChatCharacterSpawnItem* props = nullptr;
};

TEST_F(MinichatMascotPartsTest, TheLastChosenModelServesForTheSpeechLabDovoAndNothingBeforeAnyChoice) {
    auto* select = testing_support::MakeObject("Camera3D")->AddComponent<MinichatSelectCharacter>();
    select->pira = testing_support::MakeObject("Pira");
    select->dovo = testing_support::MakeObject("Dovo");
    // The order of these calls is the test: the same request gives null here and dovo after Dovo
    // has been asked for, because GetCharacter remembers its last choice.
    EXPECT_EQ(select->GetCharacter(CharacterAnimation::Character::DovoSpeechLab), nullptr);
    EXPECT_EQ(select->GetCharacter(CharacterAnimation::Character::Dovo), select->dovo.get());
    EXPECT_EQ(select->GetCharacter(CharacterAnimation::Character::DovoSpeechLab), select->dovo.get());
}

TEST_F(MinichatMascotPartsTest, AMixedSoundPlaysOnlyTheEnglishEntryAndLoadsEachClipOnce) {
    // Empty text, text that is no JSON, a list under another language and an empty English list
    // must neither play nor load a clip.
    for (const char* json :
         {"", "not json", R"({"datas":{"tha":[{"type":2,"data":"sfx/hop"}]}})", R"({"datas":{"eng":[]}})"})
        animation->OnLocalizeMixSound(json);
    Step();
    EXPECT_THAT(Sounds(), IsEmpty());
    EXPECT_THAT(animation->loadedAnimationObjects, IsEmpty());

    animation->OnLocalizeMixSound(R"({"datas":{"eng":[{"type":2,"data":"sfx/hop"}]}})");
    Step();
    EXPECT_THAT(Sounds(), ElementsAre("hop")) << "a sound effect through the sound manager";
    // The clip is kept: gone from the built-in assets, it still plays.
    auto held = animation->loadedAnimationObjects.at("sfx/hop");
    // With the asset unloaded and its file deleted, a fresh load has nothing to read, so the equal
    // clip below comes from loadedAnimationObjects.
    engine::Resources::UnloadAsset(held);
    std::filesystem::remove(dataPath() / "assets" / "sfx" / "hop.wav");
    animation->OnLocalizeMixSound(R"({"datas":{"eng":[{"type":1,"data":"sfx/hop"}]}})");
    Step();
    EXPECT_EQ(animation->audioSource->clip(), held) << "a main clip on the model's own source";
    EXPECT_TRUE(animation->audioSource->isPlaying());
    EXPECT_EQ(animation->loadedAnimationObjects.size(), 1u);

    animation->OnRandomSFX(R"({"files":["sfx/boing"]})");
    // An empty file name adds no entry, which leaves the count at two: hop and boing.
    animation->OnRandomSFX(R"({"files":[""]})");
    Step();
    // The earlier hop may still be sounding, so boing is looked for among the sounds and not
    // alone.
    EXPECT_THAT(Sounds(), ::testing::Contains("boing"));
    EXPECT_EQ(animation->loadedAnimationObjects.size(), 2u);
}

TEST_F(MinichatMascotPartsTest, TwoSpawnEventsOfOneNameMakeOnePropThatTheEndEventTakesAway) {
    props->OnAnimationSpawnObjectStart("Props/Spoon");
    props->OnAnimationSpawnObjectStart("Props/Spoon");
    props->OnAnimationSpawnObjectStart("");
    ASSERT_EQ(props->spawnAnimationItems.size(), 1u);
    // This reference does not keep the prop alive: it turns false once the prop is destroyed,
    // which the last check relies on.
    engine::Ref<FlashCardAnimation3D> spoon = props->spawnAnimationItems.at("Props/Spoon");
    ASSERT_TRUE(spoon);
    EXPECT_EQ(spoon->transform()->parent()->gameObject()->name(), "Hand");
    props->OnAnimationSpawnObjectEnded("Props/Spoon");
    Step();
    EXPECT_THAT(props->spawnAnimationItems, IsEmpty());
    EXPECT_FALSE(spoon);
}

TEST_F(MinichatMascotPartsTest, StoppingSoundsLeavesThemPlayingWhileTheStarPanelIsUpOrAPickRuns) {
    sound->PlaySound(engine::Resources::Load<engine::AudioClip>("sfx/boing"));
    Step();
    // One flag at a time is raised and lowered again, which shows that any one of the three is
    // enough to hold StopSound back.
    for (bool* flag : {&player->isSkipStopSound, &player->IsGameClickImage, &player->isGameFinish}) {
        *flag = true;
        animation->StopSound();
        Step();
        EXPECT_THAT(Sounds(), ElementsAre("boing"));
        *flag = false;
    }
    // With the three flags down, the same call now silences the clip that was still playing a step
    // earlier.
    animation->StopSound();
    Step();
    EXPECT_THAT(Sounds(), IsEmpty());
}

} // namespace
