#include "speech/tts/TtsManager.h"
#include "speech/tts/TtsReuse.h"

#include "tests/speech/tts/SynthesisFixture.h"
#include "tests/support/LogCapture.h"

#include "backend/startup/GameConfig.h"
#include "foundation/files/Services.h"
#include "foundation/sound/Audio.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/utility/Converters.h"

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/json/JsonValue.h"
#include "engine/media/AudioClip.h"
#include "engine/media/components/AudioSource.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>

namespace {

using speech_testing::SynthesisFixture;
using TTSConfig::VoiceName;

// The facades against a loopback speech service whose clips last a quarter of a second.
class TtsFacadeTest : public SynthesisFixture {
protected:
    TtsFacadeTest() {
        synthesisSamples = 6000;
        engine::GameObject::Create("SoundManager")->AddComponent<SoundManager>();
        StepFrames(1);
    }

    std::size_t Syntheses() const { return SynthesisRequests().size(); }
    static std::filesystem::path SoundFile(const std::string& key) {
        return std::filesystem::path(Quor::Services::DevicePath()) / TtsReuse::externalPathSound / (key + ".wav");
    }
    static std::string Index() {
        return Quor::Services::ReadJson(TtsReuse::kIndexName, TtsReuse::externalPath).value_or("?");
    }

