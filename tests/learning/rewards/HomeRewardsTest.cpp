/*
 * Plays through the end of a home cell: the coins, the jewel credit, the saved list of played
 * cells and the choice of the next cell. The group has three quiz cells, and a tracking hook
 * records the title of each cell that starts, which tells the tests where the flow went. Home
 * mode, the active cell and the played list are shared state, so EnterHomeMode and the played list
 * come before the action under test.
 */
#include "learning/rewards/HomeButton.h"
#include "tests/learning/HomeFixture.h"
#include "tests/learning/rewards/RewardsFixture.h"

#include "backend/storage/PlayerDataManager.h"
#include "foundation/ui/UiBuild.h"
#include "seams/school/WexaAnalytics.h"

#include "engine/core/SceneManager.h"
#include "engine/json/JsonValue.h"

#include <gtest/gtest.h>

namespace {

using learning_testing::Cell;

class HomeRewardsTest : public rewards_testing::RewardsFixture<learning_testing::HomeFixture> {
protected:
    HomeRewardsTest() {
        // Quiz cells titled by their ids; a started cell reports its title.
        std::vector<std::string> cells;
        // The title equals the id, so the entries of `started` can be read directly as cell ids.
        for (const char* id : {"c0", "c1", "c2"})
            cells.push_back(Cell(id, R"("type":0,"title":")" + std::string(id) +
                                         R"(","data":{"game_data":{"game_type":"QUIZ"}})"));
        Topic("Animals", {{"g0", cells}});
        engine::SceneManager::RegisterScene("QuizGame", [](engine::Scene) {});
        // Replaces the tracking call by a recorder; a cell counts as started when this is reached.
        WEXA::WexaAnalytics::TrackStartActivity = [this](const std::string& scene, const std::string& title) {
            EXPECT_EQ(scene, "quizgame");
            started.push_back(title);
        };
    }

    // Home mode on cell `active` of the loaded group.
    void EnterHomeMode(std::int32_t active) {
        // The group has to be loaded before an index can select one of its cells. A failed ASSERT
        // leaves this helper but not the calling test.
        ASSERT_TRUE(Load());
        Home().IsActive(true);
        Home().ActiveCellIndex(active);
        ASSERT_TRUE(Home().IsRedirect());
    }

    // Returns the played list of each save in the order received, written as compact JSON, so that
    // it compares directly with text such as ["c0"].
    std::vector<std::string> PlayedSaves() const {
        std::vector<std::string> saves;
        for (const auto& request : On("/api/childgamedata"))
            saves.push_back(engine::JsonUtility::Parse(request.body)->at("played_home_cell_datas").dump());
        return saves;
    }

