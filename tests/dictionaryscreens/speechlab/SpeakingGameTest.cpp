#include "tests/dictionaryscreens/speechlab/SpeakingFixture.h"

#include "dictionaryscreens/speechlab/DicPopupChat.h"

#include "backend/scenes/LoadingPanel.h"
#include "speechscreens/lab/SpeechLebResultPanel.h"

#include "engine/core/SceneManager.h"

#include <gtest/gtest.h>

namespace speaking_testing {
namespace {

DicPhonicsData Cat() {
    DicPhonicsData word;
    word.word = "cat";
    for (const auto& [phone, match] :
         std::vector<std::pair<std::string, std::string>>{{"c", "k"}, {"a", "a,,ae"}, {"t", "t"}}) {
        DicPhoniceWordData part;
        part.phone = phone;
        part.match_character_string = match;
        word.phonicSound.push_back(part);
    }
    return word;
}

// The word score is the mean of the candidates' integer accuracies; the last candidate's
// parts stay. A group counts each phoneme its first contained label matches and averages by
// integer division; a group nothing matched scores 0.
TEST(SpeakingScore, CandidatesAndGroups) {
    const auto two = DicVovodeGame::Score("cat", Cat(), Assessed({80.6, 61.2}));
    EXPECT_EQ(two.resultScore, 70);
    EXPECT_EQ(two.PronScore, 61.0);
    EXPECT_EQ(two.wordCh, "cat");

    const auto groups =
        DicVovodeGame::Score("cat", Cat(), Assessed({90}, {{"k", 90}, {"k", 60}, {"k", 31}, {"ae", 80}}));
    ASSERT_EQ(groups.phoneData.size(), 3u);
    EXPECT_EQ(groups.phoneData[0].quality_score, 60);
    EXPECT_EQ(groups.phoneData[0].slotCount, 3);
    EXPECT_EQ(groups.phoneData[1].phoneMatch, (std::vector<std::string>{"a", "ae"}));
    EXPECT_EQ(groups.phoneData[1].quality_score, 80);
    EXPECT_EQ(groups.phoneData[1].slotCount, 1);
    EXPECT_EQ(groups.phoneData[2].quality_score, 0);
    EXPECT_EQ(groups.phoneData[2].slotCount, 0);

    EXPECT_EQ(DicVovodeGame::Score("cat", Cat(), Assessed({})).resultScore, 0);
}

// The guide's face follows the score's band.
TEST(SpeakingScore, FacesByScore) {
    using FaceAnimation::FaceStateKey;
    const std::vector<std::pair<int, FaceStateKey>> faces{{81, FaceStateKey::Excellent}, {80, FaceStateKey::Great},
                                                          {51, FaceStateKey::Great},     {50, FaceStateKey::Good},
                                                          {21, FaceStateKey::Good},      {20, FaceStateKey::TryAgain}};
    for (const auto& [percent, face] : faces) EXPECT_EQ(DicSpeaking::DicPopupChat::FaceOf(percent), face) << percent;
}

TEST(SpeakingScore, ShownWordAndRecordingTime) {
    EXPECT_EQ(DicVovodeGame::DisplayWord("ice_cream"), "ice cream");
    EXPECT_EQ(DicVovodeGame::DisplayWord(" ice  cream_"), "ice cream");
    const std::vector<std::pair<std::string, float>> times{{"8", 8.0f}, {"x", 5.0f}, {"0.5", 1.0f}, {"", 5.0f}};
    for (const auto& [text, seconds] : times) EXPECT_EQ(DicVovodeGame::MicDuration(text, 5.0f), seconds) << text;
}

class SpeakingGameTest : public SpeakingFixture {};

// From the tab bar the picker's tag mode shows the tags that are not hidden; a card starts its list with
// its own count. Three words play three turns with the bar at 1, 2 and 3; left alone after a
// result, the next word comes about 5 s after the next button is in, and the last turn ends the
// list with the result popup over the three records.
TEST_F(SpeakingGameTest, ATagCardPlaysItsListTurnByTurn) {
    tags = R"([{"tag_name":"animals","play_count":3,"display_name":"Animals"},)"
           R"({"tag_name":"secret","is_hide":true}])";
    tagWords["animals"] = "[" + Word("cat", {{"c", "k"}, {"a", "ae"}, {"t", "t"}}) + "," + Word("ice_cream") + "," +
                          Word("dog", {}, R"(,"mic_duration":"8")") + "]";
    OpenFromTabBar();
    Tap(*engine::GameObject::Find("ModeButton"));
    ASSERT_TRUE(Await([] { return Game().dictTagPopup->Tags().size() == 2u; }));
    engine::GameObject* card = engine::GameObject::Find("Tag animals");
    ASSERT_TRUE(card);
    Tap(*card);
    ASSERT_TRUE(AwaitPlay());
    const auto asked = RequestsOf("/api/dicphonic/tags");
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].Query("amount"), "3");
    EXPECT_EQ(Game().progressBar->Current(), 1);
    EXPECT_EQ(Game().currentWord, "cat");

