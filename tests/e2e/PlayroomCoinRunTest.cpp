#include "tests/e2e/AppRun.h"
#include "tests/e2e/PlayroomRuns.h"
#include "tests/e2e/GameRows.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>

namespace e2e {
namespace {

// On the default screen (1920 × 1080) with the room camera as the room opens: the coin at the
// bottom of the canvas, the claw machine in the back right corner, and a spot of the floor.
constexpr const char* kCoin = "1410 135";
constexpr const char* kClawMachine = "1172 740";
constexpr const char* kFloor = "700 400";

// The playroom's coin, dragged from its place: let go over the floor it goes back and nothing
// opens; let go over the claw machine, the claw machine's game opens a second later.
TEST(PlayroomCoinRun, TheCoinLetGoOverTheClawMachineOpensItsGameAndElsewhereGoesBack) {
    AppRun run;
    run.KeepChildGameData(nlohmann::json{{"home_group_index", GroupOf("cell-7600")}}.dump());
    SkipPlayroomTour(run);
    const std::string input =
        run.WriteFile("coin.txt", std::string("0 tap GroupItem(Clone)/NewCellItem(Clone)[cell-7600]{Playroom}\n"
                                              "+0 wait GameController\n") +
                                      kCloseLoginCalendar + "+3 drag " + kCoin + " " + kFloor +
                                      " 0.5\n+2 wait PlayroomCanvas/ClawCoin/CoinPicture\n" + "+0 drag " + kCoin + " " +
                                      kClawMachine + " 0.5\n+0 wait ClawMachineCanvas/TutorialButton\n+1 quit\n")
            .string();
    const AppResult result = run.Run({"--input", input, "--seconds", "120"});
    ASSERT_EQ(result.status, 0) << result.log;
    ASSERT_EQ(LinesWith(result.log, "[Input] +1 quit").size(), 1u) << result.log;
    const std::size_t overTheMachine = result.log.find("[Input] +0 drag " + std::string(kCoin));
    ASSERT_NE(overTheMachine, std::string::npos) << result.log;
    EXPECT_TRUE(LinesWith(result.log.substr(0, overTheMachine), "LoadScene:ClawMachineGame").empty()) << result.log;
    EXPECT_EQ(LinesWith(result.log.substr(overTheMachine), "LoadScene:ClawMachineGame").size(), 1u) << result.log;
}

} // namespace
} // namespace e2e
