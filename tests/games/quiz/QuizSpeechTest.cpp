// The quiz's speech against loopback speech services, with the clock stepped: what it
// says after a right or a wrong text choice and when the next question follows, and
// the result of choice and spoken answers together.
#include "tests/games/quiz/QuizFixture.h"
#include "tests/games/quiz/ScoredReply.h"
#include "tests/speech/tts/LoopbackSynthesis.h"

#include "games/quiz/multiple_choice/ChoiceScript.h"
#include "games/quiz/multiple_choice/Progress.h"

#include "backend/localization/LocalizationService.h"
#include "backend/storage/LocalDataPlayer.h"

#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <deque>

namespace {

// Every utterance of the speech service lasts a second; every recording is scored with
// the next of `scores` (0-100) for the word being asked.
class QuizSpeechTest : public quiz_testing::QuizFixture {
protected:
    QuizSpeechTest() {
        Setting("speech_stt_base", server.BaseUrl() + "/{region}/stt");
        routes["POST /testregion/stt"] = [this](const testing_support::RecordedRequest&) {
            const double score = scores.empty() ? 0.0 : scores.front();
            if (!scores.empty()) scores.pop_front();
            return quiz_testing::ScoredReply(Screen().CompareWord, score);
        };
    }

    // The speeches that have ended so far.
    std::size_t SpeechEnds() const {
        std::size_t count = 0;
        for (const auto& entry : log.Entries()) count += entry.message == "[TTS] OnSpeakComplete";
        return count;
    }

    // The spoken question on screen answered: the recording made, scored and its stars gone.
    void SayIt(int round) {
        ASSERT_TRUE(Await([] { return Screen().isShowBtn; }, 2000)) << "the speak button slides in";
        ASSERT_TRUE(Await([round] { return Manager().round > round; }, 5000)) << "the score is booked";
    }

