#include "tests/e2e/AppRun.h"
#include "tests/e2e/PlayroomRuns.h"

#include "engine/files/Files.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <string>

namespace e2e {
namespace {

// The child's quest points have passed every step of the built-in total track (a coin, the star
// vest and a drum): the card of the reached steps comes 2 s into the room, and its button grants
// them: the coins, the vest into the closet and the drum bought at the stand-in's shop for
// jewels credited first, so the balance gains only the coins.
TEST(PlayroomTotalRewardRun, TheReachedTotalStepsCardGrantsACostumeAndAToy) {
    AppRun run;
    const nlohmann::json saved = {{"total_point", 300}};
    std::filesystem::create_directories(run.AppData() / "Resources/Save");
    ASSERT_TRUE(engine::Files::WriteText(run.AppData() / "Resources/Save/AllQuestSaved.json", saved.dump()));
    const std::string input =
        PlayroomScript(run, "+1 tap DisplayTotalReward_Canvas(Clone)/Panel/ClaimButton\n+4 wait Playroom\n");
    const AppResult result = run.Run({"--input", input, "--seconds", "150"});
    ASSERT_EQ(result.status, 0) << result.log;
    EXPECT_EQ(LinesWith(result.log, "[Input] +1 quit").size(), 1u) << result.log;

    // The vest is the child's as the claim's upload of the game data says.
    EXPECT_FALSE(LinesWith(result.log, R"("costume":{"owned":["ribbon_bow","shirt_star"])").empty()) << result.log;
    const auto requests = run.Requests();
    EXPECT_EQ(
        std::count_if(requests.begin(), requests.end(),
                      [](const Request& r) { return r.method == "POST" && r.path == "/api/shop" && r.status == 200; }),
        1)
        << run.RequestLog();
    EXPECT_EQ(Balance(run, "jewel"), 105) << "the 100 of the demo child and the 5 coins";
    EXPECT_TRUE(LinesWith(result.log, "exception ").empty()) << result.log;
}

} // namespace
} // namespace e2e
