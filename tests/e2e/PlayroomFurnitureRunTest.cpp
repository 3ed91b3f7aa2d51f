#include "tests/e2e/AppRun.h"
#include "tests/e2e/PlayroomRuns.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <string>

namespace e2e {
namespace {

// In the room opened from the home page's "Playroom" cell, a tap on the television walks Dovo,
// whose Fun is low, to it, and watching plays the video the remote configuration names from
// the stand-in's content host; the refrigerator opens at a tap and the next opens the food
// shop; a tap on the bed shows its name, capitalised, in the word pop-up.
TEST(PlayroomFurnitureRun, TheTelevisionPlaysTheRefrigeratorOpensTheFoodShopAndTheBedSaysItsName) {
    AppRun run;
    const std::string input = PlayroomScript(run,
                                             "+2 tap Television\n+8 tap Refrigerator\n+2 tap Refrigerator\n"
                                             "+0 wait FoodPanel\n+1 tap Close{X}\n"
                                             "+2 tap RoomGeometry/Bed\n+0 wait IntroCanvas{Bed}\n+3 wait Playroom\n",
                                             NeedsFullBut(3, 30));
    const AppResult result = run.Run({"--seed", "1", "--input", input, "--seconds", "150"});
    ASSERT_EQ(result.status, 0) << result.log;
    EXPECT_EQ(LinesWith(result.log, "[CharacterBehaviour] Dovo uses Television").size(), 1u) << result.log;
    EXPECT_EQ(LinesWith(result.log, "[TvInteract] plays http://127.0.0.1:").size(), 1u) << result.log;
    const auto requests = run.Requests();
    EXPECT_TRUE(std::ranges::any_of(requests, [](const Request& r) {
        return r.path == "/media/clips/playroom-tv.mp4" && r.status == 200;
    })) << run.RequestLog();
    EXPECT_TRUE(LinesWith(result.log, "MediaPlayer: ").empty()) << result.log;
    EXPECT_EQ(LinesWith(result.log, "[Input] +0 wait FoodPanel").size(), 1u) << result.log;
    EXPECT_EQ(LinesWith(result.log, "[Input] +0 wait IntroCanvas{Bed}").size(), 1u) << result.log;
    EXPECT_TRUE(LinesWith(result.log, "exception ").empty()) << result.log;
}

} // namespace
} // namespace e2e
