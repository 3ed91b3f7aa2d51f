#include "tools/standin/Options.h"

#include <gtest/gtest.h>

namespace {

TEST(StandinOptions, ReadsTheFourOptionsInAnyOrder) {
    std::string error;
    auto options = standin::ParseOptions({"--log", "l.txt", "--data", "d", "--port", "0", "--content", "c"}, error);
    ASSERT_TRUE(options) << error;
    EXPECT_EQ(options->port, 0);
    EXPECT_EQ(options->content, "c");
    EXPECT_EQ(options->data, "d");
    EXPECT_EQ(options->log, "l.txt");
}

TEST(StandinOptions, RefusesBadCommandLines) {
    const std::vector<std::vector<std::string>> bad = {
        {},
        {"--port", "80x", "--content", "c", "--data", "d", "--log", "l"},
        {"--port", "70000", "--content", "c", "--data", "d", "--log", "l"},
        {"--port", "-1", "--content", "c", "--data", "d", "--log", "l"},
        {"--port", "1", "--content", "c", "--data", "d", "--log"},
        {"--port", "1", "--content", "c", "--data", "d"},
        {"--port", "1", "--content", "c", "--data", "d", "--log", "l", "--host", "0.0.0.0"},
    };
    for (const auto& args : bad) {
        std::string error;
        EXPECT_FALSE(standin::ParseOptions(args, error)) << testing::PrintToString(args);
        EXPECT_FALSE(error.empty());
    }
}

} // namespace
