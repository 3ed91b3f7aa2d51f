/*
 * Drives the built executable through the shell and checks its exit status and printed text, and
 * calls the option parser directly for the parsed values. The fixture gives a test its own data
 * folder and a settings file derived from the built one, and Data() turns both into arguments for
 * RunVorlex. Exit status 0 means the run did what was asked, 1 that the bound ran out before the
 * awaited scene, and 2 that an argument, a scene name or an input or output file was refused. The
 * list of required settings is read from the README, so a change to its table changes what the
 * tests expect.
 */
#include "app/AppOptions.h"
#include "tests/support/HostileJson.h"

#include "engine/json/JsonValue.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/wait.h>
#include <vector>

namespace {

// Settings() starts from this file beside the executable, so a key added to the built settings
// reaches the tests without a change here.
const std::filesystem::path kBuiltSettings = std::filesystem::path(VORLEX_EXE).parent_path() / "config/settings.json";

// The status is -1 when the pipe could not be opened or the command did not exit normally, a value
// no test accepts. The text holds standard output and standard error together.
struct RunResult {
    int status;
    std::string out;
};

// Runs the built executable with the arguments (already quoted for the shell).
RunResult RunVorlex(const std::string& args) {
    // The redirection brings standard error into the pipe too, since popen reads standard output
    // only. Comparisons of the whole text therefore also prove that nothing else was printed.
    const std::string command = std::string(VORLEX_EXE) + " " + args + " 2>&1";
    RunResult result{-1, ""};
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return result;
    // A line longer than 4095 characters arrives in several pieces, which the appending joins
    // again. The loop ends when the program closes its output, so a run without a bound would
    // block the test here.
    std::array<char, 4096> buffer;
    while (std::fgets(buffer.data(), buffer.size(), pipe)) result.out += buffer.data();
    // pclose waits for the command to end, so files the program wrote can be read once RunVorlex
    // returns. It gives a wait status and not the exit code: on Linux an exit with 2 arrives as
    // 512, which WEXITSTATUS turns back into 2.
    const int raw = pclose(pipe);
    result.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    return result;
}

// Owns the folder that the started program writes to. It is made before the test body and removed
// with all its contents afterwards, so nothing stored by one test reaches another.
class AppCommandLineTest : public ::testing::Test {
protected:
    AppCommandLineTest() {
        // The process id keeps test processes running at the same time apart, and the test name
        // does so for tests within one process.
        dataDir_ = std::filesystem::temp_directory_path() /
                   ("vorlex-app-test-" + std::to_string(::getpid()) + "-" +
                    ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(dataDir_);
        // The temporary stream is closed at the end of the statement, so the file is complete on
        // disk before a program is started. The other files written this way rely on the same.
        std::ofstream(dataDir_ / "settings.json") << Settings().dump();
    }
    // The built settings with every address on a closed loopback port, so that a run's
    // start-up requests go nowhere, changed by the patch (a null removes its key).
    static engine::JsonValue Settings(const engine::JsonValue& patch = engine::JsonValue::object()) {
        std::ifstream in(kBuiltSettings);
        engine::JsonValue settings = engine::JsonValue::parse(in);
        // Requests to these addresses fail on the local machine, so the results don't depend on a
        // network or a server.
        for (const char* key : {"production_api", "development_api", "internal_api", "local_api"})
            settings[key] = "http://127.0.0.1:9/api/";
        settings["health_check_url"] = "http://127.0.0.1:9/healthcheck";
        for (const char* key : {"master_bucket", "content_base", "storage_base", "bundle_default_uri"})
            settings[key] = std::string("http://127.0.0.1:9/") + key + "/";
        // The patch comes last so that it can also replace a loopback address: with production_api
        // patched to 5 the result holds the number 5. Patching before the loops would lose that.
        settings.merge_patch(patch);
        return settings;
    }
    ~AppCommandLineTest() override { std::filesystem::remove_all(dataDir_); }
    // The data folder and the loopback settings.
    std::string Data() const {
        // RunVorlex hands its text to the shell as it is, so the paths are quoted here. They must
        // not contain a single quote themselves.
        return "--data '" + dataDir_.string() + "' --settings '" + (dataDir_ / "settings.json").string() + "'";
    }

    // Runs within one test share this folder, so what an earlier run stored there is present for
    // the next.
    std::filesystem::path dataDir_;
};

TEST_F(AppCommandLineTest, VersionComesFromTheBuildSettings) {
    // Runs without Data(), so the version must be printed from the program's own settings. The
    // whole output is compared, which rules out log lines beside it.
    auto r = RunVorlex("--version");
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, "1.0.0\n");
}

TEST_F(AppCommandLineTest, BoundedRunExitsCleanlyAndPrintsTheLog) {
    // Ten frames of 0.02 are 0.2 seconds of app time.
    auto r = RunVorlex(Data() + " --frames 10 --fixed-dt 0.02");
    EXPECT_EQ(r.status, 0) << r.out;
    EXPECT_NE(r.out.find("info vorlex 1.0.0 starting in scene InitScene"), std::string::npos) << r.out;
}

TEST_F(AppCommandLineTest, RealTimeRunStopsAfterItsSeconds) {
    // No fixed step is given, so the bound is in seconds and not in frames.
    auto r = RunVorlex(Data() + " --seconds 0.2");
    EXPECT_EQ(r.status, 0) << r.out;
}

// The first run may take up to 300 frames of 0.02, which is 6 seconds of app time, for the failed
// fetch and the scene change.
TEST_F(AppCommandLineTest, UntilSceneSucceedsOnceTheSceneHidTheLoadingScreenAndFailsWhenTheBoundRunsOut) {
    // The splash hides the loading screen once its master fetch has failed on the closed port.
    EXPECT_EQ(RunVorlex(Data() + " --until-scene SplashScene --frames 300 --fixed-dt 0.02").status, 0);
    // An unknown name to wait for is not refused like an unknown --scene, which gives 2. The run
    // uses up its 5 frames and ends with 1.
    EXPECT_EQ(RunVorlex(Data() + " --until-scene NoSuchScene --frames 5 --fixed-dt 0.02").status, 1);
    // Started on its own a scene has the long-lived services too, and hides the loading screen
    // as after a switch; a bound too short for that still fails.
    EXPECT_EQ(RunVorlex(Data() + " --scene Onboarding --until-scene Onboarding --frames 50 --fixed-dt 0.02").status, 0);
    // The scene is the starting one here and still one frame is too few, so being the active scene
    // is not enough to succeed.
    EXPECT_EQ(RunVorlex(Data() + " --scene Onboarding --until-scene Onboarding --frames 1 --fixed-dt 0.02").status, 1);
}

TEST_F(AppCommandLineTest, SessionFileIsStoredBeforeStartWithItsTokensOutOfThePreferences) {
    // Both parts carry a token beside ordinary fields, so the test can tell what may be stored in
    // the preferences from what may not.
    std::ofstream(dataDir_ / "session.json") << R"({
        "account": {"_id": "p1", "token": "parent-secret", "username": "demo", "invitation_code": "AB12"},
        "child": {"token": "child-secret", "children_data": {"_id": "c1", "firstname": "Demo"}}})";
    auto r = RunVorlex(Data() + " --session '" + (dataDir_ / "session.json").string() + "' --frames 1 --fixed-dt 0.02");
    ASSERT_EQ(r.status, 0) << r.out;
    std::ifstream prefs(dataDir_ / "prefs.json");
    // The extra parentheses around the first iterator keep the line from being read as the
    // declaration of a function.
    std::string text((std::istreambuf_iterator<char>(prefs)), std::istreambuf_iterator<char>());
    EXPECT_NE(text.find("\"UserId\""), std::string::npos) << text;
    EXPECT_NE(text.find("AB12"), std::string::npos) << text;
    EXPECT_NE(text.find("Demo"), std::string::npos) << text;
    // The checks above have shown that the session was stored, so a missing token can't be due to
    // an empty file. The log must not show the tokens either.
    for (const char* token : {"parent-secret", "child-secret"}) {
        EXPECT_EQ(text.find(token), std::string::npos) << text;
        EXPECT_EQ(r.out.find(token), std::string::npos) << r.out;
    }
}

