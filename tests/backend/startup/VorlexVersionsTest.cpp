/*
 * Checks against a loopback HTTP server how VorlexVersions gets the server status and version
 * record, and what it then does with them: answering callers, refreshing localisation files and
 * fetching resource files. The fixture points the network manager at that server, and a test
 * registers its routes before it first asks for VorlexVersions::Instance(). Answer waits for the
 * record, and CheckDownloads runs only after it, since the record carries the list of files.
 * Outcomes are read from the files below dataPath(), the requests the server recorded and the
 * failures counter fed by the error handler.
 */
#include "backend/startup/VorlexVersions.h"
#include "backend/startup/SplashScreenForGame.h"
#include "tests/backend/BackendFixture.h"
#include "tests/support/LogCapture.h"
#include "tests/support/LoopbackServer.h"

#include "engine/app/Application.h"
#include "engine/app/Screen.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/files/Files.h"
#include "engine/json/JsonUtility.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <vector>

namespace {

using testing_support::Reply;
using Record = VorlexVersions::VersionData;

class VorlexVersionsTest : public backend_testing::BackendFixture {
protected:
    // The members are initialised before this body runs, so server already has its address when
    // BaseUrl() goes into the settings. With ServerAddress::Local the requests are built from
    // local_api, which is how they arrive at /api/server_status and /api/server.
    VorlexVersionsTest() {
        engine::Application::version("2.0.1");
        auto* network = engine::GameObject::Create("Network")->AddComponent<VorlexNetworkManager>();
        network->serverAddress = VorlexNetworkManager::ServerAddress::Local;
        Setting("local_api", server.BaseUrl() + "/api/");
        Setting("content_base", server.BaseUrl() + "/content/");
        VorlexNetworkManager::checkErrorHandler = [this](const std::string&) { ++failures; };
    }

    // Serves the status and the version record.
    void Serve(const std::string& record, bool up = true) {
        // Only the status body depends on up. The record is served either way, so an Off answer
        // comes from the status and not from a missing record.
        server.On("GET", "/api/server_status", Reply(200, up ? R"({"status":true})" : R"({"status":false})"));
        server.On("GET", "/api/server", Reply(200, record));
    }

    // The record, once the service has it.
    std::pair<ServerStatus, Record> Answer() {
        // Stays empty until the callback runs, which tells a missing answer from a default one.
        // When the wait fails, the test is marked failed and a default pair is returned.
        std::optional<std::pair<ServerStatus, Record>> answer;
        VorlexVersions::Instance()->GetServerStatus([&](ServerStatus s, Record r) { answer.emplace(s, r); });
        EXPECT_TRUE(Await([&] { return answer.has_value(); }));
        return answer.value_or(std::pair<ServerStatus, Record>{});
    }

    // Runs CheckDownloadFiles until its loader is gone; true when the callback came.
    bool CheckDownloads() {
        bool done = false;
        VorlexVersions::Instance()->CheckDownloadFiles([&] { done = true; }, nullptr);
        // A run that gives up never calls back, so the disappearance of the Loader object is the
        // second way out. The two steps afterwards let a callback that comes just behind it still
        // set done.
        EXPECT_TRUE(Await([&] { return done || !engine::GameObject::Find("Loader"); }));
        Step(2);
        return done;
    }

    std::filesystem::path Data(const std::string& relative) const { return dataPath() / relative; }

