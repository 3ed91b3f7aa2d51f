// The quiz played as a child plays it: the demo child signed in at the built
// stand-in, which serves the curriculum, the quiz sets, their pictures and the
// speech; the choices tapped through the engine's input, and the spoken answer said
// by espeak-ng into the microphone and scored by the stand-in's recogniser.
#include "tests/activities/cards/StandinLessonFixture.h"
#include "tests/games/quiz/QuizFixture.h"
#include "tests/speech/SpokenWord.h"

#include "learning/ActivityManager.h"
#include "learning/ResultStarReward.h"
#include "speechscreens/buttons/SttButton.h"

#include "engine/media/CaptureSource.h"
#include "engine/media/Microphone.h"

#include <gtest/gtest.h>

namespace {

constexpr int kSpeechFrames = 20000;

class QuizStandinTest : public cards_testing::StandinLessonFixture<quiz_testing::QuizFixture> {
protected:
    QuizStandinTest() {
        ActivityManager::nextHomeCell = [this](ActivityManager&) { ++nextCells; };
    }
    ~QuizStandinTest() override { ActivityManager::nextHomeCell = nullptr; }

    static bool StarsUp() { return engine::Object::FindObjectOfType<ResultStarReward>() != nullptr; }

    // The sample sets' three choice questions tapped right, then `word` said into the microphone.
    void PlayTheSet(const std::string& word) {
        for (int round = 0; round < 3; ++round) {
            AwaitQuestion(round, kSpeechFrames);
            ASSERT_FALSE(HasFatalFailure());
            AnswerRight();
        }
        AwaitQuestion(3, kSpeechFrames);
        ASSERT_FALSE(HasFatalFailure());
        EXPECT_EQ(Screen().CompareWord, word);
        ASSERT_TRUE(Await([] { return Screen().isShowBtn; }, kSpeechFrames)) << "the speak button slides in";
        ASSERT_TRUE(Await([] { return Screen().SpeakButton->_isStart; }, kSpeechFrames)) << "it records";
        auto clip = speech_testing::SpokenWord(word);
        ASSERT_TRUE(clip);
        engine::Microphone::captureSource(std::make_shared<engine::ClipCapture>(*clip));
        ASSERT_TRUE(Await([] { return StarsUp(); }, kSpeechFrames));
        engine::Microphone::captureSource(std::make_shared<engine::SilentCapture>());
        ASSERT_TRUE(Await([] { return Manager().btnBottom->activeSelf(); }, kSpeechFrames));
        EXPECT_FLOAT_EQ(Manager().correctRate, 100.0f);
        EXPECT_GT(Manager().pronounciationRate, 0.0f) << "the stand-in heard the word";
        EXPECT_EQ(Manager().pronounWord->text(), "1");
        EXPECT_EQ(Manager().quizScoreMin->text(), "You got 3 of 3 right");
        LeaveResult();
    }

    int nextCells = 0;
};

// "Quiz: Hello", the last activity of the lesson "Hello", ends in one next activity.
TEST_F(QuizStandinTest, TheLessonQuizPlaysToOneNextActivity) {
    OpenActivity(0, 0, 0, 5, "Quiz: Hello");
    ASSERT_FALSE(HasFatalFailure());
    PlayTheSet("hello");
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(Await([this] { return ended == 1; }));
    Wait(2.0f);
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(DialogUp());
    EXPECT_GE(Served("/cognitiveservices/v1"), 4u) << "the introduction and the questions said by the stand-in";
}

// The playground cell "Playground: blue" (a quiz, type 6) plays its set and moves the home on once.
TEST_F(QuizStandinTest, ThePlaygroundCellPlaysToOneNextHomeCell) {
    HomeCell(2, R"({"_id":"pg-18","name":"QUIZ","type":6,"game_id":"blue-18"})");
    OpenHomeCell();
    ASSERT_FALSE(HasFatalFailure());
    PlayTheSet("blue");
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(Await([this] { return nextCells == 1; }));
    Wait(2.0f);
    EXPECT_EQ(nextCells, 1);
}

} // namespace