TEST_F(AppCommandLineTest, ServerKindIsStoredBeforeStart) {
    ASSERT_EQ(RunVorlex(Data() + " --server-kind 3 --frames 1 --fixed-dt 0.02").status, 0);
    std::ifstream prefs(dataDir_ / "prefs.json");
    std::string text((std::istreambuf_iterator<char>(prefs)), std::istreambuf_iterator<char>());
    EXPECT_NE(text.find("\"ServerIndex\""), std::string::npos) << text;
}

TEST_F(AppCommandLineTest, BadArgumentsAndUnreadableSettingsExitWithOneClearLine) {
    struct Case {
        std::string args;
        std::string message;
    };
    // Each message is the entire output. Several cases sit just past a limit: 16385 is one more
    // than the widest screen and 2147483648 one more than the largest seed. February 30 is well
    // formed but no real day, and --screenshot-every 5 lacks the second of its two values, the
    // folder. The cases with Data() have valid settings, so they fail at the file named after it.
    const Case cases[] = {
        {"--settings missing.json", "vorlex: cannot read settings file 'missing.json'\n"},
        {"--frames", "vorlex: option --frames needs a value\n"},
        {"--frames ten", "vorlex: option --frames needs a number of at least 0, not 'ten'\n"},
        {"--fixed-dt 0", "vorlex: option --fixed-dt needs a positive number of seconds\n"},
        {"--bogus", "vorlex: unknown argument '--bogus' (see --help)\n"},
        {"--auto-dialog -1", "vorlex: option --auto-dialog needs a number of at least 0, not '-1'\n"},
        {Data() + " --session missing.json", "vorlex: cannot read session file 'missing.json'\n"},
        {"--screen 800", "vorlex: option --screen needs a size WIDTHxHEIGHT in pixels (1 to 16384 each), not '800'\n"},
        {"--screen 0x600",
         "vorlex: option --screen needs a size WIDTHxHEIGHT in pixels (1 to 16384 each), not '0x600'\n"},
        {"--screen 800x-6",
         "vorlex: option --screen needs a size WIDTHxHEIGHT in pixels (1 to 16384 each), not '800x-6'\n"},
        {"--screen 16385x600",
         "vorlex: option --screen needs a size WIDTHxHEIGHT in pixels (1 to 16384 each), not '16385x600'\n"},
        {"--screenshot-every 0 dir", "vorlex: option --screenshot-every needs a number of at least 1, not '0'\n"},
        {"--screenshot-every 5", "vorlex: option --screenshot-every needs a value\n"},
        {"--record-audio", "vorlex: option --record-audio needs a value\n"},
        {"--seed -1", "vorlex: option --seed needs a number of at least 0, not '-1'\n"},
        {"--seed 2147483648", "vorlex: option --seed needs a number of at most 2147483647\n"},
        {"--clock 2026-12-31",
         "vorlex: option --clock needs a local date and time YYYY-MM-DDTHH:MM:SS, not '2026-12-31'\n"},
        {"--clock 2026-02-30T10:00:00",
         "vorlex: option --clock needs a local date and time YYYY-MM-DDTHH:MM:SS, not '2026-02-30T10:00:00'\n"},
        {"--clock", "vorlex: option --clock needs a value\n"},
        {Data() + " --record-audio /no/such/folder/mix.wav --frames 1",
         "vorlex: cannot write '/no/such/folder/mix.wav'\n"},
    };
    for (const auto& c : cases) {
        auto r = RunVorlex(c.args);
        EXPECT_EQ(r.status, 2) << c.args;
        EXPECT_EQ(r.out, c.message) << c.args;
    }
}