    testing_support::LoopbackServer server;
    // Errors reported through checkErrorHandler; the retry test sets it back to zero for each
    // case.
    int failures = 0;
};

TEST_F(VorlexVersionsTest, CallersAreAnsweredOnceWhenTheRecordArrivesAndAtOnceAfterwards) {
    Serve(R"({"version":["2.0.1"],"policy":"p3","updated_at":5,"report":[]})");
    int early = 0;
    VorlexVersions::Instance()->GetServerStatus([&](ServerStatus status, Record record) {
        ++early;
        EXPECT_EQ(status, ServerStatus::On);
        EXPECT_EQ(record.policy, "p3");
    });
    ASSERT_TRUE(Await([&] { return early > 0; }));
    // Further frames, so that a second call of the same callback would show in the count.
    Step(5);
    EXPECT_EQ(early, 1);

    int late = 0;
    // No step is taken between this call and the check of late, so the callback has to run inside
    // GetServerStatus itself.
    VorlexVersions::Instance()->GetServerStatus([&](ServerStatus, Record record) {
        ++late;
        record.policy = "changed"; // each answer has its own copy
    });
    EXPECT_EQ(late, 1);
    EXPECT_EQ(Answer().second.policy, "p3");
    // The first record of a run with a new stamp is kept as received.
    EXPECT_EQ(engine::Files::ReadText(Data("VorlexVersions.json")).value_or(""),
              VorlexVersions::Instance()->JsonVersionData);
    for (const auto& request : server.Requests()) EXPECT_FALSE(request.Header("Authorization"));
}

// A failed request is no answer: the waiting callers are not told Off (which
// would read as maintenance), and the next caller asks the server again, whose
// answer then reaches everyone that waited.
TEST_F(VorlexVersionsTest, AFailedRequestLeavesCallersWaitingAndTheNextCallerAsksAgain) {
    struct Case {
        const char* what;
        const char* path; // the route that fails once, then answers
        Reply failure;
    };
    const Case cases[] = {
        {"the status fails", "/api/server_status", Reply(500, "down")},
        {"the record fails", "/api/server", Reply().Dropped()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The server's handlers run on its own thread.
        std::atomic<int> failingAsked = 0;
        testing_support::LoopbackServer flaky;
        // The path is compared first, so the counter rises only for the route under test: its
        // request 1 gets the failure, request 2 the good reply, while the other route answers well
        // from the start. path and good are copied into the handler because they end when once
        // returns.
        auto once = [&](const std::string& path, Reply good) {
            flaky.On("GET", path, [&, path, good](const testing_support::RecordedRequest&) {
                return path == c.path && ++failingAsked == 1 ? c.failure : good;
            });
        };
        once("/api/server_status", Reply(200, R"({"status":true})"));
        // The running version 2.0.1 is listed in report, which makes it a test-mode version, so
        // the waiting DebugMode caller must get true in the end.
        once("/api/server", Reply(200, R"({"version":["2.0.1"],"report":["2.0.1"]})"));
        Relaunch();
        engine::Application::version("2.0.1");
        // The new run needs its own network object, and local_api now names flaky instead of the
        // fixture's server.
        auto* network = engine::GameObject::Create("Network")->AddComponent<VorlexNetworkManager>();
        network->serverAddress = VorlexNetworkManager::ServerAddress::Local;
        Setting("local_api", flaky.BaseUrl() + "/api/");
        failures = 0;

        // Empty means not answered yet, which a plain bool could not tell from an answer of false.
        std::optional<bool> debug;
        VorlexVersions::Instance()->DebugMode([&](bool value) { debug = value; });
        ASSERT_TRUE(Await([&] { return failures == 1; }));
        Step(5);
        EXPECT_FALSE(debug.has_value()) << "a failure is not an answer";
        // The status stays at Updating and not Off, and without a record GetBundleUri hands back
        // the default it was given.
        EXPECT_EQ(VorlexVersions::Instance()->serverStatus, ServerStatus::Updating);
        EXPECT_EQ(VorlexVersions::Instance()->GetBundleUri("default/"), "default/");

        auto [status, record] = Answer();
        EXPECT_EQ(status, ServerStatus::On);
        EXPECT_EQ(record.version, std::vector<std::string>{"2.0.1"});
        EXPECT_EQ(debug, std::optional<bool>(true)) << "the first caller is answered by the second request";
        EXPECT_EQ(failingAsked, 2);
        EXPECT_EQ(failures, 1);
    }
}

// Only the server's own answer puts the service in maintenance.
TEST_F(VorlexVersionsTest, AServerThatSaysItIsDownAnswersOff) {
    Serve(R"({"version":["2.0.1"]})", false);
    EXPECT_EQ(Answer().first, ServerStatus::Off);
    // The reply itself was a good 200 that said false, so no network error is counted.
    EXPECT_EQ(failures, 0);
}

TEST_F(VorlexVersionsTest, StampsDecideWhatIsRefreshed) {
    // Same record stamp, new localisation stamp: nothing is fetched or rewritten.
    const std::string cached = R"({"updated_at":"a","updated_localized":"l1"})";
    // Has to be on disk before Answer, because the stamps of the served record are compared with
    // this file.
    engine::Files::WriteText(Data("VorlexVersions.json"), cached);
    Serve(R"({"updated_at":"a","updated_localized":"l2","localized_files":[{"uri":")" + server.BaseUrl() +
          R"(/content/Thai.csv","path":"Thai.csv"}]})");
    Answer();
    // The answer may come before a refresh has finished, so these frames give a wrongly started
    // fetch or rewrite time to show.
    Step(10);
    EXPECT_EQ(engine::Files::ReadText(Data("VorlexVersions.json")).value_or(""), cached);
    for (const auto& request : server.Requests()) EXPECT_NE(request.path, "/content/Thai.csv");
}

