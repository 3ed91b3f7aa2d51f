/*
 * Checks how a character's line is chosen by message key, how it is played, and whether the app's
 * own message list keeps its rules. The fixture writes a small config and a generated clip to disk
 * and points the resources there before a test first asks for the messages. Choosing and playing
 * are separate steps: a test draws a line, then hands it to Play with a callback that tells how it
 * ended. The last test needs none of this and parses the app's config directly.
 */
#include "playroom/room/MessageResources.h"

#include "foundation/sound/SoundManager.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/LogCapture.h"
#include "tests/support/LoopbackMedia.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/files/Resources.h"
#include "engine/json/JsonUtility.h"
#include "engine/math/Random.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>

namespace {

using Zerezore3V::MessageResources;

// A message "Energy_React" of three variants, the first recorded for Pira only (a 0.25 s
// clip), and one without variants, in a resources folder of the test's own.
constexpr const char* kConfig = R"([
  {"id": "Energy_React", "engs": [
     {"txt": "Good night!", "sounds": [{"type": 0, "path": "Sounds/pira_night"}, {"type": 1, "path": ""}]},
     {"txt": "Time for a nap.", "sounds": []},
     {"txt": "I am sleepy.", "sounds": []}], "chis": []},
  {"id": "Silent", "engs": [], "chis": []}
])";

class MessageResourcesTest : public testing_support::EngineFixture {
protected:
    MessageResourcesTest() {
        const auto root = dataPath() / "assets";
        std::filesystem::create_directories(root / "Config");
        std::filesystem::create_directories(root / "Sounds");
        // The stream is a temporary, closed at the end of the statement, so the whole text is on
        // disk before anything loads it. The clip below is written the same way.
        std::ofstream(root / "Config/BubbleConfig.json") << kConfig;
        std::ofstream(root / "Sounds/pira_night.wav", std::ios::binary) << testing_support::WavBytes(0.25f, 8000);
        engine::Resources::SetRoot(root);
        engine::GameObject::Create("Sound")->AddComponent<SoundManager>();
    }
    MessageResources& messages() { return *MessageResources::Instance(); }
};

// Forty fixed seeds make the draws repeatable. Pira must get the recorded variant on every one,
// while Dovo's draws go into a set that has to reach all three texts.
TEST_F(MessageResourcesTest, APiraOnlyRecordingStillAnswersEveryCharacter) {
    std::set<std::string> forDovo;
    for (int seed = 1; seed <= 40; ++seed) {
        engine::Random::InitState(seed);
        const auto pira = messages().GetDatasByKey("Energy_React", CharacterType::Pira);
        ASSERT_TRUE(pira);
        EXPECT_EQ(pira->txt, "Good night!");
        const auto dovo = messages().GetDatasByKey("Energy_React", CharacterType::Dovo);
        ASSERT_TRUE(dovo);
        forDovo.insert(dovo->txt);
    }
    EXPECT_EQ(forDovo.size(), 3u) << "an empty path is no recording: Dovo draws among all";
    EXPECT_TRUE(messages().Available("Energy_React", CharacterType::Quibb));
}

// The log is checked between the two calls, so the warning belongs to the unknown key. "Silent" is
// a known key and is unavailable only because its list of variants is empty.
TEST_F(MessageResourcesTest, AnUnknownKeyOrAMessageWithoutVariantsIsUnavailable) {
    testing_support::LogCapture log;
    EXPECT_FALSE(messages().Available("Hunger_React", CharacterType::Pira));
    EXPECT_TRUE(log.Contains(engine::LogType::Warning, "Can't find text data"));
    EXPECT_FALSE(messages().Available("Silent", CharacterType::Pira));
}

TEST_F(MessageResourcesTest, ARecordedLinePlaysItsClipOnceCachedAndRefusesASecondLineMeanwhile) {
    const auto line = messages().GetDatasByKey("Energy_React", CharacterType::Pira);
    int done = 0, refused = 0;
    messages().Play(line, CharacterType::Pira, [&] { ++done; });
    EXPECT_TRUE(messages().IsPlaying());
    ASSERT_EQ(messages().audioList.size(), 1u);
    const auto cached = messages().audioList.begin()->second;
    // No frame runs between this call and the check, so a refused line must call back from within
    // Play, not later.
    messages().Play(line, CharacterType::Pira, [&] { ++refused; });
    EXPECT_EQ(refused, 1);
    ASSERT_TRUE(RunUntil([&] { return done == 1; }, 100));
    // The clip lasts 0.25 s, so the callback may not come before that much time has passed.
    EXPECT_GE(engine::Time::realtimeSinceStartup(), 0.25f);
    EXPECT_FALSE(messages().IsPlaying());
    messages().Play(line, CharacterType::Pira, [&] { ++done; });
    // Playing the line again must leave the same clip object in the cache, not a freshly loaded
    // one.
    EXPECT_EQ(messages().audioList.begin()->second, cached);
    messages().Reset();
    EXPECT_FALSE(messages().IsPlaying());
    // No line at all also calls back at once, taking the count from 1 to 2.
    messages().Play(std::nullopt, CharacterType::Pira, [&] { ++refused; });
    EXPECT_EQ(refused, 2);
}

// The app's own lines: every message has a variant, and the one recording is Pira's and is a
// built-in clip.
TEST(BubbleConfig, EveryMessageHasAVariantAndTheRecordingIsPirasOnly) {
    std::ifstream file(std::filesystem::path(VORLEX_SOURCE_ASSETS) / "Config/BubbleConfig.json");
    const std::string text{std::istreambuf_iterator<char>(file), {}};
    const auto parsed = engine::JsonUtility::FromJson<std::vector<MessageResources::Message>>(text);
    ASSERT_TRUE(parsed);
    int recordings = 0;
    for (const auto& message : *parsed) {
        EXPECT_FALSE(message.engs.empty()) << message.id;
        for (const auto& data : message.engs)
            for (const auto& sound : data.sounds) {
                // Counts every sound entry, even one with an empty path, so the total of 1 leaves
                // no room for placeholder entries like the one in the test config above.
                ++recordings;
                EXPECT_EQ(sound.type, CharacterType::Pira) << message.id;
            }
    }
    EXPECT_EQ(recordings, 1);
}

} // namespace
