// Every game of the game table that the sample curriculum reaches, in the app process against
// the stand-in process: opened from the home scene by a scripted tap, played to its end or left
// through its exit.
#include "tests/e2e/AppRun.h"
#include "tests/e2e/GameRows.h"
#include "tests/e2e/SpokenScript.h"

#include <gtest/gtest.h>
#include <httplib.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <set>
#include <sstream>

namespace e2e {
namespace {

const std::filesystem::path kDocuments = std::filesystem::path(STANDIN_CONTENT) / "documents";

nlohmann::json Document(const std::string& name) { return nlohmann::json::parse(ReadText(kDocuments / name)); }

// The game types of the remote configuration's scene table, which the game table plays one a
// game (tests/app/GameTableTest); the video lesson's and the media library's are not games.
std::set<std::string> ConfiguredGameTypes() {
    std::set<std::string> types;
    for (const auto& config : Document("config_onboarding.json")) {
        if (!config.contains("sceneConfig")) continue;
        for (const auto& [type, scene] : config["sceneConfig"].items())
            if (type != "VIDEO" && type != "ML") types.insert(type);
    }
    return types;
}

// Where the log shows the tap that opened the row's game: its cell's, or its lesson activity's.
std::size_t OpenedAt(const GameRow& row, const std::string& log) {
    return log.find(row.cell.empty() ? "[Input] +1 tap ChatRoomItem" : "[Input] +2 tap CellItem");
}

// A run of the row's game: the demo child at the group of its cell, with the seed that lays
// the home page out alike every run.
struct GameRun {
    AppRun run;
    AppResult result;

    GameRun(const GameRow& row, const std::string& script) {
        const int group = row.cell.empty() ? 0 : GroupOf(row.cell);
        EXPECT_GE(group, 0) << row.cell << " is no cell of the home page";
        run.KeepChildGameData(nlohmann::json{{"home_group_index", group}}.dump());
        const std::string voice = row.says.empty() ? std::string() : "0 say " + row.says + "\n";
        const std::string input = run.WriteFile("input.txt", SpokenScript(run).Spoken(voice + OpenFromHome(row) +
                                                                                      row.begin + script + "+1 quit\n"))
                                      .string();
        result = run.Run({"--seed", "1", "--input", input, "--seconds", "300"});
    }

    // The child's game state as the stand-in keeps it.
    nlohmann::json KeptGameData() const {
        httplib::Client standin("127.0.0.1", run.Port());
        auto kept = standin.Get("/api/childgamedata", httplib::Headers{{"Authorization", run.Tokens().at(1)}});
        return kept ? nlohmann::json::parse(kept->body, nullptr, false) : nlohmann::json();
    }

