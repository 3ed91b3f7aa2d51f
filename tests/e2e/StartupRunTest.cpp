#include "tests/e2e/AppRun.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace e2e {
namespace {

// Engine seconds a run may take before it counts as stuck (the start-up needs well under a minute).
const std::string kBound = "120";

// Every address in the app's log, whether of a request or not, is the stand-in's, and every
// request the app logged sending reached it; no token of the session is in either log.
void ExpectOnlyLoopbackAndNoTokens(AppRun& run, const AppResult& result) {
    // Each "http://" or "https://" with its host and port, up to the path or the end of the word.
    for (std::size_t at = 0; (at = result.log.find("http", at)) != std::string::npos; ++at) {
        const std::size_t scheme = result.log.compare(at, 7, "http://") == 0    ? 7
                                   : result.log.compare(at, 8, "https://") == 0 ? 8
                                                                                : 0;
        if (scheme == 0) continue;
        const std::size_t end = result.log.find_first_of("/ \t\n'\"\\", at + scheme);
        EXPECT_EQ(result.log.substr(at, end - at), run.Origin()) << "an address outside the stand-in";
    }
    const auto requests = run.Requests();
    for (const auto& [method, uri] : SentRequests(result.log)) {
        if (uri.rfind(run.Origin(), 0) != 0) continue; // reported above
        const std::string path = uri.substr(run.Origin().size(), uri.find('?') - run.Origin().size());
        const bool served = std::any_of(requests.begin(), requests.end(),
                                        [&](const Request& r) { return r.method == method && r.path == path; });
        EXPECT_TRUE(served) << method << " " << uri << " never reached the stand-in";
    }
    const std::string standinLog = run.RequestLog();
    for (const auto& token : run.Tokens()) {
        EXPECT_EQ(result.log.find(token), std::string::npos) << "a token in the app's log";
        EXPECT_EQ(standinLog.find(token), std::string::npos) << "a token in the stand-in's log";
    }
}

// The statuses the stand-in answered a path with, in order.
std::vector<int> Statuses(const std::vector<Request>& requests, const std::string& path) {
    std::vector<int> statuses;
    for (const auto& r : requests)
        if (r.path == path) statuses.push_back(r.status);
    return statuses;
}

TEST(StartupRun, WithoutAnAccountTheStartUpEndsInOnboarding) {
    AppRun run;
    const auto result = run.Run({"--until-scene", "Onboarding", "--seconds", kBound});
    ASSERT_EQ(result.status, 0) << result.log;
    const auto requests = run.Requests();
    for (const char* path : {"/master/vorlex_master.json", "/healthcheck", "/api/server_status", "/api/server"})
        EXPECT_EQ(Statuses(requests, path), std::vector<int>{200}) << path;
    EXPECT_FALSE(LinesWith(result.log, "[Network] SendWebRequest 'GET' uri :" + run.Origin() + "/api/server").empty());
    EXPECT_TRUE(LinesWith(result.log, "[Dialog]").empty()) << result.log;
    // The sample content is complete: nothing the start-up reads is missing or malformed.
    for (const char* level : {"error ", "exception "})
        for (const auto& line : LinesWith(result.log, level)) EXPECT_NE(line.rfind(level, 0), 0u) << line;
    ExpectOnlyLoopbackAndNoTokens(run, result);
}

// The stored session passes the start-up's sign-in checks, so the splash hands over to the
// learning-path load, whose success opens the home scene.
TEST(StartupRun, WithTheDemoAccountTheStartUpEndsInTheHomeScene) {
    AppRun run;
    run.SignInDemoAccount();
    const auto result = run.Run({"--until-scene", "newLearningPath", "--seconds", "60"});
    EXPECT_FALSE(LinesWith(result.log, "info initialize data").empty()) << result.log;
    EXPECT_TRUE(LinesWith(result.log, "Onboarding").empty()) << result.log;
    ExpectOnlyLoopbackAndNoTokens(run, result);
    EXPECT_EQ(result.status, 0) << result.log;
    EXPECT_FALSE(LinesWith(result.log, "LoadScene:newLearningPath").empty()) << result.log;
}

// The server refusing to go on. Maintenance: its dialog comes up, OK leads back into the
// checks, which meet the same answer (the status and version record are asked once a run),
// so the run never leaves the splash scene. An old version: OK opens the parent gate, which
// waits for a grown-up the headless run does not have.
TEST(StartupRun, MaintenanceAndAnOldVersionStopTheStartUpWithTheirDialog) {
    struct Case {
        const char* document;
        const char* json;
        const char* message;
        std::size_t dialogs;
        const char* after;
    };
    const Case cases[] = {
        {"server_status", R"({"status": false})",
         "[Dialog] System: The server is under maintenance. Please come back a little later. [OK]", 2, nullptr},
        {"server", R"({"version": ["0.9.0"], "link_download_app": "${origin}/content/download.html"})",
         "[Dialog] System: ", 1, "An instance of ParentVerify is needed"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.document);
        AppRun run;
        run.Override(c.document, c.json);
        const auto result = run.Run({"--until-scene", "Onboarding", "--seconds", "60", "--auto-dialog", "1"});
        EXPECT_EQ(result.status, 1) << result.log;
        EXPECT_GE(LinesWith(result.log, c.message).size(), c.dialogs) << result.log;
        if (c.after) {
            EXPECT_FALSE(LinesWith(result.log, c.after).empty()) << result.log;
        }
        EXPECT_TRUE(LinesWith(result.log, "Onboarding").empty()) << result.log;
        ExpectOnlyLoopbackAndNoTokens(run, result);
    }
}

// A refused status request is a failure, not maintenance: the request layer's failure dialog
// comes up, and its OK leads on to onboarding; the maintenance dialog never shows.
TEST(StartupRun, ARefusedServerStatusEndsInTheFailureDialogAndOnboardingNeverMaintenance) {
    AppRun run({"--unavailable", "/api/server_status:1"});
    const auto result = run.Run({"--until-scene", "Onboarding", "--seconds", kBound, "--auto-dialog", "1"});
    ASSERT_EQ(result.status, 0) << result.log;
    EXPECT_EQ(LinesWith(result.log, "[Dialog] Fail!!: HTTP/1.1 503 Service Unavailable").size(), 1u) << result.log;
    EXPECT_TRUE(LinesWith(result.log, "maintenance").empty()) << result.log;
    EXPECT_EQ(Statuses(run.Requests(), "/api/server_status"), std::vector<int>{503});
    ExpectOnlyLoopbackAndNoTokens(run, result);
}

// The stand-in answers the master configuration, then fails the connection check: the
// connection dialog comes up, and its OK repeats the checks, which now pass.
TEST(StartupRun, AServiceThatStopsAnsweringLeadsToTheConnectionDialogAndARetry) {
    // The first refusal goes to the readiness check of the stand-in's start.
    AppRun run({"--unavailable", "/healthcheck:2"});
    const auto result = run.Run({"--until-scene", "Onboarding", "--seconds", kBound, "--auto-dialog", "1"});
    ASSERT_EQ(result.status, 0) << result.log;
    EXPECT_EQ(LinesWith(result.log, "[Dialog] System: Please check your internet connection. [OK]").size(), 1u)
        << result.log;
    const auto requests = run.Requests();
    EXPECT_EQ(Statuses(requests, "/healthcheck"), (std::vector<int>{503, 200}));
    EXPECT_EQ(Statuses(requests, "/master/vorlex_master.json"), std::vector<int>{200});
    ExpectOnlyLoopbackAndNoTokens(run, result);
}

} // namespace
} // namespace e2e
