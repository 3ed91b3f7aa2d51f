#include "tests/speechscreens/lab/LabFixture.h"

#include "dictionary/DicScorePercent.h"
#include "seams/school/WexaAnalytics.h"

#include <gtest/gtest.h>

namespace {

using lab_testing::Assessed;
using lab_testing::LabFixture;
using SpeechLabAddOn::SpeechWordResult;
using VerificationResponse = SpeechLabAddOn::SpLGame::VerificationResponse;

class LabResultTest : public LabFixture {
protected:
    // The lab open on one word whose result popup is not up yet, recording for `seconds`.
    void OpenOnOneWord(const std::string& seconds = "1") {
        tagWords["easy"] =
            "[" + Word("cat", {{"c", "k"}, {"a", "ae,aa"}, {"t", "t"}}, R"(,"mic_duration":")" + seconds + "\"") + "]";
        OpenAndAwaitMic();
    }
    // The texts of the rows on the popup, in order.
    static std::vector<std::string> Rows() {
        std::vector<std::string> texts;
        for (const auto& row : Result().activeObjects)
            if (row) texts.push_back(row->GetComponent<SpeechLabAddOn::SpLResultItem>()->wordText->text());
        return texts;
    }
    // The praise clip the popup plays for a score shown.
    std::string PraiseOf(float score) {
        StartedSounds();
        Result().Setup(SpeechWordResult("cat", score));
        EXPECT_TRUE(AwaitPopup());
        std::vector<std::string> started = StartedSounds();
        const auto praise = std::find_if(started.begin(), started.end(),
                                         [](const std::string& name) { return name.starts_with("praise_"); });
        EXPECT_NE(std::find(started.begin(), started.end(), "result_star"), started.end());
        return praise == started.end() ? "" : *praise;
    }
};

// Each phonic scores the truncated mean of the assessed phonemes its labels match: 80.6
// and 61.2 give 70, one of 59.9 gives 59, none 0. An answer without words scores 0.
TEST_F(LabResultTest, APhonicScoresTheTruncatedMeanOfItsMatchingPhonemes) {
    OpenOnOneWord();
    struct Case {
        std::vector<lab_testing::Phone> phones;
        std::vector<int> scores; // of c, a, t
    };
    const Case cases[] = {
        {{{"k", 80.6}, {"ae", 59.9}, {"k", 61.2}}, {70, 59, 0}},
        {{{"aa", 30.0}, {"ae", 41.9}, {"t", 100.0}}, {0, 35, 100}},
        {{}, {0, 0, 0}},
    };
    for (const Case& c : cases) {
        VerificationResponse response;
        TarnDevelopment::Plugins::AZSpeechRecognition::WordResult word;
        word.hypothesis_score = 77;
        TarnDevelopment::Plugins::AZSpeechRecognition::WordBreakDown breakdown;
        breakdown.phone_breakdown.emplace();
        for (const auto& phone : c.phones) breakdown.phone_breakdown->push_back({phone.label, phone.score});
        word.word_breakdown = {breakdown, {}};
        response.results = {word};
        const SpeechWordResult result = Round().VerificationResult(response);
        EXPECT_EQ(result.word, "cat");
        EXPECT_EQ(result.score, 77.0f);
        ASSERT_EQ(result.phoneData.size(), 3u);
        for (std::size_t i = 0; i < 3; ++i) EXPECT_EQ(result.phoneData[i].quality_score, c.scores[i]) << i;
    }
    EXPECT_TRUE(Round().VerificationResult(VerificationResponse{}).phoneData.empty());
    EXPECT_EQ(Round().VerificationResult(VerificationResponse{}).score, 0.0f);
}