// This test stores no earlier record, so both stamps count as new. Paths are taken from the
// Localization folder: "th/Thai.csv" becomes Localization/th/Thai.csv, while "../evil.csv" would
// leave the folder and is refused with an error that names it.
TEST_F(VorlexVersionsTest, NewStampsFetchTheLocalisationFilesBelowTheirFolder) {
    server.On("GET", "/content/Thai.csv", Reply(200, "key,text\nhello,sawasdee\n"));
    server.On("GET", "/content/evil.csv", Reply(200, "pwned"));
    const std::string base = server.BaseUrl();
    Serve(R"({"updated_at":"b","updated_localized":"l2","localized_files":[)"
          R"({"uri":")" + base + R"(/content/Thai.csv","path":"th/Thai.csv"},)"
          R"({"uri":")" + base + R"(/content/evil.csv","path":"../evil.csv"}]})");
    testing_support::LogCapture log;
    Answer();
    ASSERT_TRUE(Await([&] { return engine::Files::FileExists(Data("Localization/th/Thai.csv")); }));
    EXPECT_TRUE(Await([&] { return log.Contains(engine::LogType::Error, "../evil.csv"); }));
    // One level up from Localization is the data folder, so this is where the refused file would
    // have landed.
    EXPECT_FALSE(engine::Files::FileExists(Data("evil.csv")));
    EXPECT_TRUE(log.Contains("UpdateAt"));
    EXPECT_TRUE(log.Contains("Update Localization"));
}

// The stored list is a, b and the served one new, a, b. By position new meets a, a meets b, and b
// meets nothing, so all three are fetched although the stamps of a and b have not changed.
TEST_F(VorlexVersionsTest, ResourceFilesAreComparedByPositionAndTheListIsWrittenAfterAllArrived) {
    engine::Files::WriteText(Data("ResourcesFiles.json"),
                             R"([{"name":"a.json","updated_at":"1"},{"name":"b.json","updated_at":"2"}])");
    const std::string base = server.BaseUrl();
    // Each body carries its own file's name, so reading a.json back later shows that the right
    // content was stored.
    for (const char* name : {"new", "a", "b"})
        server.On("GET", std::string("/files/") + name + ".json", Reply(200, std::string(R"({"file":")") + name + "\"}"));
    Serve(R"({"resources_files":[)"
          R"({"name":"new.json","uri":")" + base + R"(/files/new.json","path":"Res/new.json","updated_at":"0"},)"
          R"({"name":"a.json","uri":")" + base + R"(/files/a.json","path":"Res/a.json","updated_at":"1"},)"
          R"({"name":"b.json","uri":")" + base + R"(/files/b.json","path":"Res/b.json","updated_at":"2"}]})");
    Answer();
    // Set to something other than SystemSetting first, so the check after the run proves that the
    // run ends by choosing SystemSetting and does not restore 30.
    engine::Screen::sleepTimeout(30);
    EXPECT_TRUE(CheckDownloads());
    for (const char* name : {"new", "a", "b"})
        EXPECT_TRUE(engine::Files::FileExists(Data(std::string("Res/") + name + ".json"))) << name;
    // Files are looked up by their name in the list, not by their path: "a.json" finds Res/a.json,
    // and an unlisted name gives an empty optional.
    EXPECT_EQ(VorlexVersions::Instance()->ReadJsonResourcesFiles("a.json").value_or(""), R"({"file":"a"})");
    EXPECT_FALSE(VorlexVersions::Instance()->ReadJsonResourcesFiles("missing.json"));
    EXPECT_EQ(engine::Screen::sleepTimeout(), engine::SleepTimeout::SystemSetting);

    // Everything is on the device now: a second check fetches nothing.
    const auto before = server.Requests().size();
    EXPECT_TRUE(CheckDownloads());
    EXPECT_EQ(server.Requests().size(), before);
}

TEST_F(VorlexVersionsTest, AResourceFileThatKeepsFailingEndsTheRunWithoutMarkingTheList) {
    const std::string base = server.BaseUrl();
    server.On("GET", "/files/broken.json", Reply(500, "no"));
    server.On("GET", "/files/ok.json", Reply(200, "{}"));
    Serve(R"({"resources_files":[)"
          R"({"name":"abs.json","uri":")" + base + R"(/files/ok.json","path":"/tmp/abs.json","updated_at":"1"},)"
          R"({"name":"broken.json","uri":")" + base + R"(/files/broken.json","path":"Res/broken.json","updated_at":"1"}]})");
    Answer();
    // Unlike the sleep timeout, this flag must come out of the run with the value it had before.
    const bool runInBackground = engine::Application::runInBackground();
    testing_support::LogCapture log;
    EXPECT_FALSE(CheckDownloads());
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "/tmp/abs.json"));
    EXPECT_FALSE(engine::Files::FileExists(Data("Res/broken.json")));
    // The list may be absent or empty, but it must have no content, since a later check compares
    // the served entries with it.
    EXPECT_FALSE(engine::Files::FileExists(Data("ResourcesFiles.json")) &&
                 !engine::Files::ReadText(Data("ResourcesFiles.json")).value_or("").empty());
    EXPECT_EQ(engine::Screen::sleepTimeout(), engine::SleepTimeout::SystemSetting);
    EXPECT_EQ(engine::Application::runInBackground(), runInBackground);
    std::size_t attempts = 0;
    for (const auto& request : server.Requests()) attempts += request.path == "/files/broken.json";
    // More than one request shows that a failure is retried; the upper limit, 15 requests for each
    // round, shows that the retries end.
    EXPECT_GT(attempts, 1u);
    EXPECT_LE(attempts, 15u * VorlexVersions::kDownloadRounds);
}