    std::vector<std::string> started;
};

TEST_F(HomeRewardsTest, AHomeCellGameEndsInJewelsThenTheNextCell) {
    EnterHomeMode(0);
    ActivityManager::Instance()->NextActivity(false);
    EXPECT_EQ(Home().LastCellIdPlayed(), std::optional<std::string>("c0"));
    CollectCoins();
    EXPECT_EQ(ActivityManager::game_count, 1);
    // The credit and the save are separate requests that may arrive in either order, so the wait
    // covers both.
    ASSERT_TRUE(RunUntil([&] { return !Credits().empty() && !PlayedSaves().empty(); }));
    EXPECT_EQ(PlayedSaves().back(), R"(["c0"])");
    // The popup is not tapped; it goes on by itself after its countdown, and the limit of 200
    // steps leaves room for that.
    ASSERT_TRUE(RunUntil([&] { return !started.empty(); }, 200));
    EXPECT_EQ(started, std::vector<std::string>{"c1"});
    EXPECT_EQ(manager->CurrentScene(), SceneName::QuizGame);  // the next cell's game, not the home scene
}

TEST_F(HomeRewardsTest, APlayedCellPaysNothingAndTheThirdRewardReturnsHome) {
    // Marked as played before the game ends, because that is when the reward is decided. The coin
    // screen is then left out and the popup is there one frame later.
    Progress().played_home_cell_datas = {"c0"};
    EnterHomeMode(0);
    ActivityManager::Instance()->NextActivity(false);
    Step();
    ASSERT_TRUE(Popup());
    EXPECT_FALSE(Panel()->coinShowCount->gameObject()->activeSelf());
    Popup()->homeNextButton->onClick().Invoke();
    EXPECT_EQ(started, std::vector<std::string>{"c1"});
    EXPECT_TRUE(Credits().empty());

    struct Case {
        std::int32_t count;
        bool home;
    };
    // The count of 4 shows that going home belongs to the third reward and does not hold for all
    // later ones.
    for (const Case c : {Case{2, false}, Case{3, true}, Case{4, false}}) {
        started.clear();
        ActivityManager::game_count = c.count;
        auto* popup = engine::Object::Instantiate(RepeatPopup::Template())->GetComponent<RepeatPopup>();
        popup->ShowPopup(ActivityManager::game_count);
        popup->homeNextButton->onClick().Invoke();
        EXPECT_EQ(manager->CurrentScene(), c.home ? SceneName::newLearningPath : SceneName::QuizGame) << c.count;
        EXPECT_EQ(started.empty(), c.home) << c.count;
        // The next case must not begin during a scene change, and it needs home mode on again
        // whichever way this case left.
        ASSERT_TRUE(RunUntil([&] { return !manager->IsLoading(); }));
        Home().IsActive(true);
    }
}

TEST_F(HomeRewardsTest, RepeatingAHomeCellStartsItAgain) {
    EnterHomeMode(2);
    auto* popup = engine::Object::Instantiate(RepeatPopup::Template())->GetComponent<RepeatPopup>();
    popup->ShowPopup(1);
    EXPECT_TRUE(popup->homeRepeatButton->gameObject()->activeSelf());
    popup->homeRepeatButton->onClick().Invoke();
    // The active cell is the last of the group. Repeating must start that same cell and not look
    // for a next one.
    EXPECT_EQ(started, std::vector<std::string>{"c2"});
    Step();
    EXPECT_FALSE(Popup());
}

TEST_F(HomeRewardsTest, TheSkipButtonShowsOnlyInHomeModeAndLeavesForTheNextUnplayedCell) {
    engine::GameObject* holder = engine::GameObject::Create("HomeButton");
    // Inactive until the button is attached, so that activation finds it and can hide it.
    holder->SetActive(false);
    auto* skip = holder->AddComponent<HomeButton>();
    skip->skipButton = QuorUI::MakeWith<engine::Button>("Skip", holder->transform(), {100, 100});
    holder->SetActive(true);
    EXPECT_FALSE(skip->skipButton->gameObject()->activeSelf());
    // Show outside home mode must leave the button hidden; the same call shows it once home mode
    // is on.
    skip->Show();
    EXPECT_FALSE(skip->skipButton->gameObject()->activeSelf());

    EnterHomeMode(0);
    skip->Show();
    EXPECT_TRUE(skip->skipButton->gameObject()->activeSelf());
    // Cell c1 lies next after c0 but has been played, so the skip passes over it to c2.
    Progress().played_home_cell_datas = {"c1"};
    skip->skipButton->onClick().Invoke();
    EXPECT_EQ(started, std::vector<std::string>{"c2"});
    // From the last unplayed cell the skip returns home.
    Progress().played_home_cell_datas = {"c0", "c1"};
    // The active cell is now c2 and the other two are played, so no cell is left to start:
    // `started` keeps its one entry and the home scene loads.
    skip->skipButton->onClick().Invoke();
    EXPECT_EQ(started.size(), 1u);
    EXPECT_TRUE(manager->IsLoading());
    EXPECT_EQ(manager->CurrentScene(), SceneName::newLearningPath);
}

} // namespace
