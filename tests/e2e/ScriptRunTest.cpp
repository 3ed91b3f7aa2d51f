#include "tests/e2e/AppRun.h"

#include <gtest/gtest.h>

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

} // namespace
} // namespace e2e
