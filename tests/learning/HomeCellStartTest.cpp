#include "learning/ActivityManager.h"
#include "school/records/WexaAnalytics.h"
#include "tests/learning/HomeFixture.h"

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
        auto& scenes = GameConfig::Instance()->configData.sceneConfig;
        scenes.insert_or_assign("ESL", SceneConfig{"ESL", {"ESLBook"}, ""});
        scenes.insert_or_assign("SL", SceneConfig{"SL", {"SpeechLab"}, ""});
        for (const char* name : {"QuizGame", "ESLBook"}) engine::SceneManager::RegisterScene(name, [](engine::Scene) {});
        WEXA::WexaAnalytics::TrackStartActivity = [this](const std::string& scene, const std::string& title) {
            reports.push_back(scene + " " + title);
        };
    }
    ~HomeCellStartTest() override { WEXA::WexaAnalytics::TrackStartActivity = nullptr; }

    std::vector<std::string> reports;
};

TEST_F(HomeCellStartTest, TheActiveCellsTypeChoosesTheSceneAndTheReport) {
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
    for (std::size_t i = 0; i < cases.size(); ++i)
        cells += (i ? "," : "") + Cell("c" + std::to_string(i), cases[i].cell);
    Topic("Animals", {{"g0", {cells}}});
    ASSERT_TRUE(Load());
    Home().IsActive(true);
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        reports.clear();
        log.Clear();
        ASSERT_TRUE(RunUntil([this] { return !manager->IsLoading(); }));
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

} // namespace
