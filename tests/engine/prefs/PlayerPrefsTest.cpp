/*
 * Checks the preference store with no engine running, where a save writes the file at once. Each
 * test has a data folder of its own, and a restart is played by resetting the store, which then
 * reads the file again. Between them the tests cover the file's exact text, what counts as a
 * change, values of another type, deletion, damaged files and a missing data folder.
 */
#include "engine/app/Application.h"
#include "engine/json/JsonUtility.h"
#include "engine/prefs/PlayerPrefs.h"
#include "tests/support/HostileJson.h"
#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using engine::PlayerPrefs;

class PlayerPrefsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id and the test's name make the folder unique, so tests running side by side
        // don't share a file.
        root_ = fs::temp_directory_path() /
                ("prefs-test-" + std::to_string(::getpid()) + "-" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(root_);
        // The data folder is named but not created: the first save has to do that.
        folder_ = root_ / "data";
        engine::Application::Reset();
        engine::Application::persistentDataPath(folder_.string());
        // The store is reset last, once the new path is set, so that it starts over on this test's
        // folder.
        PlayerPrefs::Reset();
    }
    void TearDown() override {
        // The store goes before the application's path and the folder do, so nothing of this test
        // is left for the next.
        PlayerPrefs::Reset();
        engine::Application::Reset();
        fs::remove_all(root_);
    }

    // A fresh engine over the same data folder.
    static void Restart() { PlayerPrefs::Reset(); }

    fs::path File() const { return folder_ / "prefs.json"; }
    // Reads in binary mode to compare exact bytes. A file that can't be opened gives an empty
    // text, not an error.
    std::string Read(const fs::path& path) const {
        std::ifstream in(path, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }
    void Write(const fs::path& path, const std::string& text) const {
        fs::create_directories(path.parent_path());
        // The stream is a temporary, closed at the end of the statement, so the text is in the
        // file before a following Restart.
        std::ofstream(path, std::ios::binary) << text;
    }
    std::vector<std::string> FolderEntries() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder_)) names.push_back(entry.path().filename().string());
        // A directory is listed in no fixed order, so the names are sorted to be compared.
        std::sort(names.begin(), names.end());
        return names;
    }

    fs::path root_;
    fs::path folder_;
};

TEST_F(PlayerPrefsTest, ValuesSurviveARestartInInsertionOrderWithNoTemporaryFileLeft) {
    PlayerPrefs::SetString("ชื่อ 名前", "ค่า 😀 \"q\"");
    PlayerPrefs::SetInt("level", -7);
    PlayerPrefs::SetFloat("volume", 0.1f);
    PlayerPrefs::SetInt("level", 8); // keeps its place
    PlayerPrefs::Save();

    EXPECT_EQ(FolderEntries(), std::vector<std::string>{"prefs.json"}) << "the folder is created, nothing else left";
    // The level stands second with its newer value 8, since setting a key again keeps its place.
    // The float 0.1f is written in the short form 0.1, and reads back below as the same float.
    EXPECT_EQ(Read(File()), R"({"ชื่อ 名前":{"type":"string","value":"ค่า 😀 \"q\""},)"
                            R"("level":{"type":"int","value":8},"volume":{"type":"float","value":0.1}})");

    Restart();
    EXPECT_EQ(PlayerPrefs::GetString("ชื่อ 名前"), "ค่า 😀 \"q\"");
    EXPECT_EQ(PlayerPrefs::GetInt("level"), 8);
    EXPECT_EQ(PlayerPrefs::GetFloat("volume"), 0.1f);
    EXPECT_FALSE(PlayerPrefs::HasKey("missing"));
    EXPECT_EQ(PlayerPrefs::GetInt("missing", 42), 42);
}

TEST_F(PlayerPrefsTest, SaveWritesOnlyChangesAndUnsavedChangesAreLostOnRestart) {
    PlayerPrefs::Save();
    EXPECT_FALSE(fs::exists(folder_)) << "nothing changed, nothing written";

    PlayerPrefs::SetInt("kept", 1);
    PlayerPrefs::Save();
    auto written = fs::last_write_time(File());
    // The file's time is moved back an hour, so that a rewrite shows even on a file system with
    // coarse times.
    fs::last_write_time(File(), written - std::chrono::hours(1));
    PlayerPrefs::SetInt("kept", 1); // same value: no change
    PlayerPrefs::Save();
    EXPECT_EQ(fs::last_write_time(File()), written - std::chrono::hours(1));

    PlayerPrefs::SetInt("lost", 2);
    // The reset drops the value set since the last save instead of writing it.
    Restart();
    EXPECT_TRUE(PlayerPrefs::HasKey("kept"));
    EXPECT_FALSE(PlayerPrefs::HasKey("lost"));
}