// The line names the registered scenes in their order, the default first scene first.
TEST_F(AppCommandLineTest, AnUnknownSceneEndsWithOneLineListingTheScenes) {
    auto r = RunVorlex(Data() + " --scene Nowhere --frames 1");
    EXPECT_EQ(r.status, 2);
    const std::string start = "vorlex: unknown scene 'Nowhere'; the scenes are InitScene, ";
    // Searching backwards from position 0 can only match at the very start, so this is a test for
    // a prefix.
    ASSERT_EQ(r.out.rfind(start, 0), 0u) << r.out;
    EXPECT_EQ(std::count(r.out.begin(), r.out.end(), '\n'), 1) << r.out;
    // The space before and the comma after make the match cover a whole name, so a longer name
    // containing it does not count.
    for (const char* scene : {" Onboarding,", " newLearningPath,", " WexaHome"})
        EXPECT_NE(r.out.find(scene), std::string::npos) << scene << ": " << r.out;
}

TEST(AppOptionsTest, ParsesEveryOption) {
    // The --screenshot-every option takes two values, 10 and shots, while --window and --audio
    // take none. The seed is the largest one accepted.
    auto parsed = vorlex::ParseAppOptions({"--data",
                                           "/d",
                                           "--settings",
                                           "s.json",
                                           "--scene",
                                           "A",
                                           "--seconds",
                                           "1.5",
                                           "--frames",
                                           "7",
                                           "--until-scene",
                                           "B",
                                           "--fixed-dt",
                                           "0.02",
                                           "--server-kind",
                                           "3",
                                           "--auto-dialog",
                                           "1.5",
                                           "--session",
                                           "x.json",
                                           "--screen",
                                           "800x1280",
                                           "--screenshot",
                                           "last.png",
                                           "--screenshot-every",
                                           "10",
                                           "shots",
                                           "--window",
                                           "--audio",
                                           "--record-audio",
                                           "mix.wav",
                                           "--seed",
                                           "2147483647",
                                           "--clock",
                                           "2026-12-31T23:59:00"});
    // The parser returns a variant, and std::get would throw if it held something other than the
    // options.
    ASSERT_TRUE(std::holds_alternative<vorlex::AppOptions>(parsed));
    const auto& o = std::get<vorlex::AppOptions>(parsed);
    EXPECT_EQ(o.dataDir, "/d");
    EXPECT_EQ(o.settingsFile, "s.json");
    EXPECT_EQ(o.scene, "A");
    EXPECT_DOUBLE_EQ(*o.seconds, 1.5);
    EXPECT_EQ(*o.frames, 7);
    EXPECT_EQ(*o.untilScene, "B");
    EXPECT_FLOAT_EQ(*o.fixedDt, 0.02f);
    EXPECT_EQ(*o.serverKind, 3);
    EXPECT_EQ(*o.seed, 2147483647);
    ASSERT_TRUE(o.clock);
    // The argument carries no time zone, so the kind is checked as well as the digits.
    EXPECT_EQ(o.clock->ToString("yyyy-MM-dd HH:mm:ss"), "2026-12-31 23:59:00");
    EXPECT_EQ(o.clock->Kind(), engine::DateTimeKind::Local);
    EXPECT_FLOAT_EQ(*o.autoDialog, 1.5f);
    EXPECT_EQ(o.sessionFile, "x.json");
    EXPECT_EQ(o.screenWidth, 800);
    EXPECT_EQ(o.screenHeight, 1280);
    EXPECT_EQ(o.screenshotFile, "last.png");
    EXPECT_EQ(o.screenshotEvery, 10);
    EXPECT_EQ(o.screenshotDir, "shots");
    EXPECT_TRUE(o.window);
    EXPECT_TRUE(o.audio);
    EXPECT_EQ(o.recordAudioFile, "mix.wav");
    // Without them the screen is the landscape default and nothing is drawn or heard.
    const auto plain = std::get<vorlex::AppOptions>(vorlex::ParseAppOptions({}));
    EXPECT_EQ(plain.screenWidth, 1920);
    EXPECT_EQ(plain.screenHeight, 1080);
    // Joined with "or", so a single one of the three being set fails the check.
    EXPECT_FALSE(plain.window || !plain.screenshotFile.empty() || plain.screenshotEvery > 0);
    EXPECT_FALSE(plain.audio || !plain.recordAudioFile.empty());
    EXPECT_FALSE(plain.seed);
    EXPECT_FALSE(plain.clock);
    // Comparing the optional with 0 fails when it is empty, so this tells a seed of 0 from no
    // seed.
    EXPECT_EQ(std::get<vorlex::AppOptions>(vorlex::ParseAppOptions({"--seed", "0"})).seed, 0);
}

