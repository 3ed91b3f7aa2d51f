#include "tests/e2e/AppRun.h"
#include "tests/e2e/PlayroomGameEnd.h"
#include "tests/e2e/PlayroomRuns.h"

#include <gtest/gtest.h>

#include <string>

namespace e2e {
namespace {

// On the 1920 x 1080 screen the camera looks down on the table: the banana lies on the front
// plate, the burger on the plate to its left, the cake on the plate behind that; Dovo sits behind
// the table. A round drags each food onto Dovo, two seconds apart, the time a bite keeps Dovo
// busy: Dovo takes the food it asks for and turns the others away.
const std::string kRound = "+2 drag 960 338 960 740 0.4\n+2 drag 803 415 960 740 0.4\n"
                           "+2 drag 822 540 960 740 0.4\n";

// The eating game from the playroom's quest entry, in the app process against the stand-in
// process: the daily item quest "Lunch time" opens it; Dovo, alone at the table, asks for one of
// the demo child's foods after another, and the child drags them onto Dovo until it is full:
// five bites of 20 % each. Every bite took one of the child's foods away at the stand-in, the
// item quest is complete, Dovo's Hunger is full and the game has led back to the room.
TEST(PlayroomEatingRun, TheItemQuestFeedsDovoUntilFullAndLeadsBackToTheRoom) {
    AppRun run;
    std::string rounds;
    // Every wish is on one of the next three drags, so five rounds fill Dovo whatever it asks for;
    // the drags left over after the game land on the room's floor.
    for (int i = 0; i < 5; ++i) rounds += kRound;
    const std::string steps =
        "+2 tap PlayroomCanvas/EatingQuest\n+0 wait Plate1/Food/BANANA(Clone)\n" + rounds + "+0 wait GameController\n";
    const std::string input = PlayroomScript(run, steps, {{"needProgress", EmptyNeeds()}});
    const AppResult result = run.Run({"--seed", "1", "--input", input, "--seconds", "300"});
    ASSERT_EQ(result.status, 0) << result.log;
    ASSERT_EQ(LinesWith(result.log, "[Input] +1 quit").size(), 1u) << result.log;
    EXPECT_EQ(LinesWith(result.log, "LoadScene:EatingGame").size(), 1u) << result.log;
    EXPECT_EQ(LinesWith(result.log, "LoadScene:ZereZore3V").size(), 2u) << result.log;
    EXPECT_EQ(LinesWith(result.log, "info eat").size(), 5u) << result.log;
    EXPECT_EQ(LinesWith(result.log, "info Full").size(), 1u) << result.log;

    int deductions = 0;
    for (const Request& request : run.Requests())
        if (request.method == "PUT" && request.path == "/api/shop/user/deduct/amount" && request.status == 200)
            ++deductions;
    EXPECT_EQ(deductions, 5) << run.RequestLog();
    EXPECT_EQ(SavedQuestCount(run, "daily_eating"), 5);
    const auto hunger = KeptGameData(run)["needProgress"]["characters"]["Dovo"][1]["_value"];
    ASSERT_TRUE(hunger.is_number()) << KeptGameData(run).dump();
    EXPECT_GE(hunger.get<double>(), 95.0);
    EXPECT_TRUE(LinesWith(result.log, "exception ").empty()) << result.log;
}

} // namespace
} // namespace e2e
