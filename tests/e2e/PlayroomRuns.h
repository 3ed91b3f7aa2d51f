#pragma once
#include "tests/e2e/AppRun.h"

#include <nlohmann/json.hpp>

#include <string>

namespace e2e {

// The script of a playroom run: the home page's "Playroom" shortcut cell (cell-7600, whose
// group the child's kept game state makes the current one) tapped, the room awaited, then
// `steps`, then the back button to the home page and quit. Returns the script's file.
std::string PlayroomScript(AppRun& run, const std::string& steps);
// The same with more of the child's kept game state.
std::string PlayroomScript(AppRun& run, const std::string& steps, nlohmann::json gameData);

} // namespace e2e
