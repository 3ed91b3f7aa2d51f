#include "tests/e2e/AppRun.h"
#include "tests/e2e/GameRows.h"

#include <gtest/gtest.h>
#include <httplib.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <string>

namespace e2e {
namespace {

// The home cell of the lesson "Pets"' activity "Run: Catch three words", in a group of its own.
const std::string kRunnerCell = "cell-8100";

// The older runner of the set "run-city", opened from its home cell: the start-up draws the
// runner's second scene "RunningGame2" for the type with seed 4 (seed 1 draws the newer runner). After the Play button the
// child jumps a few times; the words the runner catches are counted and spoken in their own
// sentences until three are caught, then the guide cheers, the coins are collected once and the
// cell is kept as played.
TEST(OlderRunnerRun, ThreeCaughtWordsEndTheRunWithTheCoins) {
    AppRun run;
    run.KeepChildGameData(nlohmann::json{{"home_group_index", GroupOf(kRunnerCell)}}.dump());
    const std::string input =
        run.WriteFile("runner.txt", "0 wait GroupItem(Clone)/CellItem(Clone)\n+2 tap CellItem(Clone)[" + kRunnerCell +
                                        "]\n+0 wait PlayPanel/Board/PlayButton\n+2 tap PlayPanel/Board/PlayButton\n"
                                        "+2 tap 960 540\n+0.3 tap 960 540\n+4 tap 960 540\n"
                                        "+0 tap CanvasCoin(Clone)/PanelCoin/NextButton\n"
                                        "+0 wait CanvasCoin(Clone)/RepeatPopup(Clone)/HomeNext\n+1 quit\n")
            .string();
    const AppResult result = run.Run({"--input", input, "--seed", "4", "--seconds", "280"});
    ASSERT_EQ(result.status, 0) << result.log;
    ASSERT_EQ(LinesWith(result.log, "[Input] +1 quit").size(), 1u) << result.log;
    EXPECT_EQ(LinesWith(result.log, "LoadScene:RunningGame2").size(), 1u) << result.log;
    EXPECT_EQ(LinesWith(result.log, "[TTS] Speak 'Jump and catch three words!'").size(), 1u) << result.log;
    std::size_t spoken = 0;
    for (const char* sentence : {"A cat!", "A dog!", "A bird!", "A star!"})
        spoken += LinesWith(result.log, std::string("[TTS] Speak '") + sentence + "'").size();
    EXPECT_EQ(spoken, 3u) << result.log;
    EXPECT_EQ(LinesWith(result.log, "info Finish").size(), 1u) << result.log;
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
              nlohmann::json::array({kRunnerCell}))
        << kept->body;
}

} // namespace
} // namespace e2e
