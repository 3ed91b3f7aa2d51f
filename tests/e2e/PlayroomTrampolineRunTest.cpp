#include "tests/e2e/AppRun.h"
#include "tests/e2e/PlayroomGameEnd.h"
#include "tests/e2e/PlayroomRuns.h"
#include "tests/e2e/SpokenScript.h"

#include <gtest/gtest.h>

#include <string>

namespace e2e {
namespace {

// The trampoline from the playroom's quest entry, in the app process against the stand-in
// process: the daily quest "Bounce high" opens it; the child keeps a finger on the screen while
// the character bounces, boosting its falls through the tap zone; asked for the first word's
// picture, the child says "cat" into the microphone, the stand-in's recogniser hears it and the
// game answers "Correct"; a coin touched on the way is credited at the stand-in; at the end of
// the clock the game leads back to the room with Dovo's Fun raised by half and the quest counted
// in the save.
TEST(PlayroomTrampolineRun, TheTrampolineQuestPlaysTheGameAndLeadsBackToTheRoom) {
    AppRun run;
    SpokenScript voice(run);
    const std::string hold = "+0.5 hold 960 540 960 540 2\n";
    const std::string steps =
        voice.Spoken("+2 tap PlayroomCanvas/TrampolineQuest\n+0 wait TrampolineCanvas/Clock\n" + hold + hold +
                     "+0 answer cat.\n+0 wait TrampolineCanvas/Respond{Correct!}\n" + hold + hold + hold + hold +
                     "+0 wait GameController\n");
    const std::string input = PlayroomScript(run, steps, {{"needProgress", EmptyNeeds()}});
    const AppResult result = run.Run({"--seed", "1", "--input", input, "--seconds", "300"});
    ASSERT_EQ(result.status, 0) << result.log;
    ASSERT_EQ(LinesWith(result.log, "[Input] +1 quit").size(), 1u) << result.log;
    EXPECT_EQ(LinesWith(result.log, "LoadScene:Trampoline").size(), 1u) << result.log;
    EXPECT_EQ(LinesWith(result.log, "LoadScene:ZereZore3V").size(), 2u) << result.log;
    EXPECT_EQ(LinesWith(result.log, "[TTS] Speak 'Can you say cat'").size(), 1u) << result.log;
    EXPECT_EQ(LinesWith(result.log, "[Input] +0 wait TrampolineCanvas/Respond{Correct!}").size(), 1u) << result.log;
    EXPECT_GT(Balance(run, "jewel"), 100) << run.RequestLog();
    EXPECT_EQ(SavedQuestCount(run, "daily_trampoline"), 1);
    ExpectFunRaisedByHalf(KeptGameData(run)["needProgress"]["characters"]["Dovo"][3]["_value"]);
}

} // namespace
} // namespace e2e
