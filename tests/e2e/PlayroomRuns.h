#pragma once
#include "tests/e2e/AppRun.h"

#include <nlohmann/json.hpp>

#include <string>

namespace e2e {

// The login calendar, which opens by itself at the first start of the room in a run while a
// present waits, closed without claiming it.
inline constexpr const char* kCloseLoginCalendar = "+1 tap DailyLogin/Board/Close\n";
// The way out of the room the runs take by default: the back button to the home page.
inline constexpr const char* kPlayroomBackHome = "+0 tap OverlayCanvas(Clone)/UniversalBack\n";

// The script of a playroom run: the home page's "Playroom" shortcut cell (cell-7600, whose
// group the child's kept game state makes the current one) tapped, the room awaited and its
// login calendar closed, then `steps`, then the back button to the home page and quit. Returns the script's file.
std::string PlayroomScript(AppRun& run, const std::string& steps);
// The same with more of the child's kept game state, another way out to the home page, and
// another first step in the room.
std::string PlayroomScript(AppRun& run, const std::string& steps, nlohmann::json gameData,
                           const std::string& exit = kPlayroomBackHome,
                           const std::string& opening = kCloseLoginCalendar);
// The playroom's tour marked as seen, so that its entry opens the room.
void SkipPlayroomTour(const AppRun& run);
// The demo child's balance of the currency at the stand-in; -1 without one.
int Balance(AppRun& run, const std::string& name);

// A character's five needs kept at 0 of 100, not draining: the child's kept game state's
// "needProgress".
nlohmann::json EmptyNeeds(const std::string& character = "Dovo");

// The child's kept game state with a character's five needs full and not draining but for the
// need of that index (in need order) at `value`.
nlohmann::json NeedsFullBut(int need, int value, const std::string& character = "Dovo");

// A Fun need raised by half from 0: 50, less the little it has drained since (the needs drain on
// the wall clock, which a slow machine stretches).
void ExpectFunRaisedByHalf(const nlohmann::json& value);

} // namespace e2e
