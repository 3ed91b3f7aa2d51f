#include "tests/e2e/AppRun.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <regex>
#include <string>
#include <utility>
#include <vector>

namespace e2e {
namespace {

// scripts/run as a user runs it again and again without --fresh, on the programs of this
// build: every run starts the stand-in on a new port over the kept data folders, waits
// for it, signs the kept demo account in and reaches the home scene.
TEST(ScriptRun, TheDemoRunReachesTheHomeSceneFiveTimesInARowOnKeptFolders) {
    tools_testing::TempFolder folder;
    const auto log = folder.path() / "run.log";
    for (int run = 1; run <= 5; ++run) {
        const int status =
            RunProcess({"/usr/bin/env", "VORLEX_BUILD=" VORLEX_BUILD_DIR,
                        "VORLEX_RUN=" + (folder.path() / "run").string(), "bash", VORLEX_SOURCE_DIR "/scripts/run",
                        "--demo-account", "--until-scene", "newLearningPath", "--seconds", "60", "--fixed-dt", "0.02"},
                       log);
        const std::string output = ReadText(log);
        ASSERT_EQ(status, 0) << "run " << run << ":\n" << output;
        for (const char* report : {"Sanitizer", "runtime error:"})
            EXPECT_EQ(output.find(report), std::string::npos) << output;
        // The password is made and printed on the first run only, then read back.
        EXPECT_EQ(output.find("has the new password") != std::string::npos, run == 1) << output;
    }
}

// The stand-in's origin as scripts/run reports it ("stand-in on http://127.0.0.1:<port> ...").
std::string StandinOrigin(const std::string& output) {
    static const std::regex line(R"(stand-in on (http://127\.0\.0\.1:[0-9]+) )");
    std::smatch match;
    return std::regex_search(output, match, line) ? match[1].str() : std::string();
}

// Holds a loopback port while it lives, so that no program started meanwhile gets it.
class HeldPort {
public:
    explicit HeldPort(int port) : socket_(::socket(AF_INET, SOCK_STREAM, 0)) {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(static_cast<std::uint16_t>(port));
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        // A port that cannot be bound is taken already, which holds it as well.
        static_cast<void>(::bind(socket_, reinterpret_cast<const sockaddr*>(&address), sizeof address));
    }
    ~HeldPort() { ::close(socket_); }
    HeldPort(const HeldPort&) = delete;
    HeldPort& operator=(const HeldPort&) = delete;

private:
    int socket_;
};

// The first run goes through the start-up, which keeps the master configuration (the services'
// addresses) in the app's data folder; the second starts on those kept folders in the school
// home, past the start-up, with a stand-in on another port: every request it sends goes to that
// stand-in, the school's assignments among them, and none to the first run's.
TEST(ScriptRun, ARunOnKeptFoldersTalksToItsOwnStandinOnly) {
    tools_testing::TempFolder folder;
    const auto log = folder.path() / "run.log";
    auto run = [&](const std::vector<std::string>& options) {
        std::vector<std::string> args = {"/usr/bin/env",
                                         "VORLEX_BUILD=" VORLEX_BUILD_DIR,
                                         "VORLEX_RUN=" + (folder.path() / "run").string(),
                                         "bash",
                                         VORLEX_SOURCE_DIR "/scripts/run",
                                         "--demo-account",
                                         "--fixed-dt",
                                         "0.02"};
        args.insert(args.end(), options.begin(), options.end());
        const int status = RunProcess(args, log);
        return std::pair{status, ReadText(log)};
    };
    const auto [firstStatus, first] = run({"--until-scene", "newLearningPath", "--seconds", "60"});
    ASSERT_EQ(firstStatus, 0) << first;
    const std::string firstOrigin = StandinOrigin(first);
    ASSERT_FALSE(firstOrigin.empty()) << first;
    const HeldPort held(std::stoi(firstOrigin.substr(firstOrigin.rfind(':') + 1)));

    const auto [secondStatus, second] = run({"--scene", "WexaHome", "--until-scene", "WexaHome", "--seconds", "30"});
    ASSERT_EQ(secondStatus, 0) << second;
    const std::string origin = StandinOrigin(second);
    ASSERT_FALSE(origin.empty()) << second;
    const auto sent = SentRequests(second);
    for (const auto& [method, address] : sent)
        EXPECT_EQ(address.rfind(origin + "/", 0), 0u) << method << " " << address;
    EXPECT_NE(
        std::find(sent.begin(), sent.end(), std::pair<std::string, std::string>{"GET", origin + "/wexa/assignment/"}),
        sent.end())
        << second;
    EXPECT_EQ(second.find("Cannot connect to destination host"), std::string::npos) << second;
}

} // namespace
} // namespace e2e
