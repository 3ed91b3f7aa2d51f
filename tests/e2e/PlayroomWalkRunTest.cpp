#include "tests/e2e/AppRun.h"
#include "tests/e2e/PlayroomRuns.h"

#include <gtest/gtest.h>

#include <string>

namespace e2e {
namespace {

// In front of the seesaw at the front of the room, (0, 0, −4.2), as the room camera shows it
// while it stands on Dovo in the middle of the room; the seesaw stands between them.
constexpr const char* kBeyondTheSeesaw = "960 282";

// The playroom opened from the home page's "Playroom" cell: a tap on the floor beyond the seesaw
// walks the selected character, Dovo, there round the seesaw by its navigation agent.
TEST(PlayroomWalkRun, ATapOnTheFloorWalksTheSelectedCharacterRoundTheFurniture) {
    AppRun run;
    const std::string input = PlayroomScript(run, "+2 tap " + std::string(kBeyondTheSeesaw) + "\n+8 wait Playroom\n");
    const AppResult result = run.Run({"--seed", "1", "--input", input, "--seconds", "120"});
    ASSERT_EQ(result.status, 0) << result.log;
    const auto walks = LinesWith(result.log, "[NavMeshController] Dovo walks to (");
    ASSERT_EQ(walks.size(), 1u) << result.log;
    EXPECT_NE(walks[0].find(", -4."), std::string::npos) << walks[0];
    const std::size_t by = walks[0].find(" by ");
    ASSERT_NE(by, std::string::npos);
    EXPECT_GE(std::stoi(walks[0].substr(by + 4)), 3) << "round the seesaw: " << walks[0];
    std::size_t arrivals = 0;
    for (const std::string& line : LinesWith(result.log, "[NavMeshController] Dovo reached ("))
        if (line.find(", -4.1") != std::string::npos || line.find(", -4.2") != std::string::npos) ++arrivals;
    EXPECT_EQ(arrivals, 1u) << result.log;
    EXPECT_TRUE(LinesWith(result.log, "error ").empty()) << result.log;
}

// The warp's mat at the back wall between the shelf and the toy box, (0.8, 0, 4.6).
constexpr const char* kWarpMat = "1006 696";

// A tap on the warp's mat walks Dovo onto it, which loads the classroom, where Dovo stands at
// the warp's station; the back button leads home from there.
TEST(PlayroomWalkRun, AWalkOntoTheWarpMatLoadsTheClassroomWithTheCharacterAtTheWarp) {
    AppRun run;
    const std::string input = PlayroomScript(run, "+2 tap " + std::string(kWarpMat) + "\n+8 wait Playroom\n");
    const AppResult result = run.Run({"--seed", "1", "--input", input, "--seconds", "120"});
    ASSERT_EQ(result.status, 0) << result.log;
    EXPECT_EQ(LinesWith(result.log, "LoadScene:Zerezore3VClassRoom").size(), 1u) << result.log;
    EXPECT_EQ(LinesWith(result.log, "[Zerezore3VWarp] Dovo arrived through ClassRoom").size(), 1u) << result.log;
    EXPECT_EQ(LinesWith(result.log, "LoadScene:newLearningPath").size(), 2u) << result.log;
    EXPECT_TRUE(LinesWith(result.log, "error ").empty()) << result.log;
}

} // namespace
} // namespace e2e
