#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace tools_testing {
namespace {

using Json = nlohmann::json;

// The stand-in's curriculum against the game table of its remote configuration. The
// configuration holds no newer home page, so the app runs the classic home, whose cells
// start a learning-path game (0), a learning-path activity (1), a playground game (2)
// or a tag game (3); it refuses a director cell (4).
class StandinGameTableTest : public ::testing::Test {
protected:
    static Json Document(const std::string& name) {
        std::ifstream file(std::filesystem::path(STANDIN_CONTENT) / "documents" / name);
        return Json::parse(file, nullptr, false);
    }

    // Every cell of the home page, topic after topic, group after group.
    static std::vector<Json> Cells() {
        std::vector<Json> cells;
        for (const Json& topic : Document("homepage_topic.json"))
            for (const Json& group : topic["group_datas"])
                for (const Json& cell : group["cell_datas"]) cells.push_back(cell);
        return cells;
    }

    // The game keys a cell opens, as the activity framework reads its payload.
    static std::vector<std::string> Opens(const Json& cell) {
        // The playground games of the content: the media library, the snap game, the runner, the rocket
        // drive, the arrow path game, the quiz, the shop, the labyrinth, the shooting gallery, the
        // flash cards, the repeat game and the lucky wheel.
        static const std::map<int, std::string> kPlayground{
            {1, "ML"},          {2, "SNAP"},         {3, "RUNNINGGAME"}, {4, "DRIVINGGAME"},    {5, "SEQUENCEGAME"},
            {6, "QUIZ"},        {7, "DD2"},          {8, "LABYRINTH"},   {9, "SHOOTING_ARROW"}, {10, "COOKING_GAME"},
            {11, "FLASH_CARD"}, {12, "REPEAT_GAME"}, {13, "LUCKY_WHEEL"}};
        const Json& data = cell["data"];
        switch (cell["type"].get<int>()) {
        case 0: return {data["game_data"]["game_type"].get<std::string>()};
        case 1: {
            std::vector<std::string> keys;
            for (const Json& game : data["activity_info"]["game_data"]) keys.push_back(game["game_type"]);
            return keys;
        }
        case 2: {
            const auto key = kPlayground.find(data["type"].get<int>());
            if (key != kPlayground.end()) return {key->second};
            ADD_FAILURE() << cell["_id"] << ": a playground game type this check does not know";
            return {};
        }
        case 3:
            if (data["tags"].empty()) return {};
            return {data["type"].get<int>() == 1 ? "SL" : "DG"};
        case 4: return {}; // a director cell opens a part of the app, not a game
        default: ADD_FAILURE() << cell["_id"] << ": a cell type the home page does not know"; return {};
        }
    }

    // The lessons of the learning path and the story lessons of the mini-chat tab.
    static std::vector<Json> Lessons() {
        std::vector<Json> lessons;
        for (const Json& unit : Document("learningpath.json"))
            for (const Json& lesson : unit["lessons"]) lessons.push_back(lesson);
        for (const Json& lesson : Document("storygame.json")) lessons.push_back(lesson);
        return lessons;
    }

