#include "tests/e2e/AppRun.h"
#include "tests/e2e/PlayroomRuns.h"

#include <gtest/gtest.h>

#include <string>

namespace e2e {
namespace {

// Behind the table at the room's back left, (−3.8, 0, 4), as the room camera shows it while it
// stands on Dovo in the middle of the room: the ray there meets the table first.
constexpr const char* kBehindTheTable = "737 685";

// The playroom opened from the home page's "Playroom" cell: a tap behind the table lands on the
// table, a fixture, and walks the selected character, Dovo, by its navigation agent to the
// table's station in front of it; Dovo is not hungry, so it leaves the table be.
TEST(PlayroomWalkRun, ATapOnAFixtureWalksTheSelectedCharacterToItsStation) {
    AppRun run;
    const std::string input = PlayroomScript(run, "+2 tap " + std::string(kBehindTheTable) + "\n+8 wait Playroom\n");
    const AppResult result = run.Run({"--seed", "1", "--input", input, "--seconds", "120"});
    ASSERT_EQ(result.status, 0) << result.log;
    EXPECT_EQ(LinesWith(result.log, "[NavMeshController] Dovo walks to Table").size(), 1u) << result.log;
    const auto arrivals = LinesWith(result.log, "[NavMeshController] Dovo reached (-3.");
    ASSERT_EQ(arrivals.size(), 1u) << result.log;
    EXPECT_NE(arrivals[0].find(", 1.6"), std::string::npos) << "at the station (-3.8, 0, 1.6): " << arrivals[0];
    EXPECT_TRUE(LinesWith(result.log, "[CharacterBehaviour] Dovo uses").empty()) << result.log;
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
