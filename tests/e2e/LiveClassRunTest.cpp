// The live class in the app process against the stand-in process: the demo child opens it with
// the home's live-class tab, and the scene reads the parent's live-class data and history before
// it shows its lobby.
#include "tests/e2e/AppRun.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace e2e {
namespace {

// The tab once the home page's cells are in: while they come, the home takes no touch.
constexpr const char* kScript = "0 wait GroupItem(Clone)/CellItem(Clone)\n"
                                "+1 tap CanvasNewUI/TabMenu/LiveClassBtn\n"
                                "+0 wait LiveClassCanvas/Lobby\n"
                                "+1 quit\n";

TEST(LiveClassRun, TheLiveClassTabOpensTheLobbyWithTheParentsData) {
    AppRun run;
    run.SignInDemoAccount();
    const AppResult result = run.Run({"--input", run.WriteFile("live.txt", kScript).string(), "--seconds", "60"});
    ASSERT_EQ(result.status, 0) << result.log;
    ASSERT_EQ(LinesWith(result.log, "[Input] +1 quit").size(), 1u) << result.log;
    EXPECT_NE(result.log.find("LoadScene:VorlexLiveClass"), std::string::npos) << result.log;
    EXPECT_EQ(LinesWith(result.log, "Init:").size(), 1u) << result.log;
    const auto requests = run.Requests();
    const auto asked = [&requests](const std::string& path) {
        return std::any_of(requests.begin(), requests.end(),
                           [&path](const Request& request) { return request.path == path; });
    };
    EXPECT_TRUE(asked("/api/live_class/parent"));
    EXPECT_TRUE(asked("/api/live/history"));
}

} // namespace
} // namespace e2e
