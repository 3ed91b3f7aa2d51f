/*
 * Plays short free-play races and checks what the player sees: the progress bar with its nodes and
 * clock, then the result panel with time, rank, coin and rankings. Time comes from the engine's
 * clock, which the fixture pins to a fixed start and moves with At, so the shown times are exact.
 * StartRace must run first, as it supplies the questions, opens the scene and waits for the race
 * to begin.
 */
#include "tests/games/quiz/word_walk/WordWalkFixture.h"

#include "games/quiz/word_walk/Node.h"
#include "games/quiz/word_walk/ProgressBar.h"
#include "games/quiz/word_walk/RankingItem.h"
#include "games/quiz/word_walk/ResultPanel.h"
#include "games/quiz/word_walk/SliderStep.h"

#include "engine/core/Object.h"
#include "engine/json/JsonUtility.h"
#include "engine/text/Clock.h"

#include <gtest/gtest.h>

namespace word_walk_testing {
namespace {

using WordWalk::WordWalkManager;

class WordWalkScreens : public WordWalkFixture {
protected:
    // Both lookups include inactive objects: the result panel is hidden during the race and the
    // bar after it.
    static WordWalk::ProgressBar& Bar() { return *engine::Object::FindObjectOfType<WordWalk::ProgressBar>(true); }
    static WordWalk::ResultPanel& Result() { return *engine::Object::FindObjectOfType<WordWalk::ResultPanel>(true); }
    static std::string Text(const engine::Ref<engine::Text>& text) { return text->text(); }

    // Free play of `count` questions started at a fixed instant of the clock.
    void StartRace(int count) {
        // The questions must be in place before free play opens and loads them.
        games["colours"] = TapQuestions(count);
        OpenFreePlay();
        // A failed ASSERT inside OpenFreePlay leaves just that function, so without this check the
        // code would go on to use a scene that is not there.
        if (HasFatalFailure()) return;
        Tap(*Manager().setupRoom->quickPlayBtn->gameObject());
        // Pinned before the race begins, so that the race's start time equals `start` and At(65)
        // means 65 seconds played.
        engine::Clock::Set(start, {});
        AwaitRace();
        Step(); // the bar, shown at the start, starts
    }
    // Sets the time counted from `start` instead of adding to it, so a test may also go back, as
    // with At(0).
    void At(std::int64_t seconds) {
        engine::Clock::Set(
            engine::DateTime(start.Ticks() + seconds * WordWalkManager::kTicksPerSecond, engine::DateTimeKind::Utc),
            {});
    }
    // The clock is global, and a pinned time would carry over into later tests.
    void TearDown() override {
        engine::Clock::Reset();
        WordWalkFixture::TearDown();
    }

