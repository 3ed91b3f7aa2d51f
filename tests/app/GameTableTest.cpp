#include "activities/frame/GameActivity.h"
#include "activities/frame/live/LiveGameBehavior.h"
#include "app/AppScenes.h"
#include "app/GameTable.h"
#include "tests/backend/BackendFixture.h"

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/SceneManager.h"
#include "engine/json/JsonUtility.h"
#include "engine/text/Strings.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

// The app's table of games checked against the stand-in's remote configuration
// and its curriculum: what "Adding a game" in the README asks of every game.
namespace {

const std::filesystem::path kContent = std::filesystem::path(VORLEX_SOURCE_DIR) / "examples" / "content";

// The activities that are no games of the table: the video lesson and the media library.
const std::set<std::string> kNoGameTypes = {"VIDEO", "ML"};
// The games whose content is no list of sets fetched by the base flow: the conversation tour
// plays the quest script its mission names, the speech lab's panel the words of a tag, the
// basketball game the presentation the playroom games' frame fetches (their own tests play ours).
const std::set<std::string> kOwnFlows = {"CHR", "SL", "BASKETBALL"};

std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

engine::JsonValue ReadJson(const std::filesystem::path& path) {
    auto parsed = engine::JsonUtility::Parse(ReadFile(path));
    EXPECT_TRUE(parsed) << path;
    return parsed ? *parsed : engine::JsonValue();
}

// The remote configuration's scene table: game type → (scenes, template).
struct SceneEntry {
    std::vector<std::string> scenes;
    std::string prefab;
};

std::map<std::string, SceneEntry> SceneTable() {
    std::map<std::string, SceneEntry> table;
    // The document is a list of one configuration.
    const engine::JsonValue document = ReadJson(kContent / "documents" / "config_onboarding.json");
    if (!document.is_array() || document.empty() || !document[0].contains("sceneConfig")) return table;
    for (const auto& [type, entry] : document[0]["sceneConfig"].items()) {
        SceneEntry& row = table[type];
        for (const engine::JsonValue& scene : entry.value("loadScenes", engine::JsonValue::array())) {
            // The scene switch opens the word walk's configured scene as the quiz-to-goal race.
            const std::string name = scene.get<std::string>();
            row.scenes.push_back(name == "WordWalkAbout3D" ? "QuizToGoal" : name);
        }
        row.prefab = entry.value("prefab", std::string());
    }
    return table;
}

// Every game of the curriculum and of the home page (also inside JSON text of a
// cell's data), as the lesson and the home cell hand it to the game.
void CollectGames(const engine::JsonValue& value, std::vector<GameData>& games) {
    if (value.is_object()) {
        if (value.contains("game_type") && value.contains("game_id") && value.contains("sub_id_list"))
            if (auto game = engine::JsonUtility::FromJson<GameData>(engine::JsonUtility::Dump(value)))
                games.push_back(*game);
        for (const auto& member : value) CollectGames(member, games);
    } else if (value.is_array()) {
        for (const engine::JsonValue& item : value) CollectGames(item, games);
    } else if (value.is_string()) {
        const std::string text = value.get<std::string>();
        if (text.starts_with("{") || text.starts_with("["))
            if (auto inner = engine::JsonUtility::Parse(text)) CollectGames(*inner, games);
    }
}

std::vector<GameData> OurGames() {
    std::vector<GameData> games;
    for (const char* document : {"learningpath.json", "homepage_topic.json"})
        CollectGames(ReadJson(kContent / "documents" / document), games);
    return games;
}

class GameTableTest : public backend_testing::BackendFixture {
protected:
    GameTableTest() { vorlex::RegisterAppScenes(); }

