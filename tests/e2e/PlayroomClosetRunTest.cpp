#include "tests/e2e/AppRun.h"
#include "tests/e2e/PlayroomRuns.h"

#include <gtest/gtest.h>
#include <httplib.h>
#include <nlohmann/json.hpp>

#include <string>

namespace e2e {
namespace {

// The child's game state as the stand-in keeps it.
nlohmann::json KeptGameData(AppRun& run) {
    httplib::Client standin("127.0.0.1", run.Port());
    auto kept = standin.Get("/api/childgamedata", httplib::Headers{{"Authorization", run.Tokens().at(1)}});
    return kept ? nlohmann::json::parse(kept->body, nullptr, false) : nlohmann::json();
}

constexpr const char* kDialogOk = "+1 tap VorlexDialog(Clone)/Popup/Buttons/Positive\n";

// From the room's interface the child opens the dressing room, buys the crown with 30 of the
// demo child's 100 jewels, wears it, saves and goes back: the playroom's Pira wears the crown,
// and the child's game data at the stand-in owns it and keeps it in Pira's outfit.
TEST(PlayroomClosetRun, TheChildBuysACrownWearsItAndThePlayroomCharacterWearsItBack) {
    AppRun run;
    const std::string steps = std::string("+2 tap PlayroomCanvas/InterfaceControl/BottomPanel/DressingRoomButton\n"
                                          "+0 wait ClosetCanvas/Costumes/hat_crown\n"
                                          "+1 tap ClosetCanvas/Costumes/hat_crown\n") +
                              kDialogOk +
                              "+2 tap ClosetCanvas/Costumes/hat_crown\n"
                              "+1 tap ClosetCanvas/SaveButton\n"
                              "+1 tap OverlayCanvas(Clone)/UniversalBack\n"
                              "+0 wait GameController\n"
                              "+1 wait GameController/Pira/Figure/Head/Crown(Clone)\n";
    const std::string input = PlayroomScript(run, steps);
    const AppResult result = run.Run({"--input", input, "--seconds", "150"});
    ASSERT_EQ(result.status, 0) << result.log;
    // The run gets past the wait for Pira's crown back in the room only once the crown is on.
    EXPECT_EQ(LinesWith(result.log, "[Input] +1 wait GameController/Pira/Figure/Head/Crown(Clone)").size(), 1u)
        << result.log;
    EXPECT_EQ(LinesWith(result.log, "[Input] +1 quit").size(), 1u) << result.log;
    EXPECT_EQ(LinesWith(result.log, "[ChangeCostume] : hat_crown").size(), 1u) << result.log;
    EXPECT_EQ(Balance(run, "jewel"), 70);
    const nlohmann::json kept = KeptGameData(run);
    ASSERT_TRUE(kept.contains("costume")) << kept.dump();
    EXPECT_NE(kept["costume"]["owned"].dump().find("hat_crown"), std::string::npos) << kept.dump();
    EXPECT_EQ(kept["costume"]["save"]["Pira"]["Head"], "hat_crown") << kept.dump();
    EXPECT_TRUE(LinesWith(result.log, "exception ").empty()) << result.log;
}

} // namespace
} // namespace e2e