// The sound devices of SDL's dummy driver, and a sound system that is not there: the run goes
// on without sound and the microphone has no device.
TEST_F(AppCommandLineTest, TheAudioOptionOpensTheSoundOutputAndTheMicrophoneWhereThereAreSome) {
    struct Case {
        const char* driver;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {"dummy",
         {"info [Audio] sound output on dummy at 48000 Hz",
          "info [Audio] the microphone hears the default capture device"}},
        {"none-such", {"warning [Audio] no sound output: ", "warning [Audio] no microphone: "}},
    };
    for (const Case& c : cases) {
        // The started program inherits the variable from the test process, and SDL picks its sound
        // driver by it. It is removed after each run so that later tests don't inherit it.
        setenv("SDL_AUDIODRIVER", c.driver, 1);
        auto r = RunVorlex(Data() + " --audio --frames 3 --fixed-dt 0.02");
        unsetenv("SDL_AUDIODRIVER");
        EXPECT_EQ(r.status, 0) << r.out;
        for (const auto& line : c.lines) EXPECT_NE(r.out.find(line), std::string::npos) << c.driver << "\n" << r.out;
    }
}

TEST_F(AppCommandLineTest, SettingsOfAWrongKindOrPastTheReadersBoundsExitWithALineNamingTheKeyOrTheReason) {
    const std::string file = (dataDir_ / "bad-settings.json").string();
    const std::string prefix = "vorlex: settings file '" + file + "'";
    struct Case {
        std::string what;
        std::string text;
        // Must stand at the beginning of the output. The wrong-kind cases give the complete line
        // here, while the unreadable ones give the part before the reader's own reason.
        std::string start; // of the line
        std::string reason;
    };
    // A message names the kind of the whole value: the list holding "a" and 1 is reported as
    // array, not by its faulty element, and 2.5 as number although a number was wanted, because
    // only whole ones are accepted.
    std::vector<Case> cases = {
        {"an address as a number", Settings({{"production_api", 5}}).dump(),
         prefix + ": 'production_api' must be a text, not number\n", ""},
        {"a flag as a text", Settings({{"test_build", "yes"}}).dump(),
         prefix + ": 'test_build' must be true or false, not string\n", ""},
        {"a list with a number", Settings({{"s3_video_links", {"a", 1}}}).dump(),
         prefix + ": 's3_video_links' must be a list of texts, not array\n", ""},
        {"a time-out in seconds as a fraction", Settings({{"speech_request_timeout", 2.5}}).dump(),
         prefix + ": 'speech_request_timeout' must be a whole number, not number\n", ""},
    };
    for (auto& hostile : testing_support::HostileJsonCases())
        cases.push_back({hostile.what, std::move(hostile.text), prefix + " is not valid JSON: ", hostile.reason});
    for (const auto& [what, text, start, reason] : cases) {
        // One file serves the cases in turn, so the previous text has to be cut off first.
        std::ofstream(file, std::ios::trunc) << text;
        auto r = RunVorlex("--data '" + dataDir_.string() + "' --settings '" + file + "' --frames 1 --fixed-dt 0.02");
        EXPECT_EQ(r.status, 2) << what;
        // Shows at most 300 characters, so that a failure stays readable if the output is long.
        EXPECT_EQ(r.out.rfind(start, 0), 0u) << what << ": " << r.out.substr(0, 300);
        EXPECT_NE(r.out.find(reason), std::string::npos) << what << ": " << r.out.substr(0, 300);
        // A single newline means that the reason stays on the same line, whatever the settings
        // text contains.
        EXPECT_EQ(std::count(r.out.begin(), r.out.end(), '\n'), 1) << what;
    }
}

