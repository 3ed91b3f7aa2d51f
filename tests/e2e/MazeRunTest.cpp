#include "tests/e2e/AppRun.h"
#include "tests/e2e/GameRows.h"

#include <gtest/gtest.h>
#include <httplib.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <string>

namespace e2e {
namespace {

// The home cell of the lesson "Goodbye"'s activity "Path: Build the road", in a group of its own.
const std::string kMazeCell = "cell-7900";

// Screen points on the 1920 x 1080 screen of the normal 5 x 4 board (the camera at (2, 0.5),
// 150 pixels a unit): the palette's pieces in their column left of the board, and the tiles.
std::string Piece(int index) { return "510 " + std::to_string(945 - 150 * index); }
enum { kUpDown, kUpRight, kUpLeft, kLeftRight, kDownRight, kDownLeft };
std::string Tile(int x, int y) { return std::to_string(960 + (x - 2) * 150) + " " + std::to_string(465 + y * 150); }
std::string Lay(int piece, int x, int y) { return "+0.5 drag " + Piece(piece) + " " + Tile(x, y) + " 0.5\n"; }
// The next board is drawn 2 s after the theme's cheer shows (the desert's, Frillo's).
const std::string kNextBoard = "+0 wait PopUpFrillo\n+2.5 wait MoveButton\n";

// The grid path game of the sea set "sea-maze" (played in the desert look), opened from its lesson's
// home cell: with seed 1 the three boards are drawn alike every run; on each the child lays the
// pieces from the character to the goal and presses Go, the character drives along them to the
// item and its sentence is spoken; after the third the guide cheers, the coins are collected and
// the cell is kept as played.
TEST(MazeRun, ThePiecesLaidToTheGoalDriveTheCharacterThroughThreeBoardsToTheEnd) {
    AppRun run;
    run.KeepChildGameData(nlohmann::json{{"home_group_index", GroupOf(kMazeCell)}}.dump());
    const std::string play =
        // (3, 2) down to (3, 1), then left to the goal at (0, 1).
        "+2" + Lay(kUpLeft, 3, 1).substr(4) + Lay(kLeftRight, 2, 1) + Lay(kLeftRight, 1, 1) + "+0.5 tap MoveButton\n" +
        kNextBoard +
        // (0, 1) right to (3, 1), up to (3, 3), right to the goal at (4, 3).
        Lay(kLeftRight, 1, 1) + Lay(kLeftRight, 2, 1) + Lay(kUpLeft, 3, 1) + Lay(kUpDown, 3, 2) +
        Lay(kDownRight, 3, 3) + "+0.5 tap MoveButton\n" + kNextBoard +
        // (0, 2) down to (0, 0), right to the goal at (1, 0).
        Lay(kUpDown, 0, 1) + Lay(kUpRight, 0, 0) + "+0.5 tap MoveButton\n";
    const std::string input =
        run.WriteFile("maze.txt", "0 wait GroupItem(Clone)/CellItem(Clone)\n+2 tap CellItem(Clone)[" + kMazeCell +
                                      "]\n+0 tap PopUpCollectItem/MazePlayButton\n" + play +
                                      "+0 tap CanvasCoin(Clone)/PanelCoin/NextButton\n"
                                      "+0 wait CanvasCoin(Clone)/RepeatPopup(Clone)/HomeNext\n+1 quit\n")
            .string();
    const AppResult result = run.Run({"--input", input, "--seed", "1", "--seconds", "240"});
    ASSERT_EQ(result.status, 0) << result.log;
    ASSERT_EQ(LinesWith(result.log, "[Input] +1 quit").size(), 1u) << result.log;
    EXPECT_EQ(LinesWith(result.log, "[SequenceGame] grid 5x4").size(), 3u) << result.log;
    for (const char* sentence : {"Look, a star!", "Look, some milk!", "Look, some bread!"})
        EXPECT_EQ(LinesWith(result.log, std::string("[TTS] Speak '") + sentence + "'").size(), 1u) << sentence;
    EXPECT_TRUE(LinesWith(result.log, "info Reverse").empty()) << result.log;
    const auto requests = run.Requests();
    EXPECT_EQ(std::count_if(requests.begin(), requests.end(),
                            [](const Request& r) {
                                return r.method == "POST" && r.path == "/api/reward/child" && r.status == 200;
                            }),
              1)
        << run.RequestLog();
    httplib::Client standin("127.0.0.1", run.Port());
    const auto kept = standin.Get("/api/childgamedata", httplib::Headers{{"Authorization", run.Tokens().at(1)}});
    ASSERT_TRUE(kept);
    EXPECT_EQ(nlohmann::json::parse(kept->body).value("played_home_cell_datas", nlohmann::json()),
              nlohmann::json::array({kMazeCell}))
        << kept->body;
}

} // namespace
} // namespace e2e