// A refused path is skipped and left out of the stored list, which names only fetched files.
TEST_F(VorlexVersionsTest, AResourceEntryWithARefusedPathIsLeftOutOfTheStoredList) {
    const std::string base = server.BaseUrl();
    server.On("GET", "/files/ok.json", Reply(200, "{}"));
    // Both entries share uri and stamp, so the path alone decides which one is fetched.
    Serve(R"({"resources_files":[)"
          R"({"name":"out.json","uri":")" +
          base +
          R"(/files/ok.json","path":"../out.json","updated_at":"1"},)"
          R"({"name":"ok.json","uri":")" +
          base + R"(/files/ok.json","path":"Res/ok.json","updated_at":"1"}]})");
    Answer();
    // A refused path does not hold back the callback, whereas a download that keeps failing does.
    EXPECT_TRUE(CheckDownloads());
    EXPECT_TRUE(engine::Files::FileExists(Data("Res/ok.json")));
    EXPECT_FALSE(engine::Files::FileExists(dataPath().parent_path() / "out.json"));
    const auto stored = engine::JsonUtility::Parse(engine::Files::ReadText(Data("ResourcesFiles.json")).value_or(""));
    ASSERT_TRUE(stored && stored->is_array());
    ASSERT_EQ(stored->size(), 1u);
    EXPECT_EQ((*stored)[0]["name"], "ok.json");
}

// A status that never comes ends the test-mode wait at the start-up's bound, as not in test mode.
TEST_F(VorlexVersionsTest, TheTestModeWaitEndsAtTheStartUpsBoundWhenTheStatusNeverComes) {
    // The request arrives but its reply is held far beyond the bound, so the caller gets neither
    // an answer nor a failure to react to.
    server.On("GET", "/api/server_status", Reply(200, R"({"status":true})").WithDelay(std::chrono::hours(1)));
    // Taken before DebugMode is called, so the real bound can lie slightly later than the computed
    // one. The margins of 0.05 seconds on both sides take up the difference.
    const double asked = engine::Time::realtimeSinceStartupAsDouble();
    const double bound = asked + SplashScreenForGame::kWatchdogSeconds;
    std::vector<bool> answers;
    VorlexVersions::Instance()->DebugMode([&](bool value) { answers.push_back(value); });
    ASSERT_TRUE(Await([&] { return server.RequestCount() == 1; }));
    // Runs frames until the engine's clock has reached the given time, overshooting by no more
    // than the last step.
    const auto stepTo = [&](double time) {
        while (engine::Time::realtimeSinceStartupAsDouble() < time) Step();
    };
    stepTo(bound - 0.05);
    EXPECT_TRUE(answers.empty()) << "answered before the bound";
    testing_support::LogCapture log;
    stepTo(bound + 0.05);
    // Running out of time counts as not being in test mode, and the vector shows that false was
    // given exactly once.
    EXPECT_EQ(answers, std::vector<bool>{false});
    EXPECT_TRUE(log.Contains(engine::LogType::Warning, "no server status in time"));
    Step(50);
    EXPECT_EQ(answers.size(), 1u);
}

// 2.0.1 is in report, so bundle_dev_uri is chosen over bundle_uri once the record is there.
TEST_F(VorlexVersionsTest, TestModeVersionsTakeTheDevelopmentBundlesAndTheVersionTextNamesTheServer) {
    Serve(R"({"report":["2.0.1"],"bundle_uri":"https://b/","bundle_dev_uri":"https://dev-b/"})");
    EXPECT_EQ(VorlexVersions::Instance()->GetBundleUri("default/"), "default/");
    Answer();
    EXPECT_EQ(VorlexVersions::Instance()->GetBundleUri("default/"), "https://dev-b/");
    bool debug = false;
    VorlexVersions::Instance()->DebugMode([&](bool value) { debug = value; });
    // Checked without waiting, because with the record present the callback runs during the call.
    EXPECT_TRUE(debug);
    EXPECT_EQ(VorlexVersions::Instance()->GetVersionText(), "V.2.0.1 L");
}

} // namespace
