#include "tests/e2e/AppRun.h"
#include "tests/e2e/PlayroomRuns.h"

#include "engine/files/Files.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <string>

namespace e2e {
namespace {

// Dovo, selected, stands in the middle of the room's view at first: its body here, and a point
// of the floor to the left, nearer the camera, to carry it to.
constexpr const char* kDragDovo = "960 600 700 450 1.0";

// The playroom opened from the home page's "Playroom" cell shows its first cast with Dovo
// selected; a drag lifts Dovo and drops it on a free cell; a minute in the room has its
// characters greet and walk; leaving for home writes the remembered cast and uploads the
// child's game data, with the needs, once.
TEST(PlayroomLifeRun, AMinuteInTheRoomGreetsWalksADragMovesDovoAndLeavingRemembersTheCast) {
    AppRun run;
    // The cast has been dressed before, so that no first visit of the closet uploads the game data.
    const nlohmann::json dressed = {{"costume",
                                     {{"owned", {"ribbon_bow"}},
                                      {"save",
                                       {{"Dovo", nlohmann::json::object()},
                                        {"Pira", nlohmann::json::object()},
                                        {"Frillo", nlohmann::json::object()},
                                        {"Ombly", nlohmann::json::object()}}}}}};
    const std::string input =
        PlayroomScript(run, "+2 drag " + std::string(kDragDovo) + "\n+57 wait Playroom\n", dressed);
    const AppResult result = run.Run({"--seed", "1", "--input", input, "--seconds", "120"});
    ASSERT_EQ(result.status, 0) << result.log;
    EXPECT_EQ(LinesWith(result.log, "[GameController] selected Dovo").size(), 1u) << result.log;
    EXPECT_GE(LinesWith(result.log, "Can't find Key:SayHi").size(), 4u) << "greetings of the cast";
    EXPECT_GE(LinesWith(result.log, " walks to ").size(), 1u) << "a walk";
    EXPECT_EQ(LinesWith(result.log, "[CharacterBehaviour] Dovo lifted").size(), 1u) << result.log;
    EXPECT_EQ(LinesWith(result.log, "[CharacterBehaviour] Dovo dropped toward (-").size(), 1u) << result.log;
    EXPECT_TRUE(LinesWith(result.log, "error ").empty()) << result.log;

    const auto saved = engine::Files::ReadText(run.AppData() / "Resources/Save/MemorizeCharacters.json");
    ASSERT_TRUE(saved);
    const nlohmann::json cast = nlohmann::json::parse(*saved);
    EXPECT_EQ(cast["selected"], 1);
    EXPECT_EQ(cast["infos"].size(), 4u) << *saved;
    // The app's requests begin with its master configuration, after the test's own sign-in.
    const auto requests = run.Requests();
    const auto appStart =
        std::ranges::find_if(requests, [](const Request& r) { return r.path == "/master/vorlex_master.json"; });
    EXPECT_EQ(std::count_if(appStart, requests.end(),
                            [](const Request& r) { return r.method == "POST" && r.path == "/api/childgamedata"; }),
              1)
        << run.RequestLog();
}

} // namespace
} // namespace e2e