// A failed request, a time-out and an answer without any word score 0 with no phonics, and
// only a real answer is sent to the school edition's analytics, as the lab's.
TEST_F(LabResultTest, AFailedTryScoresNothingAndOnlyARealAnswerIsTracked) {
    std::vector<std::string> tracked;
    WEXA::WexaAnalytics::TrackWord = [&tracked](const std::string& activity, bool tryAgain,
                                                const VerificationResponse& res, const std::string& soundId) {
        tracked.push_back(activity + (tryAgain ? " again " : " ") + std::to_string(res.results.size()) + soundId);
    };
    OpenOnOneWord();
    const std::string noWords = R"({"RecognitionStatus":"Success","DisplayText":"","NBest":[]})";
    for (const std::string& answer : {std::string(lab_testing::kBroken), noWords}) {
        answers.push_back(answer);
        ASSERT_TRUE(AwaitResult(1)) << answer;
        EXPECT_EQ(Lab().speechWordResults[0].word, "cat");
        EXPECT_EQ(Lab().speechWordResults[0].score, 0.0f);
        EXPECT_TRUE(Lab().speechWordResults[0].phoneData.empty());
        Lab().speechWordResults.clear();
        Round().SetupPhonics(Lab().phonicList[0]);
        ASSERT_TRUE(AwaitMic());
    }
    Round().OnMicError("Timeout_Error");
    ASSERT_TRUE(AwaitResult(1));
    EXPECT_EQ(Lab().speechWordResults[0].score, 0.0f);
    EXPECT_TRUE(tracked.empty());
    Lab().speechWordResults.clear();
    ASSERT_TRUE(Await([] { return !MicUp(); }));
    Round().SetupPhonics(Lab().phonicList[0]);
    ASSERT_TRUE(AwaitMic());
    answers.push_back(Assessed("cat", 64));
    ASSERT_TRUE(AwaitResult(1));
    EXPECT_EQ(tracked, (std::vector<std::string>{"playroom_speech_lab 1"}));
    WEXA::WexaAnalytics::TrackWord = nullptr;
}

// The word's result from a real answer: its phonic rows count up at 80 points a second to
// their scores in their score's colour (70 and 59 orange, 10 red), and the gauge fills to
// the score; 83.7 is perfect.
TEST_F(LabResultTest, AWordResultCountsItsPhonicRowsUpInTheirColours) {
    OpenOnOneWord();
    StartedSounds();
    answers.push_back(Assessed("cat", 83.7, {{"k", 80.6}, {"ae", 59.9}, {"k", 61.2}, {"t", 10.0}}));
    ASSERT_TRUE(AwaitResult(1));
    EXPECT_EQ(Lab().speechWordResults[0].score, 83.7f);
    EXPECT_FLOAT_EQ(Result().scorePercent->Target(), 0.837f);
    std::vector<std::string> started = StartedSounds();
    EXPECT_NE(std::find(started.begin(), started.end(), "praise_perfect"), started.end());
    // The first row, 70 points at 80 a second: under way after 0.5 s, there after 0.9 s.
    ASSERT_TRUE(Await([] { return !Result().activeObjects.empty(); }));
    auto* c = Result().activeObjects[0]->GetComponent<SpeechLabAddOn::SpLResultItem>();
    EXPECT_EQ(c->wordText->text(), "c");
    EXPECT_EQ(c->scoreTarget, 70.0f);
    Wait(0.5f);
    EXPECT_TRUE(c->isTween);
    EXPECT_LT(c->slider->value(), 0.7f);
    Wait(0.5f);
    EXPECT_FALSE(c->isTween);
    EXPECT_FLOAT_EQ(c->slider->value(), 0.7f);
    EXPECT_EQ(c->scoreText->text(), "70%");
    ASSERT_EQ(Result().activeObjects.size(), 3u);
    auto* t = Result().activeObjects[2]->GetComponent<SpeechLabAddOn::SpLResultItem>();
    const engine::Color orange = ColorExtensions::HexToColor("#f59f00");
    EXPECT_EQ(c->wordText->color(), orange);
    EXPECT_EQ(Result().activeObjects[1]->GetComponent<SpeechLabAddOn::SpLResultItem>()->scoreText->color(), orange)
        << "59";
    EXPECT_EQ(t->wordText->color(), ColorExtensions::HexToColor("#FA5252"));
    EXPECT_EQ(t->scoreText->text(), "10%");
}

// The praise follows the score, truncated: above 80 perfect, above 50 good, above 20 normal,
// else try again; 80, 50 (50.9) and 20 themselves fall to the lower clip.
TEST_F(LabResultTest, ThePraiseFallsBelowEachThreshold) {
    OpenOnOneWord("30");
    Result().gameObject()->SetActive(true);
    const std::pair<float, std::string> cases[] = {
        {83.7f, "praise_perfect"}, {80.0f, "praise_good"}, {51.0f, "praise_good"},
        {50.9f, "praise_normal"},  {20.0f, "praise_try"},  {0.0f, "praise_try"},
    };
    for (const auto& [score, praise] : cases) EXPECT_EQ(PraiseOf(score), praise) << score;
}