    const Json config = Document("config_onboarding.json")[0];
};

// Each game of the table (the game types the configuration names a scene for, but the
// video lesson and the media library) is opened by a home cell whose title no other cell
// has. Two games no home cell can open: from a home cell the activity framework hands the
// game no activity, while the tour takes its quest's script from the activity it is given,
// and the video spelling game looks its game up at the learning path's active activity.
// Those two are story lessons of the mini-chat tab, which the tab menu shows.
TEST_F(StandinGameTableTest, EveryGameOfTheTableOpensFromAHomeCellOrTheMiniChatTab) {
    ASSERT_TRUE(config.is_object());
    EXPECT_FALSE(config.contains("new_homepage"));
    const std::set<std::string> storyOnly{"CHR", "EASY_SPELLING_VIDEO"};
    std::map<std::string, std::multiset<std::string>> titles; // game key -> titles of the cells opening it
    std::multiset<std::string> allTitles;
    for (const Json& cell : Cells()) {
        allTitles.insert(cell["title"].get<std::string>());
        for (const std::string& key : Opens(cell)) titles[key].insert(cell["title"].get<std::string>());
    }
    std::set<std::string> inStories;
    for (const Json& lesson : Document("storygame.json"))
        for (const Json& activity : lesson["activities"])
            for (const Json& game : activity["game_data"]) inStories.insert(game["game_type"].get<std::string>());

    for (const auto& [type, scene] : config["sceneConfig"].items()) {
        if (type == "VIDEO" || type == "ML") continue;
        SCOPED_TRACE(type);
        if (storyOnly.count(type)) {
            EXPECT_EQ(titles.count(type), 0u);
            EXPECT_EQ(inStories.count(type), 1u);
            continue;
        }
        ASSERT_EQ(titles.count(type), 1u);
        bool findable = false;
        for (const std::string& title : titles[type]) findable = findable || allTitles.count(title) == 1;
        EXPECT_TRUE(findable) << "no cell of its own title";
    }
    const auto& tabs = config["tab_menu"];
    for (const char* tab : {"home_page", "mini_chat", "pronunciation"})
        EXPECT_NE(std::find(tabs.begin(), tabs.end(), tab), tabs.end()) << tab;
}

// A lesson holds only games of the table, so the learning path and the mini-chat tab play
// each lesson through; a home cell opens only games of the table or the quiz, which shows
// the "not available" path.
TEST_F(StandinGameTableTest, LessonsAndCellsHoldOnlyGamesTheConfigurationPlays) {
    const Json& scenes = config["sceneConfig"];
    for (const Json& lesson : Lessons())
        for (const Json& activity : lesson["activities"])
            for (const Json& game : activity["game_data"])
                EXPECT_TRUE(scenes.contains(game["game_type"].get<std::string>()))
                    << lesson["name"] << ": " << activity["title"];
    for (const Json& cell : Cells())
        for (const std::string& key : Opens(cell)) EXPECT_TRUE(scenes.contains(key) || key == "QUIZ") << cell["_id"];
}

// A cell of a lesson's activity names that activity's position (its level, the unit within
// the level, the lesson and the activity) and carries the activity, or its game.
TEST_F(StandinGameTableTest, ALessonsCellCarriesTheActivityAtItsPosition) {
    struct Place {
        int level, unit, lesson, activity;
        Json record;
    };
    std::map<std::string, Place> activities;
    const Json levels = Document("learningpath_level.json");
    const Json units = Document("learningpath.json");
    for (int level = 0; level < static_cast<int>(levels.size()); ++level) {
        const int first = levels[level]["startIndex"];
        for (int unit = first; unit < levels[level]["endIndex"].get<int>(); ++unit)
            for (int lesson = 0; lesson < static_cast<int>(units[unit]["lessons"].size()); ++lesson) {
                const Json& list = units[unit]["lessons"][lesson]["activities"];
                for (int activity = 0; activity < static_cast<int>(list.size()); ++activity)
                    activities[list[activity]["_id"]] = {level, unit - first, lesson, activity, list[activity]};
            }
    }
    std::size_t checked = 0;
    for (const Json& cell : Cells()) {
        const int type = cell["type"];
        if (type > 1) continue;
        const Json& data = cell["data"];
        const auto found = activities.find(data["_id"].get<std::string>());
        if (found == activities.end()) continue; // a game of no lesson
        SCOPED_TRACE(cell["_id"].get<std::string>());
        const Place& place = found->second;
        EXPECT_EQ(data["level_index"], place.level);
        EXPECT_EQ(data["unit_index"], place.unit);
        EXPECT_EQ(data["lesson_index"], place.lesson);
        EXPECT_EQ(data["activity_index"], place.activity);
        if (type == 0) EXPECT_EQ(data["game_data"], place.record["game_data"][0]);
        else EXPECT_EQ(data["activity_info"], place.record);
        ++checked;
    }
    EXPECT_GT(checked, 30u);
}

} // namespace
} // namespace tools_testing