// The settings the README's table lists, but the one it marks optional.
std::vector<std::string> RequiredSettings() {
    std::ifstream readme(std::filesystem::path(VORLEX_SOURCE_DIR) / "README.md");
    std::vector<std::string> keys;
    bool inTable = false;
    for (std::string line; std::getline(readme, line);) {
        // Each second-level heading switches the flag on or off. A deeper heading starts with
        // "###" and so leaves it as it is.
        if (line.starts_with("## ")) inTable = line.find("config/settings.json") != std::string::npos;
        if (!inTable || !line.starts_with("| `") || line.find("| optional") != std::string::npos) continue;
        // Keeps the first column only, since the other columns may hold names in backticks too.
        // The search starts at 2 to get past the bar that opens the row.
        const std::string cell = line.substr(0, line.find(" |", 2));
        // A cell may name several keys. In "| `a`, `b`" the first backtick is at 2 and its partner
        // at 4, which gives a; the search goes on from 5, finds 7 and gives b. The backticks must
        // come in pairs for the loop to end.
        for (std::size_t at = cell.find('`'); at != std::string::npos; at = cell.find('`', cell.find('`', at + 1) + 1))
            keys.push_back(cell.substr(at + 1, cell.find('`', at + 1) - at - 1));
    }
    return keys;
}