    // The game's flow on its template (or, for a game of a scene without one, in its scene).
    ActivityFrame::GameFlow* FlowOf(const GameModule& game) {
        if (!game.templates.empty()) {
            engine::GameObject* made =
                engine::Object::Instantiate(engine::ObjectTemplate::Find(game.templates.front()));
            return made ? made->GetComponentInChildren<ActivityFrame::GameFlow>(true) : nullptr;
        }
        if (!game.OwnsScene()) return nullptr;
        engine::SceneManager::LoadScene(game.scene);
        if (!Await([&] { return engine::SceneManager::GetActiveScene().name() == game.scene; })) return nullptr;
        return engine::Object::FindObjectOfType<ActivityFrame::GameFlow>(true);
    }
};

// Each game's scene is registered (or, for a lesson game, the lesson's), each of its templates
// exists and builds (its live variant carries the live class's game), and a dormant game has
// neither a scene nor a type.
TEST_F(GameTableTest, EveryGameHasItsSceneAndTemplates) {
    std::set<std::string> names;
    for (const GameModule& game : vorlex::GameTable()) {
        SCOPED_TRACE(game.name);
        EXPECT_TRUE(names.insert(game.name).second) << "a game is listed once";
        if (game.dormant) {
            EXPECT_TRUE(game.scene.empty());
            EXPECT_TRUE(game.gameTypes.empty());
            EXPECT_FALSE(game.OwnsScene());
        } else {
            EXPECT_TRUE(engine::SceneManager::SceneExists(game.scene)) << game.scene;
        }
        for (const std::string& path : game.templates) {
            const engine::ObjectTemplate original = engine::ObjectTemplate::Find(path);
            ASSERT_TRUE(original) << path;
            engine::GameObject* made = engine::Object::Instantiate(original);
            ASSERT_NE(made, nullptr) << path;
            engine::Object::Destroy(made);
        }
        if (!game.liveTemplate.empty()) {
            engine::GameObject* made = engine::Object::Instantiate(engine::ObjectTemplate::Find(game.liveTemplate));
            ASSERT_NE(made, nullptr) << game.liveTemplate;
            EXPECT_NE(made->GetComponentInChildren<LiveGameBehavior>(true), nullptr) << game.liveTemplate;
            engine::Object::Destroy(made);
        }
        Step();
    }
}

// Each game type of the table opens its game's scene with its template in the remote
// configuration, and each type the configuration names (but the video lesson's and the media
// library's) is played by exactly one game of the table.
TEST_F(GameTableTest, EveryTypeMapsToItsSceneAndTemplateInTheRemoteConfiguration) {
    const std::map<std::string, SceneEntry> config = SceneTable();
    ASSERT_FALSE(config.empty());
    std::map<std::string, std::string> playedBy;
    for (const GameModule& game : vorlex::GameTable())
        for (const std::string& type : game.gameTypes) {
            SCOPED_TRACE(game.name + " " + type);
            EXPECT_TRUE(playedBy.emplace(type, game.name).second) << "also played by " << playedBy[type];
            const auto entry = config.find(type);
            ASSERT_NE(entry, config.end());
            EXPECT_EQ(entry->second.scenes, std::vector<std::string>{game.scene});
            if (entry->second.prefab.empty()) continue;
            EXPECT_NE(std::find(game.templates.begin(), game.templates.end(), entry->second.prefab),
                      game.templates.end())
                << entry->second.prefab;
        }
    for (const auto& [type, entry] : config) {
        if (kNoGameTypes.contains(type)) continue;
        EXPECT_TRUE(playedBy.contains(type)) << type << " is played by no game";
    }
}

// Each game of our curriculum and home page is content its game's own check accepts.
TEST_F(GameTableTest, EveryGameOfOursPassesItsGamesCheck) {
    std::map<std::string, const GameModule*> byType;
    for (const GameModule& game : vorlex::GameTable())
        for (const std::string& type : game.gameTypes) byType[type] = &game;
    const std::vector<GameData> games = OurGames();
    ASSERT_FALSE(games.empty());
    std::set<std::string> checked;
    for (const GameData& played : games) {
        SCOPED_TRACE(played.game_type + " " + played.game_id);
        const auto module = byType.find(played.game_type);
        ASSERT_NE(module, byType.end()) << "the curriculum names a game the app does not have";
        ActivityFrame::GameFlow* flow = FlowOf(*module->second);
        if (!flow) {
            EXPECT_TRUE(kOwnFlows.contains(played.game_type)) << "a game off the base flow";
            continue;
        }
        const std::string reply = ReadFile(kContent / "games" / played.game_type / (played.game_id + ".json"));
        ASSERT_FALSE(reply.empty());
        EXPECT_EQ(flow->CheckContent(engine::Replace(reply, "${origin}", "http://127.0.0.1:9"), played), std::nullopt);
        checked.insert(played.game_type);
    }
    EXPECT_GE(checked.size(), 19u)
        << "the curriculum plays every built game but the tour and the panel through its check";
}

} // namespace
