// The repeat-after-me game played as a child plays it: its home cell active, the
// built stand-in serving the game's data, the "easy" words with their pictures and
// the speech; the mascots speak through the stand-in's espeak-ng voices, espeak-ng
// says each word into the microphone and the stand-in scores it.
#include "tests/activities/cards/StandinLessonFixture.h"
#include "tests/activities/conversation/talk/RepeatGameFixture.h"
#include "tests/speech/SpokenWord.h"

#include "engine/core/SceneManager.h"
#include "engine/media/CaptureSource.h"
#include "engine/media/Microphone.h"

#include <gtest/gtest.h>

namespace {

using RepeatGameStandinTest = cards_testing::StandinLessonFixture<talk_testing::RepeatGameFixture>;

TEST_F(RepeatGameStandinTest, FiveWordsSaidIntoTheMicrophoneEndTheGameAtHome) {
    ASSERT_GT(standin.port(), 0);
    HomeCell("repeat-easy");
    OpenHomeCell();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(Await([] { return Manager().OnStart; }, 20000));
    ASSERT_EQ(Manager().WordData().size(), 5u);
    EXPECT_EQ(Manager().Intro_word(), "Listen, then say each word after me!");
    for (int turn = 0; turn < 5; ++turn) {
        if (turn > 0) TapNext();
        ASSERT_TRUE(Await([] { return Recording(); }, 20000)) << turn;
        auto clip = speech_testing::SpokenWord(Asked());
        ASSERT_TRUE(clip);
        engine::Microphone::captureSource(std::make_shared<engine::ClipCapture>(*clip));
        ASSERT_TRUE(Await([] { return StarsUp(); }, 20000)) << turn;
        engine::Microphone::captureSource(std::make_shared<engine::SilentCapture>());
        ASSERT_TRUE(Await([] { return !StarsUp(); }, 20000));
    }
    ASSERT_TRUE(Await([] { return engine::SceneManager::GetActiveScene().name() == "newLearningPath"; }, 20000));
    EXPECT_GE(Served("/cognitiveservices/v1"), 15u) << "three lines a word said by the stand-in";
    // All five ("cat" and espeak-ng's British "star", said without its "r", among them) are heard right.
    std::size_t heard = 0;
    for (const engine::LogEntry& entry : log.Entries()) heard += entry.message == "[ResultStarReward] score 100";
    EXPECT_EQ(heard, 5u);
}

} // namespace
