#include "tests/e2e/AppRun.h"
#include "tests/e2e/PlayroomRuns.h"

#include <gtest/gtest.h>

#include <string>

namespace e2e {
namespace {

// Behind the table at the room's back left, (−3.8, 0, 4), as the room camera shows it while it
// stands on Dovo in the middle of the room.
constexpr const char* kBehindTheTable = "737 685";

// The playroom opened from the home page's "Playroom" cell: a tap on the floor behind the table
// walks the selected character, Dovo, there round the table by its navigation agent.
TEST(PlayroomWalkRun, ATapOnTheFloorWalksTheSelectedCharacterRoundTheFurniture) {
    AppRun run;
    const std::string input = PlayroomScript(run, "+2 tap " + std::string(kBehindTheTable) + "\n+8 wait Playroom\n");
    const AppResult result = run.Run({"--seed", "1", "--input", input, "--seconds", "120"});
    ASSERT_EQ(result.status, 0) << result.log;
    const auto walks = LinesWith(result.log, "[NavMeshController] Dovo walks to (-3.");
    ASSERT_EQ(walks.size(), 1u) << result.log;
    const std::size_t by = walks[0].find(" by ");
    ASSERT_NE(by, std::string::npos);
    EXPECT_GE(std::stoi(walks[0].substr(by + 4)), 3) << "round the table: " << walks[0];
    EXPECT_EQ(LinesWith(result.log, "[NavMeshController] Dovo reached (-3.").size(), 1u) << result.log;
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