    std::vector<int> bars;
    std::vector<std::string> shown;
    for (int turn = 0; turn < 3; ++turn) {
        shown.push_back(Game().currentWord);
        bars.push_back(Game().progressBar->Current());
        ASSERT_TRUE(Speak(Assessed({90}, {{"k", 90}}))) << turn;
        ASSERT_TRUE(AwaitCountdown()) << turn;
        if (turn == 2) break;
        Wait(4.8f);
        EXPECT_EQ(Game().roundCurrent, turn);
        ASSERT_TRUE(Await([turn] { return Game().roundCurrent == turn + 1; }, 30));
        ASSERT_TRUE(AwaitPlay());
    }
    EXPECT_EQ(bars, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(shown, (std::vector<std::string>{"cat", "ice cream", "dog"}));
    EXPECT_EQ(Game().sttButton->Delay(), 8.0f);
    Game().NextRound(false, false);
    ASSERT_TRUE(Await([] { return Game().stageGame == Stage::EndGame; }, 200));
    EXPECT_EQ(Game().wordDict.size(), 3u);
    EXPECT_TRUE(Game().resultPanel->gameObject()->activeSelf());
}

// An empty tag asks for "easy"; a replay keeps the turn and counts the retry, the next word
// resets it; the back button during a list returns to the picker, and on the picker leaves.
TEST_F(SpeakingGameTest, ReplaysAndTheBackButton) {
    tagWords["easy"] = "[" + Word("cat") + "," + Word("dog") + "]";
    OpenFromTabBar();
    StartTag("");
    EXPECT_EQ(RequestsOf("/api/dicphonic/tags").back().Query("tags"), "easy");
    EXPECT_EQ(DicVovodeGame::TagName, "easy");

    ASSERT_TRUE(Speak(Assessed({60})));
    EXPECT_EQ(Game().dicPopupChat->animator->state, FaceAnimation::FaceStateKey::Great);
    ASSERT_TRUE(AwaitCountdown());
    Game().ReplyCurrentRound();
    ASSERT_TRUE(AwaitPlay());
    EXPECT_EQ(Game().retryCount, 1);
    EXPECT_EQ(Game().roundCurrent, 0);
    EXPECT_EQ(Game().progressBar->Current(), 1);
    ASSERT_TRUE(Speak(Assessed({80})));
    EXPECT_EQ(Game().wordDict.at("cat").resultScore, 80);
    ASSERT_TRUE(AwaitCountdown());
    Game().NextRound(false, false);
    ASSERT_TRUE(AwaitPlay());
    EXPECT_EQ(Game().retryCount, 0);
    EXPECT_EQ(Game().roundCurrent, 1);

    Game().OnClickBackButton();
    EXPECT_EQ(Game().stageGame, Stage::Main);
    EXPECT_TRUE(Game().dicSpkPhonicList.empty());
    Game().OnClickBackButton();
    ASSERT_TRUE(Await([] { return ActiveScene() == "newLearningPath"; }));
    EXPECT_TRUE(DicVovodeGame::TagName.empty());
}

// A list that comes back empty ends in the dialog, with the overlay gone; its OK returns to the picker.
TEST_F(SpeakingGameTest, AnEmptyListShowsTheDialog) {
    OpenFromTabBar();
    Game().InitVovodeByTag("none", -1);
    ASSERT_TRUE(Await([] { return DialogUp(); }));
    EXPECT_EQ(DialogText(), "Cannot find tag data 'none'.\n> Fix on Web Tools");
    EXPECT_FALSE(LoadingPanel::Instance() && LoadingPanel::Instance()->target &&
                 LoadingPanel::Instance()->target->activeSelf());
}

} // namespace
} // namespace speaking_testing
