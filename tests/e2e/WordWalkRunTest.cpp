#include "tests/e2e/AppRun.h"

#include <gtest/gtest.h>

#include <string>

namespace e2e {
namespace {

// The cards lie in a row in front of the race camera, low on the 1920 x 1080 screen: n cards half a
// world unit apart, centred, three units away, at a vertical field of view of 60 degrees.
std::string Card(int index, int count) {
    const float x = (static_cast<float>(1 - count) * 0.25f + 0.5f * static_cast<float>(index)) / 3.0f;
    return std::to_string(static_cast<int>(960.0f + x * 935.31f)) + " 228";
}

std::string Tap(int index, int count) { return "+0.3 tap " + Card(index, count) + "\n"; }

// Each board opens once the cards of the last one are gone (two seconds after its answer).
const std::string kNextBoard = "+2.5 wait MainCamera/Cards/Card0\n";

// Free play of the word walk, opened by its developer scene (no cell or lesson opens it), in the app
// against the stand-in's sample category "walk-colours": quick play, then the five questions answered
// on their cards (a tap, two, three, an order dragged, two pairs) to the result panel, and the race's
// results saved once.
TEST(WordWalkRun, FreePlayIsPlayedOnItsCardsToTheResultPanel) {
    AppRun run;
    run.SignInDemoAccount();
    // A test build, whose developer scenes open.
    run.Setting("test_build", "true");
    const std::string script =
        "0 wait WordWalkCanvas/SetupRoom/QuickPlay\n+1 tap WordWalkCanvas/SetupRoom/QuickPlay\n" + kNextBoard +
        Tap(0, 3) + kNextBoard + Tap(0, 3) + Tap(2, 3) + kNextBoard + Tap(0, 4) + Tap(1, 4) + Tap(3, 4) + kNextBoard +
        "+0.3 drag " + Card(1, 2) + " " + Card(0, 2) + " 0.6\n" + kNextBoard + Tap(0, 4) + Tap(2, 4) + Tap(1, 4) +
        Tap(3, 4) + "+3 wait WordWalkCanvas/ResultPanel/MenuButton\n+1 quit\n";
    const std::string input = run.WriteFile("word-walk.txt", script).string();
    const AppResult result = run.Run({"--scene", "WordWalkFreePlay", "--input", input, "--seconds", "150"});
    EXPECT_EQ(result.status, 0) << result.log;
    EXPECT_EQ(LinesWith(result.log, "[Input] +1 quit").size(), 1u) << result.log;
    EXPECT_EQ(LinesWith(result.log, ">>>CallbackSentAnswer : Correct answer").size(), 5u) << result.log;
    EXPECT_TRUE(LinesWith(result.log, ">>>CallbackSentAnswer : Wrong answer").empty()) << result.log;
    std::size_t saved = 0;
    for (const Request& request : run.Requests())
        saved += request.method == "POST" && request.path == "/api/game/result";
    EXPECT_EQ(saved, 1u) << run.RequestLog();
    EXPECT_TRUE(LinesWith(result.log, "exception ").empty()) << result.log;
}

} // namespace
} // namespace e2e
