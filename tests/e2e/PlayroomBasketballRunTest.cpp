#include "tests/e2e/AppRun.h"
#include "tests/e2e/PlayroomGameEnd.h"
#include "tests/e2e/PlayroomRuns.h"

#include <gtest/gtest.h>

#include <string>

namespace e2e {
namespace {

// A throw: the finger on the ball (low in the middle of the 1920 x 1080 screen) flicked straight
// up, then the time the ball boy takes to bring the ball back.
const std::string kFlick = "+5 drag 960 280 960 600 0.1\n";

// The basketball game from the playroom's quest entry, in the app process against the stand-in
// process: the daily quest "Shoot some hoops" opens it; after the count-down the child throws the
// ball by flicking it until the time is up; the points are paid as jewels at the stand-in and the
// game leads back to the room with Dovo's Fun raised by half and the quest counted in the save.
TEST(PlayroomBasketballRun, TheBasketballQuestPlaysTheGameAndLeadsBackToTheRoom) {
    AppRun run;
    std::string flicks;
    for (int i = 0; i < 12; ++i) flicks += kFlick;
    const std::string steps = "+2 tap PlayroomCanvas/BasketballQuest\n+0 wait BasketballCanvas/Clock\n" + flicks +
                              "+0 wait CanvasCoin(Clone)/PanelCoin/NextButton\n"
                              "+0 tap CanvasCoin(Clone)/PanelCoin/NextButton\n+0 wait GameController\n";
    const std::string input =
        PlayroomScript(run, steps, {{"needProgress", EmptyNeeds()}, {"basketballGameData", {{"isTutorial", true}}}});
    const AppResult result = run.Run({"--seed", "1", "--input", input, "--seconds", "300"});
    ASSERT_EQ(result.status, 0) << result.log;
    ASSERT_EQ(LinesWith(result.log, "[Input] +1 quit").size(), 1u) << result.log;
    EXPECT_EQ(LinesWith(result.log, "LoadScene:Basketball").size(), 1u) << result.log;
    EXPECT_EQ(LinesWith(result.log, "LoadScene:ZereZore3V").size(), 2u) << result.log;
    EXPECT_EQ(LinesWith(result.log, "End").size(), 1u) << result.log;

    // The demo child starts with 100 jewels; the points came on top.
    EXPECT_GT(Balance(run, "jewel"), 100);
    EXPECT_EQ(SavedQuestCount(run, "daily_basketball"), 1);
    ExpectFunRaisedByHalf(KeptGameData(run)["needProgress"]["characters"]["Dovo"][3]["_value"]);
}

} // namespace
} // namespace e2e
