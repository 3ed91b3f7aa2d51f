/*
 * Covers the helpers that keep records as JSON files in the save folder, copy files and print
 * memory sizes. A small record type goes through write, read and delete, and the log is captured
 * because failures show up there as messages. Names that would lead out of the save folder must be
 * refused by writing, reading and the existence check alike.
 */
#include "backend/storage/ServiceFunction.h"
#include "tests/backend/BackendFixture.h"
#include "tests/support/LogCapture.h"

#include "engine/files/Files.h"

#include <gtest/gtest.h>

namespace {

using engine::LogType;

struct Note {
    std::string text;
    std::int32_t count = 0;
};
// The fields are written in the order listed here, which the exact JSON text in the first test
// depends on.
ENGINE_JSON(Note, text, count)

class ServiceFunctionTest : public backend_testing::BackendFixture {
protected:
    std::filesystem::path saveFolder() const { return dataPath() / "Resources/Save/@username/Script"; }
};

TEST_F(ServiceFunctionTest, RecordsAreJsonFilesOfTheSaveFolder) {
    testing_support::LogCapture log;
    ASSERT_TRUE(ServiceFunction::Write(Note{"hi", 2}, "Notes"));
    EXPECT_TRUE(log.Contains("Notes is touched, save"));
    EXPECT_EQ(engine::Files::ReadText(saveFolder() / "Notes.json"), R"({"text":"hi","count":2})");
    EXPECT_TRUE(ServiceFunction::FileExisting("Notes"));

    auto read = ServiceFunction::Read<Note>("Notes");
    ASSERT_TRUE(read);
    EXPECT_EQ(read->count, 2);

    // With no name given, writing and reading must arrive at the same file from the type alone.
    // The text that comes back is the stored one, not the empty text of the Note passed to Read.
    ASSERT_TRUE(ServiceFunction::Write(Note{"typed", 1}));
    EXPECT_EQ(ServiceFunction::Read(Note{})->text, "typed");

    ServiceFunction::Delete("Notes");
    EXPECT_TRUE(log.Contains("Remove File : Notes.Json"));
    EXPECT_FALSE(ServiceFunction::FileExisting("Notes"));
}

TEST_F(ServiceFunctionTest, MissingFilesAreReportedAsWarnings) {
    testing_support::LogCapture log;
    EXPECT_FALSE(ServiceFunction::Read<Note>("Absent"));
    EXPECT_TRUE(log.Contains(LogType::Warning, "File not found: " + (saveFolder() / "Absent.json").string()));
    ServiceFunction::Delete("Absent");
    EXPECT_TRUE(log.Contains(LogType::Warning, "File Path not Exists"));
}

TEST_F(ServiceFunctionTest, NamesCannotLeaveTheSaveFolder) {
    // One name climbs with "..", the other is absolute; joining an absolute path to a folder with
    // std::filesystem drops the folder, so a plain join would not hold it back.
    for (const char* name : {"../../../escaped", "/tmp/escaped"}) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(ServiceFunction::Write(Note{}, name));
        EXPECT_FALSE(ServiceFunction::Read<Note>(name));
        EXPECT_FALSE(ServiceFunction::FileExisting(name));
    }
    EXPECT_FALSE(engine::Files::FileExists(dataPath() / "escaped.json"));
}

TEST_F(ServiceFunctionTest, CopyFromToNeverOverwrites) {
    const auto source = dataPath() / "a.bin";
    const auto destination = dataPath() / "b.bin";
    testing_support::LogCapture log;
    ServiceFunction::CopyFromTo(source.string(), destination.string());
    EXPECT_TRUE(log.Contains(source.string() + " is not existing"));

    engine::Files::WriteText(source, "one");
    ServiceFunction::CopyFromTo(source.string(), destination.string());
    EXPECT_EQ(engine::Files::ReadText(destination), "one");

    engine::Files::WriteText(source, "two");
    // The source now says "two", so finding "one" in the destination proves the second copy was
    // refused.
    ServiceFunction::CopyFromTo(source.string(), destination.string());
    EXPECT_TRUE(log.Contains(LogType::Warning, destination.string() + " is existing"));
    EXPECT_EQ(engine::Files::ReadText(destination), "one");
}

TEST_F(ServiceFunctionTest, MemoryStringsUseTheLargestFittingUnit) {
    // Units step by 1024: 1023 is still bytes, and 1536 / 1024 gives 1.5 KB. TB is the last unit,
    // so 2048 times 1024^4 bytes stays 2048.0 TB and moves to no larger one.
    const std::pair<double, const char*> cases[] = {
        {0, "0.0 bytes"},           {500, "500.0 bytes"},     {1023, "1023.0 bytes"},
        {1536, "1.5 KB"},           {1048576, "1.0 MB"},      {1073741824.0 * 3, "3.0 GB"},
        {1099511627776.0 * 2048, "2048.0 TB"},
    };
    for (const auto& [bytes, text] : cases) EXPECT_EQ(ServiceFunction::GetMemoryString(bytes), text) << bytes;
}

} // namespace
