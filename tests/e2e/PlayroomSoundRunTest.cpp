#include "tests/e2e/AppRun.h"
#include "tests/e2e/PlayroomRuns.h"

#include <gtest/gtest.h>

#include <string>

namespace e2e {
namespace {

// The room's music is the tune the stand-in's remote configuration names, fetched once as the
// room starts.
TEST(PlayroomSoundRun, TheRoomFetchesTheConfiguredTuneOnce) {
    AppRun run;
    const std::string input = PlayroomScript(run, "+3 wait Playroom\n");
    const AppResult result = run.Run({"--input", input, "--seconds", "90"});
    EXPECT_EQ(result.status, 0) << result.log;
    EXPECT_EQ(LinesWith(result.log, "LoadScene:ZereZore3V").size(), 1u) << result.log;
    EXPECT_EQ(LinesWith(result.log, "GetAudioClip " + run.Origin() + "/media/music/playroom-tune.mp3").size(), 1u)
        << result.log;
    EXPECT_TRUE(LinesWith(result.log, "error ").empty()) << result.log;
}

} // namespace
} // namespace e2e
