#include "tests/e2e/AppRun.h"
#include "tests/e2e/PlayroomRuns.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>

namespace e2e {
namespace {

// Dovo's needs, kept full and not draining but for Energy at 30 %.
nlohmann::json TiredDovo() {
    const std::string now = std::to_string(
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
            .count());
    nlohmann::json needs = nlohmann::json::array();
    for (int need = 0; need < 5; ++need)
        needs.push_back({{"_value", need == 2 ? 30 : 100}, {"_timestamp", now}, {"_valueMax", 100}, {"_fillSpeed", 0}});
    return {{"needProgress", {{"characters", {{"Dovo", needs}}}}}};
}

// A need below 40 % puts its bubble over the character; a tap on the bubble walks the character
// to the bed's spot and has it say the need's line.
TEST(PlayroomBubbleRun, ANeedsBubbleShowsAndATapOnItMakesTheCharacterSpeak) {
    AppRun run;
    const std::string input =
        PlayroomScript(run, "+1 tap PlayroomCanvas/NeedBubbles/BubbleQuest(Clone)\n+3 wait Playroom\n", TiredDovo());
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