TEST_F(PlayerPrefsTest, SettingAnotherTypeReplacesTheValueAndWrongTypeGetsReturnDefaults) {
    PlayerPrefs::SetInt("k", 3);
    PlayerPrefs::SetString("k", "text");
    PlayerPrefs::SetFloat("f", 2.5f);
    PlayerPrefs::Save();
    Restart();
    EXPECT_EQ(PlayerPrefs::GetString("k"), "text");
    // The key now holds a text, so asking for an int gives the caller's default, as if the key
    // were missing.
    EXPECT_EQ(PlayerPrefs::GetInt("k", 7), 7);
    EXPECT_EQ(PlayerPrefs::GetFloat("k", 1.5f), 1.5f);
    // Nor are numbers converted: the stored float 2.5 gives the default 9, not 2.
    EXPECT_EQ(PlayerPrefs::GetInt("f", 9), 9);
    EXPECT_EQ(PlayerPrefs::GetString("f", "d"), "d");
}

TEST_F(PlayerPrefsTest, DeleteKeyAndDeleteAllPersist) {
    PlayerPrefs::SetInt("a", 1);
    PlayerPrefs::SetInt("b", 2);
    PlayerPrefs::SetInt("c", 3);
    PlayerPrefs::DeleteKey("a");
    // Deleting a key that was never set does nothing, and the save that follows still works.
    PlayerPrefs::DeleteKey("never-set");
    PlayerPrefs::Save();
    Restart();
    EXPECT_FALSE(PlayerPrefs::HasKey("a"));
    EXPECT_EQ(PlayerPrefs::GetInt("c"), 3);

    PlayerPrefs::DeleteAll();
    EXPECT_FALSE(PlayerPrefs::HasKey("b"));
    PlayerPrefs::Save();
    // An emptied store is saved as an empty object; the file is not removed.
    EXPECT_EQ(Read(File()), "{}");
    Restart();
    EXPECT_FALSE(PlayerPrefs::HasKey("b"));
}

// Each case puts a bad file in place and restarts. The first read must log the file's name and the
// reason, move the file aside unchanged and give defaults, after which a new save works as usual.
TEST_F(PlayerPrefsTest, UnreadableFileIsSetAsideWithALoggedErrorAndTheStoreStartsEmpty) {
    PlayerPrefs::SetString("name", "a long enough value to cut");
    PlayerPrefs::SetInt("n", 1);
    PlayerPrefs::Save();
    std::string whole = Read(File());

    // Besides the damaged files, the texts nested too deep or too large for the reader.
    std::vector<testing_support::HostileJson> cases = {
        {"cut in half", whole.substr(0, whole.size() / 2), "does not parse"},
        {"empty", "", "does not parse"},
        {"no JSON", "not json", "does not parse"},
        {"a list", "[1,2]", "expected object"},
        {"a text for an int", R"({"n":{"type":"int","value":"one"}})", "expected number"},
        {"an unknown type", R"({"n":{"type":"bool","value":true}})", "unknown value type"},
    };
    for (auto& hostile : testing_support::HostileJsonCases()) cases.push_back(std::move(hostile));
    for (const auto& [what, contents, reason] : cases) {
        // The file set aside in the round before is removed, so the one found below comes from
        // this round.
        fs::remove(folder_ / "prefs.json.corrupt");
        Write(File(), contents);
        Restart();
        // The capture starts after the restart, so the error has to come from the first Get, which
        // is what loads the file.
        testing_support::LogCapture log;
        EXPECT_EQ(PlayerPrefs::GetInt("n", 5), 5) << what;
        EXPECT_TRUE(log.Contains(engine::LogType::Error, "prefs.json")) << what;
        EXPECT_TRUE(log.Contains(engine::LogType::Error, reason)) << what;
        // Compared inside EXPECT_TRUE so that a failure doesn't print both texts, which can be
        // very large.
        EXPECT_TRUE(Read(folder_ / "prefs.json.corrupt") == contents) << what;
        EXPECT_FALSE(fs::exists(File()));

        PlayerPrefs::SetInt("n", 6);
        PlayerPrefs::Save();
        Restart();
        EXPECT_EQ(PlayerPrefs::GetInt("n"), 6) << "a new file replaces the bad one";
    }
}

TEST_F(PlayerPrefsTest, WithoutADataFolderValuesLiveInMemoryAndSaveLogsAnError) {
    engine::Application::persistentDataPath("");
    // The store has to start over for the changed path to count.
    Restart();
    testing_support::LogCapture log;
    PlayerPrefs::SetInt("n", 1);
    PlayerPrefs::Save();
    // The failed save costs nothing in memory: the value can still be read.
    EXPECT_EQ(PlayerPrefs::GetInt("n"), 1);
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "no data folder"));
}

} // namespace