    std::size_t Served(const std::string& method, const std::string& path) const {
        const auto requests = run.Requests();
        return static_cast<std::size_t>(std::count_if(requests.begin(), requests.end(), [&](const Request& r) {
            return r.method == method && r.path == path && r.status == 200;
        }));
    }
};

// The words of the play scored above half: its log's lines "[ResultStarReward] score <percent>".
std::size_t RightWords(const std::string& log) {
    const std::string score = "[ResultStarReward] score ";
    const auto lines = LinesWith(log, score);
    return static_cast<std::size_t>(std::count_if(lines.begin(), lines.end(), [&](const std::string& line) {
        return std::stoi(line.substr(line.find(score) + score.size())) > 50;
    }));
}

std::string RowName(const testing::TestParamInfo<GameRow>& info) { return info.param.type; }

// The rows hold every game type of the configuration once, so that a game added to the table
// without a row here fails.
TEST(GameTableRun, TheRowsHoldEveryGameTypeOfTheConfigurationOnce) {
    std::multiset<std::string> rows;
    for (const GameRow& row : GameRows()) rows.insert(row.type);
    const std::set<std::string> configured = ConfiguredGameTypes();
    EXPECT_EQ(std::set<std::string>(rows.begin(), rows.end()), configured);
    for (const std::string& type : configured) EXPECT_EQ(rows.count(type), 1u) << type;
}

class GamePlayRun : public testing::TestWithParam<GameRow> {};

// The game is played by taps, drags and the child's voice to its end: it ends once, its coins
// are collected (one reward request at the stand-in), the repeat popup shows (or the story
// lessons' menu comes back) and the stand-in keeps its cell as the one played (or the story
// lesson's progress). A game whose end loads home (or the office) at once shows it once, keeping
// no cell and no progress; one whose end shows the repeat popup over the game keeps no cell either.
TEST_P(GamePlayRun, TheGameOpenedFromHomeIsPlayedToItsEnd) {
    const GameRow& row = GetParam();
    if (!row.skip.empty()) GTEST_SKIP() << row.type << ": " << row.skip;
    // After the coins a home cell's game shows the repeat popup; a story lesson's goes back to
    // the lesson menu.
    const std::string next = row.cell.empty() ? row.backItem : "CanvasCoin(Clone)/RepeatPopup(Clone)/HomeNext";
    const bool endsAtOnce = row.endsAtHome || row.endsInOffice;
    const std::string end = endsAtOnce        ? "+0 wait " + row.backItem + "\n"
                            : row.endsAtPopup ? "+0 wait RepeatPopup(Clone)/HomeNext\n"
                                              : "+0 tap CanvasCoin(Clone)/PanelCoin/NextButton\n+0 wait " + next + "\n";
    GameRun game(row, row.play + end);
    const std::string& log = game.result.log;
    ASSERT_EQ(game.result.status, 0) << log;
    ASSERT_EQ(LinesWith(log, "[Input] +1 quit").size(), 1u) << "the script did not reach its end\n" << log;
    for (const auto& [text, count] : row.lines) EXPECT_EQ(LinesWith(log, text).size(), count) << text << "\n" << log;
    EXPECT_EQ(game.Served("POST", "/api/reward/child"), row.paysRightWords ? RightWords(log) : row.rewards)
        << game.run.RequestLog();
    if (endsAtOnce || row.endsAtPopup) {
        // After the cell's (or the lesson activity's) tap only the game's scene loads, and the
        // back scene after it when the end leads there; no progress is kept.
        const std::size_t opened = OpenedAt(row, log);
        ASSERT_NE(opened, std::string::npos) << log;
        const std::string played = log.substr(opened);
        EXPECT_EQ(LinesWith(played, "LoadScene:").size(), endsAtOnce ? 2u : 1u) << log;
        EXPECT_EQ(LinesWith(played, "LoadScene:" + row.backScene).size(), endsAtOnce ? 1u : 0u) << log;
        EXPECT_EQ(game.KeptGameData().value("played_home_cell_datas", nlohmann::json::array()),
                  nlohmann::json::array());
        EXPECT_EQ(game.Served("POST", "/api/storygame/user"), 0u) << game.run.RequestLog();
    } else if (row.cell.empty()) {
        // A story lesson's activity is kept as the child's story progress.
        EXPECT_EQ(game.Served("POST", "/api/storygame/user"), 1u) << game.run.RequestLog();
    } else {
        EXPECT_EQ(game.KeptGameData().value("played_home_cell_datas", nlohmann::json()),
                  nlohmann::json::array({row.cell}));
    }
}

class GameExitRun : public testing::TestWithParam<GameRow> {};

// The game is left through its exit at once: the home scene (or the scene the game names: the
// story lessons' menu, the tour's office) comes back, once, and takes taps, and nothing the game
// started goes on there: no other scene loads, no reward or progress reaches the stand-in, and
// the way back home sends only what the home's own start sent. The app then quits with status 0. (The home's word page of a dictionary cell opens
// and closes over the home page, which stays.)
TEST_P(GameExitRun, TheGameLeftThroughItsExitEndsAtHome) {
    const GameRow& row = GetParam();
    if (!row.exitSkip.empty()) GTEST_SKIP() << row.type << ": " << row.exitSkip;
    const bool pauseMenu = row.exit.find("UniversalPause") != std::string::npos;
    GameRun game(row, std::string(pauseMenu ? "+3 tap OverlayCanvas(Clone)/UniversalPause/PauseBtn\n"
                                            : "+2 wait " + row.exit + "\n") +
                          "+1 tap " + row.exit + "\n+0 wait " + row.backItem + "\n");
    const std::string& log = game.result.log;
    ASSERT_EQ(game.result.status, 0) << log;
    ASSERT_EQ(LinesWith(log, "[Input] +1 quit").size(), 1u) << "the script did not reach its end\n" << log;
    const std::size_t opened = OpenedAt(row, log);
    const std::size_t left = log.find("[Input] +1 tap " + row.exit);
    ASSERT_NE(opened, std::string::npos) << log;
    ASSERT_NE(left, std::string::npos) << log;
    const std::string home = log.substr(0, opened);
    const std::string back = log.substr(left);
    EXPECT_EQ(LinesWith(back, "LoadScene:").size(), LinesWith(back, "LoadScene:" + row.backScene).size()) << log;
    EXPECT_LE(LinesWith(back, "LoadScene:" + row.backScene).size(), 1u) << log;
    EXPECT_EQ(game.Served("POST", "/api/reward/child"), 0u) << game.run.RequestLog();
    EXPECT_EQ(game.KeptGameData().value("played_home_cell_datas", nlohmann::json::array()), nlohmann::json::array());
    // What the way back to the home asks of the stand-in, each request by its method and address
    // without its query, is among what the home's start asked; another scene the game names
    // fetches its own content, but nothing is posted there but the analytics records (and the
    // playroom's game data).
    std::set<std::pair<std::string, std::string>> homeAsked;
    for (const auto& [method, address] : SentRequests(home))
        homeAsked.emplace(method, address.substr(0, address.find('?')));
    for (const auto& [method, address] : SentRequests(back)) {
        const std::string path = address.substr(0, address.find('?'));
        // The playroom uploads the child's game data as the run leaves it.
        const bool playroomData = row.backScene == "ZereZore3V" && path == game.run.Origin() + "/api/childgamedata";
        if (row.backScene == "newLearningPath")
            EXPECT_TRUE(homeAsked.count({method, path})) << method << " " << address;
        else
            EXPECT_TRUE(method == "GET" || path == game.run.Origin() + "/api/mixpanel" || playroomData)
                << method << " " << address;
    }
}

INSTANTIATE_TEST_SUITE_P(Games, GamePlayRun, testing::ValuesIn(GameRows()), RowName);
INSTANTIATE_TEST_SUITE_P(Games, GameExitRun, testing::ValuesIn(GameRows()), RowName);

} // namespace
} // namespace e2e
