#include "tests/e2e/AppRun.h"
#include "tests/e2e/PlayroomRuns.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <string>

namespace e2e {
namespace {

constexpr const char* kPauseMenuExit = "+0 tap OverlayCanvas(Clone)/UniversalPause/PauseBtn\n"
                                       "+1 tap OverlayCanvas(Clone)/UniversalPause/MenuPanel/ExitBtn\n";

// The room's display shows once a character is selected, with the demo child's 100 jewels
// from the stand-in; its zoom button shows the whole room and brings it back; the pause
// menu's exit records the leaving and goes to the learning path, the display gone with the room.
TEST(PlayroomInterfaceRun, TheDisplayShowsTheJewelsZoomsOutAndBackAndThePauseMenuLeadsToTheLearningPath) {
    AppRun run;
    const std::string input = PlayroomScript(run,
                                             "+3 tap PlayroomCanvas/InterfaceControl/ZoomButton\n"
                                             "+2 tap PlayroomCanvas/InterfaceControl/ZoomButton\n+2 wait Playroom\n",
                                             nlohmann::json::object(), kPauseMenuExit);
    const AppResult result = run.Run({"--input", input, "--seconds", "120"});
    ASSERT_EQ(result.status, 0) << result.log;
    EXPECT_EQ(LinesWith(result.log, "[InterfaceControl] shown").size(), 1u) << result.log;
    EXPECT_FALSE(LinesWith(result.log, "[InterfaceControl] jewels 100").empty()) << result.log;
    const auto zooms = LinesWith(result.log, "[InterfaceControl] zoom ");
    ASSERT_EQ(zooms.size(), 2u) << result.log;
    EXPECT_NE(zooms[0].find("zoom out"), std::string::npos) << zooms[0];
    EXPECT_NE(zooms[1].find("zoom back"), std::string::npos) << zooms[1];
    EXPECT_EQ(LinesWith(result.log, "LoadScene:newLearningPath").size(), 2u) << result.log;
    const auto requests = run.Requests();
    EXPECT_EQ(
        std::count_if(requests.begin(), requests.end(), [](const Request& r) { return r.event == "Exit Playroom"; }), 1)
        << run.RequestLog();
    EXPECT_TRUE(LinesWith(result.log, "exception ").empty()) << result.log;
}

} // namespace
} // namespace e2e