TEST_F(AppCommandLineTest, SettingsWithoutARequiredKeyExitWithOneLineNamingEveryMissingKey) {
    const std::vector<std::string> required = RequiredSettings();
    // Stops the test if the README was not found or its table changed form, as too few keys would
    // make the cases below meaningless.
    ASSERT_GT(required.size(), 20u) << "the README's settings table";
    std::string all;
    // Builds 'a', 'b' in the order of the table, so the program has to report missing keys in that
    // same order.
    for (const auto& key : required) all += (all.empty() ? "'" : ", '") + key + "'";
    const std::string file = (dataDir_ / "partial-settings.json").string();
    const std::string prefix = "vorlex: settings file '" + file + "': missing ";
    struct Case {
        std::string what;
        engine::JsonValue settings;
        std::string line;
    };
    // Missing keys are reported before wrong kinds: the third case also has a text for test_build,
    // yet its line names only the two absent keys.
    const Case cases[] = {
        {"an empty object", engine::JsonValue::object(), prefix + all + "\n"},
        {"the last key of the table left out", Settings({{required.back(), nullptr}}),
         prefix + "'" + required.back() + "'\n"},
        {"two keys left out and one of a wrong kind",
         Settings({{"app_version", nullptr}, {"speech_region", nullptr}, {"test_build", "yes"}}),
         prefix + "'app_version', 'speech_region'\n"},
        // Empty texts are settings too, and the optional key and those beside the table may be left out.
        {"only the required keys, some empty",
         Settings({{"ca_file", nullptr},
                   {"local_api", nullptr},
                   {"bundle_default_uri", nullptr},
                   {"image_bucket_location", nullptr},
                   {"sound_bucket_location", nullptr},
                   {"s3_video_links", nullptr},
                   {"wexa_api", nullptr},
                   {"link_add_line", ""},
                   {"facebook_app_id", ""}}),
         ""},
    };
    for (const auto& c : cases) {
        std::ofstream(file, std::ios::trunc) << c.settings.dump();
        auto r = RunVorlex("--data '" + dataDir_.string() + "' --settings '" + file + "' --frames 1 --fixed-dt 0.02");
        // No expected line marks settings that are complete, with which the run has to succeed.
        if (c.line.empty()) {
            EXPECT_EQ(r.status, 0) << c.what << ": " << r.out;
            continue;
        }
        EXPECT_EQ(r.status, 2) << c.what;
        EXPECT_EQ(r.out, c.line) << c.what;
    }
}

} // namespace
