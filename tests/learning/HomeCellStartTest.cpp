/*
 * Starts activities from home cells and checks the scene, the loading title, the analytics report
 * and the game template that result. Each test describes its topic, loads the home data, switches
 * home mode on and selects a cell before starting or processing the activity. The fixture's
 * constructor prepares the scene configurations and redirects the start report into a list. Cells
 * that cannot start are checked for an unchanged scene and a logged error.
 */
#include "learning/ActivityBehaviour.h"
#include "learning/ActivityManager.h"
#include "seams/school/WexaAnalytics.h"
#include "tests/learning/HomeFixture.h"

#include "engine/core/GameObject.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/SceneManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using learning_testing::Cell;

// In home mode a start loads the scene the active cell's type names, with
// the cell's title, and reports it; cells that cannot start load nothing.
class HomeCellStartTest : public learning_testing::HomeFixture {
protected:
    HomeCellStartTest() {
        // insert_or_assign replaces an entry that already exists, so these configurations hold
        // whatever the shared instance contained.
        auto& scenes = GameConfig::Instance()->configData.sceneConfig;
        scenes.insert_or_assign("ESL", SceneConfig{"ESL", {"ESLBook"}, ""});
        scenes.insert_or_assign("SL", SceneConfig{"SL", {"SpeechLab"}, ""});
        for (const char* name : {"QuizGame", "ESLBook"}) engine::SceneManager::RegisterScene(name, [](engine::Scene) {});
        // Scene and title are joined with a space, which gives entries such as "quizgame Hop" to
        // compare with the expected text.
        WEXA::WexaAnalytics::TrackStartActivity = [this](const std::string& scene, const std::string& title) {
            reports.push_back(scene + " " + title);
        };
    }

    std::vector<std::string> reports;
};

TEST_F(HomeCellStartTest, TheActiveCellsTypeChoosesTheSceneAndTheReport) {
    // An absent scene marks a cell that must not start, and it also switches the meaning of the
    // report field to the expected error.
    struct Case {
        std::string cell;
        std::optional<SceneName> scene;
        std::string report;  // empty: none; else the report, or the error logged
    };
    const std::vector<Case> cases{
        {R"("type":0,"title":"Hop","data":{"game_data":{"game_type":"QUIZ"}})", SceneName::QuizGame, "quizgame Hop"},
        {R"("type":2,"title":"Read","data":{"type":0})", SceneName::ESLBook, "eslbook Read"},
        {R"("type":3,"title":"Talk","data":{"type":1,"tags":["hello"]})", SceneName::SpeechLab, "speechlab Talk"},
        {R"("type":2,"title":"Odd","data":{"type":42})", std::nullopt, "PgGame Type [42]"},
    };
    std::string cells;
    // Joins the cells into one comma-separated string. Ids and positions run in step with the
    // cases, so case i is also cell index i.
    for (std::size_t i = 0; i < cases.size(); ++i)
        cells += (i ? "," : "") + Cell("c" + std::to_string(i), cases[i].cell);
    Topic("Animals", {{"g0", {cells}}});
    ASSERT_TRUE(Load());
    Home().IsActive(true);
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        // Reports and log are emptied per case, otherwise an earlier start could satisfy or spoil
        // the checks below.
        reports.clear();
        log.Clear();
        // The load begun by the previous case has to finish before the next start and before the
        // current scene is noted.
        ASSERT_TRUE(RunUntil([this] { return !manager->IsLoading(); }));
        // For the cell of type 42 this is the scene left by the case before it, and it must still
        // be current after the refused start.
        const SceneName before = manager->CurrentScene();
        Home().ActiveCellIndex(static_cast<std::int32_t>(i));
        ActivityManager::Instance()->StartActivity(false);
        if (c.scene) {
            EXPECT_EQ(manager->CurrentScene(), *c.scene) << i;
            EXPECT_EQ(reports, std::vector<std::string>{c.report}) << i;
        } else {
            EXPECT_EQ(manager->CurrentScene(), before) << i;
            EXPECT_TRUE(reports.empty()) << i;
            EXPECT_TRUE(log.Contains(engine::LogType::Error, c.report)) << i;
        }
    }
}