    speech_testing::LoopbackSynthesis synthesis{1.0f};
    std::deque<double> scores;
};

// A tapped text choice is answered aloud: a right one at once, a wrong one once the right
// option is marked a second later, in English or in the Chinese presentation; the next
// question follows 0.5 s after that speech ends.
struct SpokenAnswer {
    const char* name;
    std::size_t tapped;
    std::string sentence;
    float after; // seconds from the tap to the sentence
    bool chinese = false;
};

class QuizSpokenAnswerTest : public QuizSpeechTest, public testing::WithParamInterface<SpokenAnswer> {};

TEST_P(QuizSpokenAnswerTest, TheNextQuestionFollowsHalfASecondAfterTheSentence) {
    LocalDataPlayer::ChangeMode(GetParam().chinese);
    PlaySet(TextQuestion("cat") + "," + TextQuestion("dog"));
    StartQuiz();
    ASSERT_FALSE(HasFatalFailure());
    const std::string said = "[TTS] Speak '" + GetParam().sentence + "'";
    Answer(GetParam().tapped);
    if (GetParam().after > 0.0f) {
        Wait(GetParam().after - 0.1f);
        EXPECT_FALSE(log.Contains(said));
        Wait(0.2f);
    }
    EXPECT_TRUE(log.Contains(said));
    const std::size_t ended = SpeechEnds();
    ASSERT_TRUE(Await([&] { return SpeechEnds() > ended; }));
    Wait(0.45f);
    EXPECT_FALSE(log.Contains(Quiz::QuizGameManager::kDestroyedLog));
    EXPECT_EQ(Manager().round, 0);
    Wait(0.1f);
    EXPECT_TRUE(log.Contains(Quiz::QuizGameManager::kDestroyedLog));
    AwaitQuestion(1);
    EXPECT_EQ(synthesis.Spoken().back().text, "What is this?") << "the next question is asked";
}

INSTANTIATE_TEST_SUITE_P(Taps, QuizSpokenAnswerTest,
                         testing::Values(SpokenAnswer{"Right", 0, "Yes, the answer is cat", 0.0f},
                                         SpokenAnswer{"Wrong", 2, "Nice try, The correct answer is cat", 1.0f},
                                         SpokenAnswer{"RightInChinese", 0, "是的，答案是cat", 0.0f, true},
                                         SpokenAnswer{"WrongInChinese", 1, "不错的尝试, 正确答案是cat", 1.0f, true}),
                         [](const testing::TestParamInfo<SpokenAnswer>& info) { return std::string(info.param.name); });

// Three right of four choice questions and spoken scores of 80 and 60: 75 % and 70 %, the
// sentence with 3 and 4, two spoken questions and the top encouragement. Spoken rounds
// colour their segments right whatever their score.
TEST_F(QuizSpeechTest, ChoicesAndSpokenScoresMakeTheResult) {
    Localization::LocalizationService::Instance()->localizationLibrary.insert_or_assign("quiz_game_result",
                                                                                        "You got [min] of [max] right");
    scores = {80.0, 60.0};
    PlaySet(TextQuestion("cat") + "," + Question("Say cat", "cat.png", 2, "", 0, "cat") + "," +
            PictureQuestion("pets", true, 1) + "," + Question("Say dog", "", 2, "", 0, "dog") + "," +
            PictureQuestion("food", false, 2) + "," + TextQuestion("dog"));
    StartQuiz();
    ASSERT_FALSE(HasFatalFailure());
    AnswerRight();
    SayIt(1);
    ASSERT_FALSE(HasFatalFailure());
    AwaitQuestion(2);
    AnswerRight();
    SayIt(3);
    ASSERT_FALSE(HasFatalFailure());
    AwaitQuestion(4);
    Answer(0);
    AwaitQuestion(5);
    AnswerRight();
    ASSERT_TRUE(Await([] { return Manager().btnBottom->activeSelf(); }));
    const Quiz::QuizGameManager& manager = Manager();
    EXPECT_FLOAT_EQ(manager.correctRate, 75.0f);
    EXPECT_FLOAT_EQ(manager.pronounScore, 140.0f);
    EXPECT_FLOAT_EQ(manager.pronounciationRate, 70.0f);
    EXPECT_EQ(manager.quizScoreMin->text(), "You got 3 of 4 right");
    EXPECT_EQ(manager.pronounWord->text(), "2");
    EXPECT_GT(manager.pronounScoreCount, 70.0f) << "the spoken counter ran past its rate";
    const Quiz::ChoiceScript& colours = *manager.choiceScript.get();
    for (const int spoken : {1, 3}) EXPECT_EQ(Screen().progress->Segment(spoken)->color(), colours.correct_color);
    EXPECT_EQ(Screen().progress->Segment(4)->color(), colours.wrong_color);
    ASSERT_TRUE(Await([] {
        return !Manager().tempEncouragementText.empty() && Manager().displayText == Manager().tempEncouragementText;
    }));
    EXPECT_EQ(manager.encouragementText->text(), "Great Job!\n You\u2019re doing amazing!");
    EXPECT_EQ(manager.emojiImage->sprite(), manager.drLorraImg[2]);
}

// The introduction before the countdown: a recorded clip under the dimming panel for its
// length (before a text to speak), a clip that never comes after its tries (nothing, not
// even the text), or the text spoken.
struct Introduction {
    const char* name;
    std::string intro; // the introduction's file under /media/, or none
    float dimmed;      // seconds the dimming panel is up before the countdown; below 0: never up
    bool spoken;       // the text is spoken before the countdown
    std::size_t tries; // requests of the introduction's file
};

class QuizIntroductionTest : public QuizSpeechTest, public testing::WithParamInterface<Introduction> {};

TEST_P(QuizIntroductionTest, PlaysBeforeTheCountdown) {
    soundSeconds["intro.wav"] = 2.0f;
    const std::string link = GetParam().intro.empty() ? "" : Media(GetParam().intro);
    PlaySet(TextQuestion("cat"), R"(,"tts_message":"Let us play","music_intro_uri":")" + link + "\"");
    StartGame<Quiz::QuizGameManager>();
    ASSERT_FALSE(HasFatalFailure());
    float dimmedAt = -1.0f;
    ASSERT_TRUE(Await(
        [&] {
            if (Manager().alphaIntroPanel->activeSelf() && dimmedAt < 0.0f) dimmedAt = engine::Time::time();
            return Screen().circleDownload[2]->activeSelf();
        },
        5000));
    const float countdownAt = engine::Time::time();
    EXPECT_FALSE(Manager().alphaIntroPanel->activeSelf());
    if (GetParam().dimmed < 0.0f) EXPECT_LT(dimmedAt, 0.0f);
    else EXPECT_NEAR(countdownAt - dimmedAt, GetParam().dimmed, 2.0f * kDefaultDt);
    const auto spoken = synthesis.Spoken();
    EXPECT_EQ(!spoken.empty() && spoken.front().text == "Let us play", GetParam().spoken);
    std::size_t tries = 0;
    for (const auto& request : server.Requests()) tries += !link.empty() && request.path.ends_with(GetParam().intro);
    EXPECT_EQ(tries, GetParam().tries);
}

INSTANTIATE_TEST_SUITE_P(Introductions, QuizIntroductionTest,
                         testing::Values(Introduction{"Recorded", "intro.wav", 2.0f, false, 1},
                                         Introduction{"RecordedMissing", "missing-intro.wav", -1.0f, false, 60},
                                         Introduction{"Spoken", "", -1.0f, true, 0}),
                         [](const testing::TestParamInfo<Introduction>& info) { return std::string(info.param.name); });

} // namespace
