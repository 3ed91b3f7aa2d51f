#include "tests/e2e/AppRun.h"
#include "tests/e2e/PlayroomRuns.h"

#include <gtest/gtest.h>

#include <string>

namespace e2e {
namespace {

// The room as the room camera shows it on the default screen (1920 × 1080): the second
// character, Pira, stands at (2.5, 0, 1.5), its middle here; the floor in front of the
// remembered one lies across the lower part of the screen.
constexpr const char* kSecondCharacter = "1135 657";
constexpr const char* kDragOverTheFloor = "960 300 1260 300 0.5";

// The playroom, opened from the home page's "Playroom" shortcut cell of a signed-in run: its
// cameras stand with PanFollow live; a tap on the second character selects it and points the
// cameras at it, a drag over the floor pans the room, the zoom button shows the whole room and
// a second tap brings it close again, and the back button leads home with nothing left of the
// room.
TEST(PlayroomRun, ATapSelectsTheSecondCharacterADragPansTheZoomButtonZoomsAndTheBackButtonLeadsHome) {
    AppRun run;
    const std::string input =
        PlayroomScript(run, "+3 tap " + std::string(kSecondCharacter) + "\n+2 drag " + kDragOverTheFloor +
                                "\n+1 tap ZoomCanvas/ZoomButton\n+1 tap ZoomCanvas/ZoomButton\n+1 wait Playroom\n");
    const AppResult result = run.Run({"--input", input, "--seconds", "120"});
    EXPECT_EQ(result.status, 0) << result.log;
    EXPECT_EQ(LinesWith(result.log, "LoadScene:ZereZore3V").size(), 1u) << result.log;
    EXPECT_EQ(LinesWith(result.log, "LoadScene:newLearningPath").size(), 2u) << result.log;
    const std::string cameras = ", cameras PanFollow 20 Zoom 10 ZoomRight 10 ZoomShortSpeak 10 ZoomOut 10";
    EXPECT_EQ(LinesWith(result.log, "[GameController] selected Dovo" + cameras).size(), 1u) << result.log;
    EXPECT_EQ(LinesWith(result.log, "[GameController] selected Pira" + cameras).size(), 1u) << result.log;
    const auto panned = LinesWith(result.log, "[GameController] panned the room to x -");
    EXPECT_EQ(panned.size(), 1u) << result.log;
    EXPECT_EQ(LinesWith(result.log, "[ZoomInOut] zoomed out").size(), 1u) << result.log;
    EXPECT_EQ(LinesWith(result.log, "[ZoomInOut] zoomed in").size(), 1u) << result.log;
    EXPECT_TRUE(LinesWith(result.log, "error ").empty()) << result.log;
    EXPECT_TRUE(LinesWith(result.log, "exception ").empty()) << result.log;
}

} // namespace
} // namespace e2e
