#include "tests/games/quiz/quiz_to_goal/QuizToGoalFixture.h"

#include "backend/storage/PlayerDataManager.h"
#include "learning/ActivityDataCenter.h"
#include "foundation/ui/CZParallax.h"
#include "learning/slots/NewSlotRewardToBag.h"

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/core/Transform.h"
#include "engine/media/components/Animator.h"

#include <gtest/gtest.h>

#include <string>

namespace qtg_testing {
namespace {

class QuizToGoalFinishTest : public QuizToGoalFixture {
protected:
    // A one-question race answered right, up to the step-back after its question.
    void RaceToTheStepBack() {
        Race(OneRight());
        StartAndAwaitQuestion();
        if (HasFatalFailure()) return;
        TapCard(0);
        ASSERT_TRUE(Await([] { return Manager().finishedQuestionsStage; }, 2000));
    }

    static bool PlayerIn(const char* state) {
        auto* anim = Manager().cloneCharacter->GetComponent<engine::Animator>();
        return anim->GetCurrentAnimatorStateInfo(0).IsName(state);
    }
};

// The scores at the final dash: a player level with both rivals wins (no end point moves, the
// winning pose); a player behind both loses (rival 1 goes 4 and rival 2 3 units further).
struct DashRow {
    const char* name;
    int player, rival1, rival2;
    float rival1Ahead, rival2Ahead;
    const char* pose;
};

class QuizToGoalDashTest : public QuizToGoalFinishTest, public testing::WithParamInterface<DashRow> {};

TEST_P(QuizToGoalDashTest, ScoresDecideTheEndPointsAndThePose) {
    const DashRow& row = GetParam();
    RaceToTheStepBack();
    QTGGameManager& manager = Manager();
    const float rival1End = manager.toplaneEndpoint.x;
    const float rival2End = manager.botlaneEndpoint.x;
    manager.scorePlayer = row.player;
    manager.scoreRival1 = row.rival1;
    manager.scoreRival2 = row.rival2;
    ASSERT_TRUE(Await([] { return Manager().finalStage; }, 3000));
    EXPECT_FLOAT_EQ(manager.toplaneEndpoint.x - rival1End, row.rival1Ahead);
    EXPECT_FLOAT_EQ(manager.botlaneEndpoint.x - rival2End, row.rival2Ahead);
    ASSERT_TRUE(
        Await([] { return Manager().Arrived(Manager().cloneCharacter.get(), Manager().playerEndpoint); }, 5000));
    Step(2);
    EXPECT_TRUE(PlayerIn(row.pose)) << row.pose;
}

INSTANTIATE_TEST_SUITE_P(Scores, QuizToGoalDashTest,
                         testing::Values(DashRow{"TiesWin", 1, 1, 1, 0.0f, 0.0f, "Bye"},
                                         DashRow{"BehindBothLoses", 0, 1, 1, 4.0f, 3.0f, "Sad"},
                                         DashRow{"BehindRivalTwoLoses", 1, 1, 2, 0.0f, 3.0f, "Sad"}),
                         [](const testing::TestParamInfo<DashRow>& info) { return std::string(info.param.name); });

// Only the player's or rival 1's arrival stops the world's scroll: rival 2 at its end point
// first leaves the dash running at one and a half times the speed.
TEST_F(QuizToGoalFinishTest, RivalTwoArrivingFirstDoesNotStopTheDash) {
    RaceToTheStepBack();
    QTGGameManager& manager = Manager();
    ASSERT_TRUE(Await([] { return Manager().finalStage; }, 3000));
    manager.cloneRival_2->transform()->position(manager.botlaneEndpoint);
    Step(3);
    EXPECT_FALSE(manager.playerfinish);
    EXPECT_FLOAT_EQ(CZParallax::GlobalSpeed, 1.5f);
    manager.cloneRival_1->transform()->position(manager.toplaneEndpoint);
    Step(2);
    EXPECT_TRUE(manager.playerfinish);
    EXPECT_FLOAT_EQ(CZParallax::GlobalSpeed, 0.0f);
}

// A playground race plays a set of a drawn "WWA" category and ends in the percent reward slot,
// which counts to the rate and then offers the replay and the menu; no next activity follows.
TEST_F(QuizToGoalFinishTest, APlaygroundRaceEndsInThePercentRewardSlot) {
    routes["GET /api/game/category"] = [](const testing_support::RecordedRequest& request) {
        EXPECT_EQ(request.Query("game_type"), "WWA");
        return testing_support::Reply(200, R"([{"category_id":"c1","category":"Colours"}])");
    };
    Race(OneRight() + "," + OneRight());
    sets["c1"] = sets["g1"];
    sets.erase("g1");
    // The playground's activity: one race game of the playground's lessons.
    auto init = ActivityDataManager::Instance()->Init(false, false);
    ASSERT_TRUE(Await([&] { return init.IsCompleted(); }));
    PlayerDataManager::Instance()->unitInfoType = ActivityDataManager::UnitInfoType::PLAYGROUND;
    GameData game;
    game.game_type = "WWA";
    ActivityInfo activity;
    activity._id = "pa";
    activity.game_data = {game};
    UnitInfo stories;
    stories.lessons.resize(1);
    stories.lessons[0].activities = {activity};
    ActivityDataCenter::Instance()->GetStoryData() = {stories};
    ActivityDataManager::Instance()->SetActiveIndexPlayground(0, 0);
    ActivityManager::Instance()->StartActivity(false);
    ASSERT_TRUE(Await([] { return engine::Object::FindObjectOfType<QTGGameManager>() != nullptr; }));
    engine::Object::FindObjectOfType<ActivityManager>()->ProcessActivity(false);
    ASSERT_TRUE(Await([] { return Manager().selectCharacterPopUp->activeInHierarchy(); }));
    EXPECT_TRUE(Manager().playOnPlayground);
    Tap(*Manager().playBtn->gameObject());
    AwaitQuestion(0);
    TapCard(0);
    AwaitQuestion(1);
    TapCard(2);
    ASSERT_TRUE(Await([] { return Manager().rePlayGame->gameObject()->activeSelf(); }, 30000));
    EXPECT_TRUE(Manager().toMenuBtn->gameObject()->activeSelf());
    auto* slot = engine::Object::FindObjectOfType<NewSlotRewardToBag>();
    ASSERT_NE(slot, nullptr);
    EXPECT_EQ(slot->_results->text(), "50");
    EXPECT_EQ(ended, 0);
}

} // namespace
} // namespace qtg_testing