    testing_support::LogCapture logs;
};

TEST_F(TtsFacadeTest, OneInstanceSurvivesAndADuplicateDestroysItsObject) {
    TtsManager* first = TtsManager::Instance();
    ASSERT_TRUE(first->speech);
    engine::Ref<engine::GameObject> second(engine::GameObject::Create("AnotherTts"));
    second->AddComponent<TtsManager>();
    StepFrames(1);
    EXPECT_FALSE(second);
    EXPECT_EQ(TtsManager::Instance(), first);
}

TEST_F(TtsFacadeTest, AnEmptyTextCallsBackAtOnceAndDropsTheStartHandler) {
    int done = 0, started = 0;
    TtsManager::Instance()->Speak(
        "", VoiceName::enUSGuyNeural, 0, [&] { ++done; }, [&](std::shared_ptr<engine::AudioClip>) { ++started; });
    EXPECT_EQ(done, 1);
    TtsManager::Instance()->Speak("hello", [&] { ++done; });
    ASSERT_TRUE(AwaitFrames([&] { return done == 2; }));
    EXPECT_EQ(started, 0);
    EXPECT_TRUE(logs.Contains("[TTS] Speak ''"));
    EXPECT_TRUE(logs.Contains("[TTS] Speak 'hello'"));
}

TEST_F(TtsFacadeTest, TheCallbackRunsOnceAfterTheNewestUtteranceAndAThrowingOneIsLogged) {
    TtsManager& tts = *TtsManager::Instance();
    int first = 0, second = 0;
    tts.Speak("one", [&] { ++first; });
    tts.Speak("two", [&] { ++second; });
    ASSERT_TRUE(AwaitFrames([&] { return second > 0; }));
    StepFrames(64); // a later completion of the first playback calls nothing again
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    EXPECT_FALSE(tts.IsSpeaking());
    EXPECT_TRUE(logs.Contains("[TTS] OnSpeakComplete"));

    tts.Speak("three", [] { throw std::runtime_error("broken"); });
    ASSERT_TRUE(AwaitFrames(
        [&] { return logs.Contains(engine::LogType::Warning, "[TTS] Something wrong with callback holder."); }));
    int fourth = 0;
    tts.Speak("four", [&] { ++fourth; });
    ASSERT_TRUE(AwaitFrames([&] { return fourth == 1; })); // the pipeline goes on
}

TEST_F(TtsFacadeTest, SpeakOnceUsesTheMainPlayerAndStopSilencesWithoutACallback) {
    TtsManager& tts = *TtsManager::Instance();
    int done = 0;
    tts.SpeakOnce("hello", VoiceName::enUSGuyNeural, 0, [&] { ++done; });
    ASSERT_TRUE(AwaitFrames([&] { return tts.IsSpeaking(); }));
    ASSERT_TRUE(tts.speech->mainAudio);
    EXPECT_TRUE(tts.speech->mainAudio->isPlaying());
    EXPECT_TRUE(tts.speech->activeList.empty());
    tts.Stop();
    EXPECT_FALSE(tts.IsSpeaking());
    EXPECT_FALSE(tts.speech->mainAudio->isPlaying());
    tts.Speak("after", [&] { done += 10; });
    ASSERT_TRUE(AwaitFrames([&] { return done == 10; }));
}

TEST_F(TtsFacadeTest, TheCacheStoresEachTextUnderItsKeyAndPlaysAHitWithoutARequest) {
    TtsReuse& reuse = *TtsReuse::Instance();
    const std::string key = TtsReuse::Key("Good job!", VoiceName::enUSGuyNeural);
    EXPECT_EQ(key, "enUSGuyNeural_" + *Converters::EncodeBase64("Good job!"));

    // Two texts asked for before either clip starts: each is stored under its own key.
    int done = 0;
    reuse.Speak("Good job!", VoiceName::enUSGuyNeural, 0, [&] { ++done; });
    reuse.Speak("Try again", VoiceName::enUSGuyNeural, 0, [&] { ++done; });
    ASSERT_TRUE(AwaitFrames([&] { return reuse.reuseWords.size() == 2; }));
    // In the order their clips started, which the answers decide.
    EXPECT_THAT(reuse.reuseWords,
                testing::UnorderedElementsAre(key, TtsReuse::Key("Try again", VoiceName::enUSGuyNeural)));
    EXPECT_TRUE(std::filesystem::exists(SoundFile(key)));
    EXPECT_EQ(Index(), engine::JsonUtility::ToJson(reuse.reuseWords));
    ASSERT_TRUE(AwaitFrames([&] { return done == 1; })); // one slot: the later callback
    EXPECT_EQ(Syntheses(), 2u);

    // A hit, at another pitch, plays the file through the sound manager and asks nothing.
    int hit = 0;
    reuse.Speak("Good job!", VoiceName::enUSGuyNeural, 10, [&] { ++hit; });
    ASSERT_TRUE(reuse.currentAudio);
    EXPECT_FLOAT_EQ(reuse.currentAudio->clip->length(), 0.25f);
    EXPECT_FALSE(reuse.IsSpeaking());
    StepFrames(15);
    EXPECT_EQ(hit, 0);
    StepFrames(2);
    EXPECT_EQ(hit, 1);
    EXPECT_EQ(Syntheses(), 2u);

    // Another voice is another key and another file.
    reuse.Speak("Good job!", VoiceName::enUSJennyNeural, 0, nullptr);
    ASSERT_TRUE(AwaitFrames([&] { return reuse.reuseWords.size() == 3; }));
    EXPECT_EQ(Syntheses(), 3u);
    EXPECT_TRUE(std::filesystem::exists(SoundFile(TtsReuse::Key("Good job!", VoiceName::enUSJennyNeural))));
}

// A character speaks in the voice and pitch the game configuration gives it: Pira in
// `pira_voice`, every other character in `dovo_voice`; without a configured voice, the default.
TEST_F(TtsFacadeTest, ACharacterSpeaksInItsConfiguredVoice) {
    GameConfigData& config = GameConfig::Instance()->configData;
    struct Case {
        CharacterType speaker;
        bool configured;
        VoiceName voice;
        const char* pitch;
    };
    const Case cases[] = {
        {CharacterType::Pira, true, VoiceName::enUSJennyNeural, "pitch=\"5Hz\""},
        {CharacterType::Dovo, true, VoiceName::zhCNYunyangNeural, "pitch=\"-20Hz\""},
        {CharacterType::Ombly, true, VoiceName::zhCNYunyangNeural, "pitch=\"-20Hz\""},
        {CharacterType::Pira, false, VoiceName::enUSGuyNeural, "pitch=\"0Hz\""},
    };
    TtsReuse& reuse = *TtsReuse::Instance();
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.speaker));
        config.pira_voice = c.configured ? std::optional(CharacterVoiceConfig{"enUSJennyNeural", 5}) : std::nullopt;
        config.dovo_voice = CharacterVoiceConfig{"zhCNYunyangNeural", -20};
        const std::string text = "Hello " + std::to_string(Syntheses());
        bool done = false;
        reuse.Speak(text, c.speaker, [&] { done = true; });
        ASSERT_TRUE(AwaitFrames([&] { return done; }));
        EXPECT_THAT(reuse.reuseWords, testing::Contains(TtsReuse::Key(text, c.voice)));
        EXPECT_THAT(SynthesisRequests().back().body, testing::HasSubstr(c.pitch));
    }
}