    const engine::DateTime start{engine::DateTime::UnixEpochTicks + 5'000 * WordWalkManager::kTicksPerSecond,
                                 engine::DateTimeKind::Utc};
};

TEST_F(WordWalkScreens, ABarOfTenQuestionsHasElevenNodesAndShowsTheStagesReached) {
    StartRace(10);
    const auto& nodes = Bar().sliderStep->nodes;
    // One node for the start and one for each question.
    ASSERT_EQ(nodes.size(), 11u);
    for (int i = 0; i < 3; ++i) AnswerRight();
    EXPECT_EQ(Text(Bar().scoreText), "30");
    const auto reached = Bar().sliderStep->spriteStage[0];
    // Three right answers light nodes 0 to 3, because the start node counts as reached.
    for (std::size_t d = 0; d < nodes.size(); ++d) EXPECT_EQ(nodes[d]->m_Img->sprite() == reached, d <= 3) << d;
    // Me at stage 3: the badge of node 3 shows 1, node 0's none.
    EXPECT_TRUE(nodes[3]->symbol->activeSelf());
    EXPECT_EQ(nodes[3]->amountText->text(), "1");
    EXPECT_FALSE(nodes[0]->symbol->activeSelf());
    // The first and last nodes at the row's ends.
    EXPECT_FLOAT_EQ(nodes[0]->rectTransform->anchoredPosition().x, 0.0f);
    EXPECT_FLOAT_EQ(nodes[10]->rectTransform->anchoredPosition().x, 700.0f - 40.0f);
}

TEST_F(WordWalkScreens, ClockCountsUpUntimedAndDownWithALimit) {
    StartRace(2);
    At(0);
    Step();
    EXPECT_EQ(Text(Bar().timeText), "00:00");
    At(65);
    Step();
    EXPECT_EQ(Text(Bar().timeText), "01:05");
    // A three-minute limit shows what is left.
    Bar().maxTime = 180.0f;
    At(0);
    Step();
    EXPECT_EQ(Text(Bar().timeText), "03:00");
    At(1);
    Step();
    EXPECT_EQ(Text(Bar().timeText), "02:59");
}

TEST_F(WordWalkScreens, AWonRaceShowsItsTimeRankCoinAndRankings) {
    StartRace(2);
    AnswerRight();
    At(125);
    AnswerRight();
    // Both questions are answered, so asking for another one ends the race and brings up the
    // result panel.
    Manager().RequestQuestion({});
    WordWalk::ResultPanel& panel = Result();
    ASSERT_TRUE(panel.gameObject()->activeSelf());
    EXPECT_FALSE(Bar().gameObject()->activeSelf());
    EXPECT_EQ(Text(panel.timeText), "02:05");
    EXPECT_EQ(Text(panel.scoreText), "20");
    EXPECT_EQ(Text(panel.rankText), "1st");
    EXPECT_EQ(Text(panel.coinText), "+1");
    EXPECT_TRUE(panel.winFlagTrf->gameObject()->activeSelf());
    EXPECT_FALSE(panel.loseFlagTrf->gameObject()->activeSelf());
    EXPECT_TRUE(panel.rayPaticle->activeSelf());
    EXPECT_FALSE(panel.questionText->gameObject()->activeSelf()); // untimed
    EXPECT_EQ(Text(panel.rankingText), "1/1");
    EXPECT_TRUE(panel.bastScore[0]->gameObject()->activeSelf());
    // There is one player, so the second row of both rankings stays hidden.
    EXPECT_FALSE(panel.bastScore[1]->gameObject()->activeSelf());
    EXPECT_FALSE(panel.bastTime[1]->gameObject()->activeSelf());
    EXPECT_EQ(panel.bastTime[0]->score->text(), "02:05");
    // The coin grows by a tenth a second later, and is back at its size another second on.
    Wait(1.5f);
    EXPECT_NEAR(panel.coinText->transform()->localScale().x, 1.1f, 0.01f);
    Wait(0.6f);
    EXPECT_FLOAT_EQ(panel.coinText->transform()->localScale().x, 1.0f);

    // Play again reloads the race without the picker.
    Tap(*panel.resetBtn->gameObject());
    // The flag is static and so outlives the reloaded scene's objects.
    EXPECT_TRUE(WordWalkManager::tryAgain);
}

TEST_F(WordWalkScreens, ALongRaceShowsItsRealTimeAndAPlayerWithoutOneWaits) {
    StartRace(1);
    WordWalk::PlayerInfo other;
    other.username = "Sam";
    other.score = 50;
    // Sam has 50 points but no time: he leads by score, yet counts as waiting in the time ranking.
    Manager().OnReceiveData(WordWalk::ComposeMessage(WordWalk::ReceiveType::info, engine::JsonUtility::ToJson(other)));
    // 430 s are 4'300'000'000 ticks, just more than 32 bits hold, so a narrowed value would not
    // show 07:10.
    At(430);
    AnswerRight();
    Manager().RequestQuestion({});
    WordWalk::ResultPanel& panel = Result();
    EXPECT_EQ(Text(panel.timeText), "07:10");
    EXPECT_EQ(Text(panel.rankText), "2nd");
    EXPECT_EQ(Text(panel.rankingText), "2/2");
    EXPECT_EQ(panel.bastTime[0]->score->text(), "07:10");
    EXPECT_EQ(panel.bastTime[1]->username->text(), "Waiting");
}

TEST_F(WordWalkScreens, ARaceOutOfTimeShowsTheLoseFlagAndNoCoin) {
    StartRace(2);
    // Setting a limit makes the race count as timed, which is why the panel shows the answered
    // questions, 0/2. The time-out is then called directly, without moving the clock.
    Manager().setting.game_time = 1;
    Manager().OnTimeOut();
    WordWalk::ResultPanel& panel = Result();
    EXPECT_TRUE(panel.loseFlagTrf->gameObject()->activeSelf());
    EXPECT_FALSE(panel.winFlagTrf->gameObject()->activeSelf());
    EXPECT_EQ(Text(panel.coinText), "0");
    EXPECT_TRUE(panel.questionText->gameObject()->activeSelf());
    EXPECT_EQ(Text(panel.questionText), "0/2");
}

} // namespace
} // namespace word_walk_testing
