#include "tests/e2e/AppRun.h"
#include "tests/e2e/PlayroomGameEnd.h"
#include "tests/e2e/PlayroomRuns.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace e2e {
namespace {

// A shot: the finger on the ball (at the bottom middle of the 1920 x 1080 screen) drawn up and to
// the right, towards the goal's far corner; by default 2 s after the step before.
const std::string kDrag = "drag 960 273 1046 493 0.3\n";
const std::string kShot = "+2 " + kDrag;

// The soccer game from the playroom's quest entry, in the app process against the stand-in
// process: the daily quest "Score a goal" opens it; after the count-down the child shoots a few
// times by dragging the ball, the seed's keeper letting eight of them in; at the end of the match
// half the goals are paid in jewels at the stand-in and the game leads back to the room with
// Dovo's Fun raised by half and the quest counted in the save.
TEST(PlayroomSoccerRun, TheSoccerQuestPlaysTheMatchAndLeadsBackToTheRoom) {
    AppRun run;
    std::string shots;
    for (int i = 0; i < 8; ++i) shots += kShot;
    const std::string steps =
        "+2 tap PlayroomCanvas/SoccerQuest\n+0 wait SoccerCanvas/Clock\n+5 drag 960 273 1046 493 0.3\n" + shots +
        "+0 wait SoccerCanvas/GroupScore/Score{8}\n+0 wait GameController\n";
    const std::string input =
        PlayroomScript(run, steps, {{"needProgress", EmptyNeeds()}, {"soccerGameData", {{"isTutorial", true}}}});
    const AppResult result = run.Run({"--seed", "1", "--input", input, "--seconds", "300"});
    ASSERT_EQ(result.status, 0) << result.log;
    ASSERT_EQ(LinesWith(result.log, "[Input] +1 quit").size(), 1u) << result.log;
    EXPECT_EQ(LinesWith(result.log, "LoadScene:SoccerGame").size(), 1u) << result.log;
    EXPECT_EQ(LinesWith(result.log, "LoadScene:ZereZore3V").size(), 2u) << result.log;

    EXPECT_EQ(LinesWith(result.log, "[Input] +0 wait SoccerCanvas/GroupScore/Score{8}").size(), 1u) << result.log;
    EXPECT_EQ(LinesWith(result.log, "SendWebRequest 'POST' uri :" + run.Origin() + "/api/reward/child").size(), 1u)
        << result.log;
    EXPECT_EQ(Balance(run, "jewel"), 100 + 8 / 2) << run.RequestLog();

    EXPECT_EQ(SavedQuestCount(run, "daily_soccer"), 1);
    ExpectFunRaisedByHalf(KeptGameData(run)["needProgress"]["characters"]["Dovo"][3]["_value"]);
}

// The first soccer game of a child: the guided practice credits 2 jewels at the stand-in; two
// practice shots bring the speed skill's finger, the child taps the skill (paid at the stand-in)
// and shoots the fire ball; after the practice the match's count-down starts, the child shoots
// until the time is up, and the end keeps the practice as done in the child's record.
TEST(PlayroomSoccerRun, TheFirstMatchTakesTheChildThroughThePracticeFirst) {
    AppRun run;
    std::string shots;
    for (int i = 0; i < 8; ++i) shots += kShot;
    const std::string steps = "+2 tap PlayroomCanvas/SoccerQuest\n+0 wait SoccerCanvas/Tutorial/Step-1\n+1 " + kDrag +
                              kShot +
                              "+0 wait SoccerCanvas/Tutorial/FingerStep3\n"
                              "+0 tap SoccerCanvas/SkillPanel/Skills/SpeedUp/Use\n" +
                              kShot + "+0 wait SoccerCanvas/CountNumber\n+3 " + kDrag + shots +
                              "+0 wait SoccerCanvas/TimeUpPanel\n+0 wait GameController\n";
    const std::string input =
        PlayroomScript(run, steps, {{"needProgress", EmptyNeeds()}, {"soccerGameData", {{"isTutorial", false}}}});
    const AppResult result = run.Run({"--seed", "1", "--input", input, "--seconds", "300"});
    ASSERT_EQ(result.status, 0) << result.log;
    ASSERT_EQ(LinesWith(result.log, "[Input] +1 quit").size(), 1u) << result.log;
    EXPECT_EQ(LinesWith(result.log, "LoadScene:SoccerGame").size(), 1u) << result.log;
    EXPECT_EQ(LinesWith(result.log, "LoadScene:ZereZore3V").size(), 2u) << result.log;
    EXPECT_EQ(LinesWith(result.log, "Tutorial has finish").size(), 1u) << result.log;

    // The demo child starts with 100 jewels: 2 for the practice, 3 for the speed skill, and the
    // match's coins on top, each answered with the new balance.
    std::vector<int> balances;
    for (const std::string& line : LinesWith(result.log, "'POST' uri :" + run.Origin() + "/api/reward/child")) {
        const std::size_t at = line.find(R"("amount":)");
        if (at != std::string::npos) balances.push_back(std::stoi(line.substr(at + 9)));
    }
    ASSERT_EQ(balances.size(), 3u) << result.log;
    EXPECT_EQ(balances[0], 100 + 2);
    EXPECT_EQ(balances[1], 100 + 2 - 3);
    EXPECT_GT(balances[2], balances[1]);
    EXPECT_EQ(Balance(run, "jewel"), balances[2]);
    EXPECT_EQ(KeptGameData(run)["soccerGameData"]["isTutorial"], true);
    EXPECT_EQ(SavedQuestCount(run, "daily_soccer"), 1);
    ExpectFunRaisedByHalf(KeptGameData(run)["needProgress"]["characters"]["Dovo"][3]["_value"]);
}

} // namespace
} // namespace e2e
