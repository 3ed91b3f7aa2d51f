#include "tests/e2e/AppRun.h"

#include <gtest/gtest.h>

#include <string>

namespace e2e {
namespace {

// The taps that fly the jetpack through its run. The first waits for the start (the cover
// blocks the tap area until the introduction has been spoken); then a tap every half second
// holds the character level at the scene's jump force, and one every 0.66 s at the stronger
// force it has from the first wall on. A tap waits while a wall's stun blocks the controls,
// so it comes as the character moves again. The run's draws are seeded and its clock fixed, so
// these taps collect the words in the same flight every run: the word drawn last completed by
// the 68th tap.
std::string Flight() {
    std::string taps = "0 tap JetPackCanvas/TapArea\n";
    for (int i = 0; i < 9; ++i) taps += "+0.5 tap JetPackCanvas/TapArea\n";
    for (int i = 0; i < 58; ++i) taps += "+0.66 tap JetPackCanvas/TapArea\n";
    return taps;
}

// The jetpack game, opened by its developer scene in a test build of a signed-in run, fetches the
// stand-in's RUNNINGGAME set "run-pets" and is flown by taps until the two cats and three birds
// are collected (the bird's word spoken each time, the cat's own sound played); then the
// character flies off, the guide cheers and the learning path moves on once: the activity is
// kept as completed and the coin screen's button collects the coins with one reward request.
TEST(JetpackRun, TheDeveloperSceneIsFlownToItsEndAndMovesTheLearningPathOnOnce) {
    AppRun run;
    run.Setting("test_build", "true");
    run.SignInDemoAccount();
    const std::string input = run.WriteFile("jetpack.txt", Flight() + "+0 tap CanvasCoin(Clone)/PanelCoin/NextButton\n"
                                                                      "+5 quit\n")
                                  .string();
    const AppResult result = run.Run({"--scene", "JetPackGame", "--seed", "6", "--input", input, "--seconds", "150"});
    ASSERT_EQ(result.status, 0) << result.log;
    ASSERT_EQ(LinesWith(result.log, "[Input] +5 quit").size(), 1u) << result.log;
    EXPECT_EQ(LinesWith(result.log, "SendWebRequest 'GET' uri :" + run.Origin() +
                                        "/api/game?game_type=RUNNINGGAME&game_id=run-pets")
                  .size(),
              1u)
        << result.log;
    EXPECT_EQ(LinesWith(result.log, "[TTS] Speak 'bird'").size(), 3u) << result.log;
    std::size_t progress = 0;
    std::size_t rewards = 0;
    for (const Request& request : run.Requests()) {
        if (request.method == "POST" && request.path == "/api/learningpath/user" && request.status == 200) ++progress;
        if (request.method == "POST" && request.path == "/api/reward/child" && request.status == 200) ++rewards;
    }
    EXPECT_EQ(progress, 1u) << run.RequestLog();
    EXPECT_EQ(rewards, 1u) << run.RequestLog();
}

} // namespace
} // namespace e2e