// The summary of 90, 60 and 0 shows 50 and plays normal: the heading "learn_words", the
// new words, then "repeat_words" before the first quiz word. A second result removes every
// row of the first, headings included.
TEST_F(LabResultTest, TheSummaryHeadsTheRepeatedWordsAndANewResultClearsIt) {
    const std::string slow = R"(,"mic_duration":"30")";
    tagWords["easy"] = "[" + Word("cat", {}, slow) + "," + Word("dog", {}, slow) + "," + Word("bird", {}, slow) + "]";
    OpenAndAwaitMic();
    // The set as a mixed one is played: two new words, then a quiz word.
    auto& list = Lab().phonicList;
    ASSERT_EQ(list.size(), 3u);
    list[0].quizMode = false;
    list[1].quizMode = false;
    list[2].quizMode = true;
    StartedSounds();
    Result().Setup(std::vector<SpeechWordResult>{{"cat", 90.0f}, {"dog", 60.0f}, {"cat", 0.0f}});
    ASSERT_TRUE(AwaitPopup());
    std::vector<std::string> started = StartedSounds();
    EXPECT_NE(std::find(started.begin(), started.end(), "praise_normal"), started.end());
    EXPECT_FLOAT_EQ(Result().scorePercent->Target(), 0.5f);
    ASSERT_TRUE(Await([] { return Result().activeObjects.size() == 5; }));
    EXPECT_EQ(Rows(), (std::vector<std::string>{"learn_words", "cat", "dog", "repeat_words", "cat"}));
    EXPECT_FALSE(Result().continueBtn->gameObject()->activeSelf());
    EXPECT_TRUE(Result().doneBtn->gameObject()->activeSelf());
    EXPECT_FALSE(Result().wordText->gameObject()->activeSelf());

    Result().Setup(SpeechWordResult("cat", 40.0f));
    Step(2);
    EXPECT_TRUE(Result().activeObjects.empty());
    ASSERT_TRUE(AwaitPopup());
    Wait(0.3f);
    EXPECT_EQ(Rows(), (std::vector<std::string>{}));
    EXPECT_EQ(engine::Object::FindObjectsOfType<SpeechLabAddOn::SpLResultItem>().size(), 0u);
}

// A word result continues by itself after its count-down, or at once with the button,
// but once: pressing during the count-down and its end do not both advance.
TEST_F(LabResultTest, AWordResultContinuesOnce) {
    tagWords["easy"] = "[" + Word("cat") + "," + Word("dog") + "," + Word("bird") + "]";
    OpenAndAwaitMic();
    answers.push_back(Assessed("cat", 60));
    ASSERT_TRUE(AwaitResult(1));
    EXPECT_EQ(Result().countTimeText->text().empty(), false);
    Wait(4.0f);
    EXPECT_EQ(Lab().currentIndex, 0) << "still counting down";
    Tap(*Result().continueBtn->gameObject());
    Wait(3.0f);
    EXPECT_EQ(Lab().currentIndex, 1);
    // The next word's count-down runs out by itself.
    answers.push_back(Assessed("dog", 60));
    ASSERT_TRUE(AwaitResult(2));
    Wait(4.0f);
    EXPECT_EQ(Lab().currentIndex, 1);
    Wait(2.0f);
    EXPECT_EQ(Lab().currentIndex, 2);
    Wait(3.0f);
    EXPECT_EQ(Lab().currentIndex, 2);
}

// A word records for its mic_duration, 5 s when that is empty or not a number.
TEST(LabRecordingTest, TheRecordingLastsTheWordsMicDuration) {
    EXPECT_FLOAT_EQ(SpeechLabAddOn::SpLGame::MicSeconds("3.5"), 3.5f);
    EXPECT_FLOAT_EQ(SpeechLabAddOn::SpLGame::MicSeconds(""), 5.0f);
    EXPECT_FLOAT_EQ(SpeechLabAddOn::SpLGame::MicSeconds("soon"), 5.0f);
}

} // namespace
