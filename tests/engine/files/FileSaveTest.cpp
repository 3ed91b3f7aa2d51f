/*
 * Checks that a save made while an engine runs is held back until the frame ends, and then reaches
 * the disk as one atomic write. The tests compare two views of the same path: Files, which already
 * sees the held text, and the disk itself, read through OnDisk, Inode and std::filesystem. Step()
 * ends a frame and so triggers the write, as does shutting the engine down. The last test runs
 * without the fixture, where a save is written at once.
 */
#include "engine/files/Files.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TestFiles.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

namespace fs = std::filesystem;

// Saves with an engine running: written once, at the end of the frame.
class FileSaveTest : public testing_support::EngineFixture {
protected:
    fs::path File() const { return dataPath() / "Save" / "Config.json"; }
    // The folder has to exist first, because SaveText refuses a path whose folder is missing.
    void SetUp() override { ASSERT_TRUE(Files::CreateFolder(File().parent_path())); }
    std::string OnDisk() const { return testing_support::DiskText(File()); }
    // An atomic write puts a new file in place of the old one, so a changed inode shows that a
    // write took place, even if the text is the same.
    unsigned long Inode() const { return testing_support::DiskInode(File()); }
};

TEST_F(FileSaveTest, SavesOfOneFrameAreOneAtomicWriteOfTheLastTextAtItsEnd) {
    ASSERT_TRUE(Files::WriteText(File(), "old"));
    const unsigned long old = Inode();

    ASSERT_TRUE(Files::SaveText(File(), "first save"));
    ASSERT_TRUE(Files::SaveText(File(), "second save"));
    // Until the frame ends the disk keeps the old, whole file, while reads see the last save.
    EXPECT_EQ(OnDisk(), "old");
    EXPECT_EQ(Inode(), old);
    EXPECT_EQ(Files::ReadText(File()), "second save");
    // The size comes from the pending text too: "second save" has 11 characters, while "old" on
    // the disk has 3.
    EXPECT_EQ(Files::FileSize(File()), 11);

    Step();
    EXPECT_EQ(OnDisk(), "second save");
    const unsigned long written = Inode();
    EXPECT_NE(written, old);
    EXPECT_EQ(Files::List(File().parent_path()), std::vector<std::string>{"Config.json"}) << "no temporary file left";

    Step();
    EXPECT_EQ(Inode(), written) << "nothing is written again in a later frame";
    ASSERT_TRUE(Files::SaveText(File(), "later"));
    Step();
    EXPECT_EQ(OnDisk(), "later");
    EXPECT_NE(Inode(), written) << "a save in a later frame is a write of its own";
}

TEST_F(FileSaveTest, ANewFileIsThereForReadersBeforeItIsWrittenAndTheEngineWritesItWhenItEnds) {
    const fs::path other = File().parent_path() / "Other.json";
    ASSERT_TRUE(Files::SaveText(File(), "config"));
    ASSERT_TRUE(Files::SaveText(other, "other"));
    EXPECT_FALSE(fs::exists(File()));
    EXPECT_TRUE(Files::FileExists(File()));
    EXPECT_EQ(Files::ReadBytes(other), (std::vector<std::uint8_t>{'o', 't', 'h', 'e', 'r'}));
    EXPECT_EQ(Files::List(File().parent_path()), (std::vector<std::string>{"Config.json", "Other.json"}));

    // GoogleTest calls TearDown again after the test body, so the fixture's version has to bear a
    // second call.
    TearDown(); // ends the engine within the frame
    EXPECT_EQ(OnDisk(), "config");
    EXPECT_TRUE(fs::exists(other));
}

TEST_F(FileSaveTest, DeletingTheFileOrItsFolderDropsThePendingSave) {
    ASSERT_TRUE(Files::SaveText(File(), "dropped"));
    EXPECT_TRUE(Files::DeleteFile(File()));
    EXPECT_FALSE(Files::FileExists(File()));
    EXPECT_FALSE(Files::ReadText(File()));

    const fs::path nested = File().parent_path() / "Deep" / "Inner.json";
    ASSERT_TRUE(Files::CreateFolder(nested.parent_path()));
    ASSERT_TRUE(Files::SaveText(nested, "dropped too"));
    ASSERT_TRUE(Files::SaveText(dataPath() / "Kept.json", "kept"));
    // Inner.json exists only as a pending save here, so the delete must also drop saves held for
    // deeper folders.
    EXPECT_TRUE(Files::DeleteFolderContents(File().parent_path()));
    Step();
    EXPECT_FALSE(fs::exists(File()));
    EXPECT_FALSE(fs::exists(nested));
    EXPECT_TRUE(fs::exists(dataPath() / "Kept.json")) << "a save outside the deleted folder stays";

    // Saved again after the delete, within the same frame: written.
    ASSERT_TRUE(Files::SaveText(File(), "dropped"));
    EXPECT_TRUE(Files::DeleteFile(File()));
    ASSERT_TRUE(Files::SaveText(File(), "saved again"));
    Step();
    EXPECT_EQ(OnDisk(), "saved again");
}

TEST_F(FileSaveTest, ASaveIntoAMissingFolderFailsAndAWriteFailingAtTheFrameEndIsLogged) {
    EXPECT_FALSE(Files::SaveText(dataPath() / "missing" / "x.json", "x"));

    testing_support::LogCapture log;
    ASSERT_TRUE(Files::SaveText(File(), "lost"));
    // Removing the folder without Files leaves the save pending. SaveText has already returned
    // true, so the log is where the failure shows.
    fs::remove_all(File().parent_path()); // gone behind the engine's back
    Step();
    EXPECT_TRUE(log.Contains(LogType::Error, "saving " + File().string() + " failed"));
}

TEST(FileSaveWithoutEngineTest, WritesAtOnce) {
    // The process id keeps test runs at the same time from sharing a file.
    const fs::path file = fs::temp_directory_path() / ("engine-save-" + std::to_string(::getpid()) + ".txt");
    ASSERT_TRUE(Files::SaveText(file, "now"));
    EXPECT_EQ(Files::ReadText(file), "now");
    EXPECT_TRUE(Files::DeleteFile(file));
    EXPECT_FALSE(Files::SaveText(file.parent_path() / "missing-folder-of-engine-save" / "x", "x"));
}

} // namespace
} // namespace engine
