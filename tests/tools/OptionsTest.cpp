/*
 * Feeds argument lists straight to standin::ParseOptions and checks both of its outcomes. An
 * accepted list gives an optional holding the parsed fields, while a refused one gives an empty
 * optional and a message in the caller's error string. Two tests read back the fields of good
 * lists, and the last goes through a table of bad ones. No state passes between the tests, as each
 * has its own error string.
 */
#include "tools/standin/Options.h"

#include <gtest/gtest.h>

namespace {

TEST(StandinOptions, ReadsTheFourOptionsInAnyOrder) {
    std::string error;
    // The flags come in a different order from the checks below, so a parser relying on position
    // would fail here. Port 0 is the lowest accepted value; -1 is refused further down.
    auto options = standin::ParseOptions({"--log", "l.txt", "--data", "d", "--port", "0", "--content", "c"}, error);
    // The assertion ends the test on an empty optional, so the dereferences after it are never
    // reached without a value.
    ASSERT_TRUE(options) << error;
    EXPECT_EQ(options->port, 0);
    EXPECT_EQ(options->content, "c");
    EXPECT_EQ(options->data, "d");
    EXPECT_EQ(options->log, "l.txt");
}

TEST(StandinOptions, ReadsOutagesAndTheSettingsToWrite) {
    std::string error;
    auto options = standin::ParseOptions({"--port",
                                          "0",
                                          "--content",
                                          "c",
                                          "--data",
                                          "d",
                                          "--log",
                                          "l",
                                          "--unavailable",
                                          "/healthcheck:2",
                                          "--unavailable",
                                          "/a:b:1",
                                          "--slow",
                                          "/api/users/login:1500",
                                          "--app-settings",
                                          "base.json",
                                          "--app-settings-out",
                                          "out.json",
                                          "--rtdb-port",
                                          "65535",
                                          "--control-token",
                                          "ctl",
                                          "--test-build",
                                          "1.0.0"},
                                         error);
    ASSERT_TRUE(options) << error;
    // Each repeated --unavailable adds an entry, in command-line order. The size must be asserted
    // before indexing, since reading past the end of a vector is undefined.
    ASSERT_EQ(options->outages.size(), 2u);
    EXPECT_EQ(options->outages[0].path, "/healthcheck");
    EXPECT_EQ(options->outages[0].count, 2);
    // The count follows the last colon: "/a:b:1" splits into the path "/a:b" and 1, so a path may
    // itself hold colons.
    EXPECT_EQ(options->outages[1].path, "/a:b");
    ASSERT_EQ(options->delays.size(), 1u);
    EXPECT_EQ(options->delays[0].path, "/api/users/login");
    EXPECT_EQ(options->delays[0].milliseconds, 1500);
    EXPECT_EQ(options->appSettings, "base.json");
    EXPECT_EQ(options->appSettingsOut, "out.json");
    // 65535 is the highest port a 16-bit number can hold; the table below has 65536 refused.
    EXPECT_EQ(options->rtdbPort, 65535);
    EXPECT_EQ(options->controlToken, "ctl");
    EXPECT_EQ(options->testBuild, "1.0.0");
}

TEST(StandinOptions, RefusesBadCommandLines) {
    // Most rows hold the four basic options plus a single fault, so that a refusal points to that
    // fault. Zero is refused as a count and as a delay, and so is a delay of 60001. --app-settings
    // is refused without --app-settings-out.
    const std::vector<std::vector<std::string>> bad = {
        {},
        {"--port", "80x", "--content", "c", "--data", "d", "--log", "l"},
        {"--port", "70000", "--content", "c", "--data", "d", "--log", "l"},
        {"--port", "0", "--content", "c", "--data", "d", "--log", "l", "--rtdb-port", "65536"},
        {"--port", "0", "--content", "c", "--data", "d", "--log", "l", "--rtdb-port", "-1"},
        {"--port", "-1", "--content", "c", "--data", "d", "--log", "l"},
        {"--port", "1", "--content", "c", "--data", "d", "--log"},
        {"--port", "1", "--content", "c", "--data", "d"},
        {"--port", "1", "--content", "c", "--data", "d", "--log", "l", "--host", "0.0.0.0"},
        {"--port", "1", "--content", "c", "--data", "d", "--log", "l", "--unavailable", "/healthcheck"},
        {"--port", "1", "--content", "c", "--data", "d", "--log", "l", "--unavailable", "/healthcheck:0"},
        {"--port", "1", "--content", "c", "--data", "d", "--log", "l", "--unavailable", "healthcheck:1"},
        {"--port", "1", "--content", "c", "--data", "d", "--log", "l", "--slow", "/a:0"},
        {"--port", "1", "--content", "c", "--data", "d", "--log", "l", "--slow", "/a:60001"},
        {"--port", "1", "--content", "c", "--data", "d", "--log", "l", "--slow", "a:10"},
        {"--port", "1", "--content", "c", "--data", "d", "--log", "l", "--app-settings", "base.json"},
    };
    for (const auto& args : bad) {
        // Declared inside the loop so that a message left by an earlier row cannot satisfy the
        // check for a non-empty error.
        std::string error;
        EXPECT_FALSE(standin::ParseOptions(args, error)) << testing::PrintToString(args);
        EXPECT_FALSE(error.empty());
    }
}

} // namespace
