#include "tests/e2e/AppRun.h"
#include "tests/e2e/PlayroomRuns.h"

#include <gtest/gtest.h>

#include <string>

namespace e2e {
namespace {

// A need below 40 % puts its bubble over the character; a tap on the bubble walks the character
// to the bed's spot and has it say the need's line.
TEST(PlayroomBubbleRun, ANeedsBubbleShowsAndATapOnItMakesTheCharacterSpeak) {
    AppRun run;
    const std::string input = PlayroomScript(
        run, "+1 tap PlayroomCanvas/NeedBubbles/BubbleQuest(Clone)\n+3 wait Playroom\n", NeedsFullBut(2, 30));
    const AppResult result = run.Run({"--input", input, "--seconds", "150"});
    EXPECT_EQ(result.status, 0) << result.log;
    EXPECT_FALSE(LinesWith(result.log, " shows the bubble of need ").empty()) << result.log;
    EXPECT_EQ(LinesWith(result.log, "[Input] +1 tap PlayroomCanvas/NeedBubbles/BubbleQuest(Clone)").size(), 1u)
        << result.log;
    EXPECT_FALSE(LinesWith(result.log, "[CharacterBehaviour] Dovo says Energy_React: ").empty()) << result.log;
    EXPECT_TRUE(LinesWith(result.log, "exception ").empty()) << result.log;
}

} // namespace
} // namespace e2e
