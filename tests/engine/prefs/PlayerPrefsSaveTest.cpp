/*
 * Checks when saved preferences reach the disk while an engine runs. A save only marks the store
 * for writing; the file is written once at the end of the frame, or earlier if the store is reset
 * or the engine ends. The tests look at the file itself, before and after a step, for its text and
 * its inode.
 */
#include "engine/app/Application.h"
#include "engine/core/Engine.h"
#include "engine/prefs/PlayerPrefs.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/TestFiles.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

namespace fs = std::filesystem;

// Saves with an engine running: written at the end of the frame.
class PlayerPrefsSaveTest : public testing_support::EngineFixture {
protected:
    fs::path File() const { return dataPath() / "prefs.json"; }
    std::string Text() const { return testing_support::DiskText(File()); }
    // Tells a rewritten file from an untouched one even when the text is the same: the tests count
    // on a write putting a new file in place, with another inode.
    unsigned long Inode() const { return testing_support::DiskInode(File()); }
};

TEST_F(PlayerPrefsSaveTest, SavesOfOneFrameAreOneWriteOfTheLastValuesAtItsEnd) {
    PlayerPrefs::SetInt("level", 1);
    PlayerPrefs::Save();
    PlayerPrefs::SetInt("level", 2);
    PlayerPrefs::Save();
    EXPECT_FALSE(fs::exists(File())) << "nothing written before the frame ends";
    Step();
    EXPECT_NE(Text().find(R"("level":{"type":"int","value":2})"), std::string::npos) << Text();
    const unsigned long first = Inode();

    // With no change since the last write, the save must leave the file alone, so the inode stays
    // as it was.
    PlayerPrefs::Save(); // nothing changed
    Step();
    EXPECT_EQ(Inode(), first);

    PlayerPrefs::SetInt("level", 3);
    PlayerPrefs::Save();
    Step();
    EXPECT_NE(Inode(), first) << "a save in a later frame is a write of its own";
    EXPECT_NE(Text().find(R"("value":3)"), std::string::npos) << Text();
}

TEST_F(PlayerPrefsSaveTest, APendingSaveIsWrittenWhenTheStoreIsResetOrTheEngineEnds) {
    PlayerPrefs::SetString("name", "Ann");
    PlayerPrefs::Save();
    // No frame has ended since the save, so Reset itself has to write the pending values before it
    // drops the store.
    PlayerPrefs::Reset();
    EXPECT_NE(Text().find("Ann"), std::string::npos) << "saved before the store was dropped";
    // The store was dropped, so this value is read back from the file.
    EXPECT_EQ(PlayerPrefs::GetString("name"), "Ann");

    PlayerPrefs::SetString("name", "Bo");
    PlayerPrefs::Save();
    PlayerPrefs::SetString("name", "Cy"); // changed after the save, still in the frame's write
    Step();
    EXPECT_NE(Text().find("Cy"), std::string::npos) << Text();
}

// Uses no fixture, since the engine has to end inside the test, before the file is checked.
TEST(PlayerPrefsShutdownTest, AnEngineWritesTheSaveOfItsLastFrameWhenItEnds) {
    // The process id keeps runs at the same time out of each other's folder.
    const fs::path folder = fs::temp_directory_path() / ("prefs-shutdown-" + std::to_string(::getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder);
    {
        Engine engine;
        Application::persistentDataPath(folder.string());
        // Comes after the path is set, so that the store starts over on this folder.
        PlayerPrefs::Reset();
        PlayerPrefs::SetInt("coins", 7);
        PlayerPrefs::Save();
    }
    // Read after the engine's scope has closed: no frame was run, so its end is what wrote the
    // file.
    const std::string text = testing_support::DiskText(folder / "prefs.json");
    EXPECT_NE(text.find(R"("coins":{"type":"int","value":7})"), std::string::npos) << text;
    fs::remove_all(folder);
}

} // namespace
} // namespace engine