TEST_F(TtsFacadeTest, AKeyWithASlashLivesInASubFolderAndAMissingFileIsSpokenAgain) {
    // "???" is "Pz8/" in Base64.
    const std::string key = TtsReuse::Key("???", VoiceName::enUSGuyNeural);
    ASSERT_EQ(key, "enUSGuyNeural_Pz8/");
    TtsReuse::Instance()->Speak("???", VoiceName::enUSGuyNeural, 0, nullptr);
    ASSERT_TRUE(AwaitFrames([&] { return TtsReuse::Instance()->reuseWords.size() == 1; }));
    EXPECT_TRUE(std::filesystem::is_directory(SoundFile(key).parent_path()));
    EXPECT_TRUE(std::filesystem::exists(SoundFile(key)));

    std::filesystem::remove(SoundFile(key));
    TtsReuse::Instance()->Speak("???", VoiceName::enUSGuyNeural, 0, nullptr);
    ASSERT_TRUE(AwaitFrames([&] { return std::filesystem::exists(SoundFile(key)); }));
    EXPECT_EQ(Syntheses(), 2u);
    EXPECT_EQ(TtsReuse::Instance()->reuseWords.size(), 1u);
}

TEST_F(TtsFacadeTest, StopSilencesACachedPlaybackWhoseCallbackStillRuns) {
    TtsReuse& reuse = *TtsReuse::Instance();
    reuse.Speak("hello", VoiceName::enUSGuyNeural, 0, nullptr);
    ASSERT_TRUE(AwaitFrames([&] { return reuse.reuseWords.size() == 1; }));
    int done = 0;
    reuse.Speak("hello", VoiceName::enUSGuyNeural, 0, [&] { ++done; });
    ASSERT_TRUE(reuse.currentAudio);
    engine::AudioSource* source = reuse.currentAudio->GetAudioSource();
    EXPECT_TRUE(source->isPlaying());
    reuse.Stop();
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(done, 0);
    StepFrames(17);
    EXPECT_EQ(done, 1);
}

// The cache keeps at most `maxWords` texts and `maxBytes` of files; past either the
// oldest texts leave the index and their files the device, read back from disk.
TEST_F(TtsFacadeTest, TheCacheDropsItsOldestTextsPastEitherBound) {
    struct Case {
        std::size_t words;  // the count bound
        int bytesOverThree; // the byte bound, in bytes over three clips' files
        std::size_t kept;   // of the four texts spoken, the newest kept
    };
    const std::vector<Case> cases = {{4, 1000000, 4}, {3, 1000000, 3}, {4, 0, 3}, {4, -1, 2}};
    for (std::size_t at = 0; at < cases.size(); ++at) {
        const Case& c = cases[at];
        SCOPED_TRACE(at);
        TtsReuse& reuse = *TtsReuse::Instance();
        std::vector<std::string> keys;
        for (int i = 0; i < 4; ++i) {
            const std::string text = "text " + std::to_string(at) + "." + std::to_string(i);
            keys.push_back(TtsReuse::Key(text, VoiceName::enUSGuyNeural));
            reuse.Speak(text, VoiceName::enUSGuyNeural, 0, nullptr);
            ASSERT_TRUE(
                AwaitFrames([&] { return !reuse.reuseWords.empty() && reuse.reuseWords.back() == keys.back(); }));
            if (i == 0) {
                // Every clip is as long, so one file gives the size of each; the bounds hold from the next store.
                const auto size = static_cast<std::intmax_t>(std::filesystem::file_size(SoundFile(keys[0])));
                reuse.maxWords = c.words;
                reuse.maxBytes = static_cast<std::uintmax_t>(3 * size + c.bytesOverThree);
            }
        }
        const std::vector<std::string> newest(keys.end() - static_cast<std::ptrdiff_t>(c.kept), keys.end());
        EXPECT_EQ(Index(), engine::JsonUtility::ToJson(newest));
        for (std::size_t i = 0; i < keys.size(); ++i)
            EXPECT_EQ(std::filesystem::exists(SoundFile(keys[i])), i >= keys.size() - c.kept) << i;
        // The next case starts from an empty cache.
        for (const std::string& key : reuse.reuseWords) std::filesystem::remove(SoundFile(key));
        reuse.reuseWords.clear();
    }
}

TEST_F(TtsFacadeTest, AMissingOrEmptyIndexIsAnEmptyListAndTheFileIsCreated) {
    TtsReuse::Instance()->Init();
    EXPECT_TRUE(TtsReuse::Instance()->reuseWords.empty());
    EXPECT_TRUE(Quor::Services::IsExistsFile(TtsReuse::externalPath, std::string(TtsReuse::kIndexName) + ".json"));
}

} // namespace