// The first game of an activity cell opens behind the loading screen under the
// cell's own title, not the activity's.
TEST_F(HomeCellStartTest, AnActivityCellsFirstGameLoadsUnderTheCellsTitle) {
    // The cell and its activity carry different titles, "Watch the cat" and "Cat lesson", so using
    // the wrong one would show in the loading text.
    Topic("Animals", {{"g0",
                       {Cell("c0", R"("type":1,"title":"Watch the cat","img_uri":"http://host/cat.png",)"
                                   R"("data":{"activity_info":{"title":"Cat lesson","icon":"http://host/icon.png",)"
                                   R"("game_data":[{"game_type":"QUIZ"}]}})")}}});
    ASSERT_TRUE(Load());
    Home().IsActive(true);
    ASSERT_TRUE(RunUntil([this] { return !manager->IsLoading(); }));
    Home().ActiveCellIndex(0);
    ActivityManager::Instance()->StartActivity(false);
    ASSERT_TRUE(RunUntil([this] { return manager->CurrentScene() == SceneName::QuizGame; }));
    // Stops here if the loading graphic or its text is missing, since the next line dereferences
    // both.
    ASSERT_TRUE(manager->graphicLoading && manager->graphicLoading->displayText);
    EXPECT_EQ(manager->graphicLoading->displayText->text(), "Watch the cat");
}

// In home mode the game template an activity shows is the active cell's game: an activity
// cell's game run_index, a game cell's own game; other cells show none.
TEST_F(HomeCellStartTest, TheGameTemplateIsTheActiveCellsGame) {
    std::vector<std::string> made;
    // The factory adds an entry whenever the template is built, so the size of the list counts the
    // instances.
    engine::ObjectTemplate::Register("Games/CellGame", [&made] {
        made.push_back("made");
        return engine::GameObject::Create("CellGame");
    });
    // Gives QUIZ a template path. ESL keeps the configuration from the constructor, which is why
    // the first game of cell c0 builds nothing and its second builds one.
    GameConfig::Instance()->configData.sceneConfig.insert_or_assign(
        "QUIZ", SceneConfig{"QUIZ", {"QuizGame"}, "Games/CellGame"});
    Topic(
        "Animals",
        {{"g0",
          {Cell("c0", R"("type":1,"data":{"activity_info":{"game_data":[{"game_type":"ESL"},{"game_type":"QUIZ"}]}})") +
           "," + Cell("c1", R"("type":0,"data":{"game_data":{"game_type":"QUIZ"}})") + "," +
           Cell("c2", R"("type":3,"data":{"type":0,"tags":["cat"]})")}}});
    ASSERT_TRUE(Load());
    Home().IsActive(true);
    engine::GameObject* root = engine::GameObject::Create("ActivityRoot");
    // This local hides the fixture's member of the same name: below, manager is the activity
    // manager and not the scene loader.
    auto* manager = root->AddComponent<ActivityManager>();
    root->AddComponent<ActivityBehaviour>();
    struct Case {
        std::int32_t cell;
        std::int32_t run;
        std::size_t made;
    };
    // The fields are cell, run index and expected builds. Cell 0 holds ESL at run 0 and QUIZ at
    // run 1, cell 1 is a QUIZ game cell, and cell 2 is a tag cell without a game.
    for (const Case& c : {Case{0, 0, 0}, Case{0, 1, 1}, Case{1, 0, 1}, Case{2, 0, 0}}) {
        SCOPED_TRACE(std::to_string(c.cell) + "#" + std::to_string(c.run));
        made.clear();
        log.Clear();
        Home().ActiveCellIndex(c.cell);
        // Has to follow the selection above, because selecting an activity cell sets its run_index
        // back to 0.
        Home().Cells()[static_cast<std::size_t>(c.cell)].run_index = c.run;
        manager->ProcessActivity(false);
        EXPECT_EQ(made.size(), c.made);
        // Showing no template is a normal outcome for these cells and must not be logged as a
        // missing game.
        EXPECT_FALSE(log.Contains(engine::LogType::Error, "has no game"));
    }
}

} // namespace
