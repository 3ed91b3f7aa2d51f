/*
 * Checks how Resources finds a file below its root from a loosely written name. SetUp points the
 * root at a temporary folder and fills it with files whose names differ in case, extension and
 * depth; the test then reads them through a table of names, where nullopt means not found.
 */
#include "engine/files/Resources.h"

#include "engine/files/Files.h"
#include "tests/engine/files/TempFolder.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

class ResourcesTest : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        Resources::SetRoot(temp_.path());
        // Creates Config as well, which the writes below need, since WriteText makes no folders.
        Files::CreateFolder(temp_.path() / "Config" / "Levels");
        Write("Config/Foo.json", "{\"foo\":1}");
        Write("Config/Foo.txt", "foo text");
        Write("Config/Levels/level.1.bytes", "L1");
        Write("Config/bar", "no extension");
    }

    void Write(const std::string& name, const std::string& text) { Files::WriteText(temp_.path() / name, text); }

    // GoogleTest builds a new fixture object for each test, so each one starts with a folder of
    // its own.
    testing_files::TempFolder temp_;
};

TEST_F(ResourcesTest, LookupIgnoresCaseAndMayLeaveOutTheExtension) {
    struct Case {
        const char* name;
        std::optional<std::string> expected;
    } cases[] = {
        {"Config/Foo.json", "{\"foo\":1}"},
        {"config/FOO.TXT", "foo text"},
        {"CONFIG/foo", "{\"foo\":1}"},  // first by name among extensions: .json before .txt
        {"Config/Levels/LEVEL.1", "L1"}, // only the last extension is optional
        {"Config/Bar", "no extension"},
        {"/Config//bar", "no extension"},
        {"Config/Levels", std::nullopt},  // a folder is no resource
        {"Config/Missing", std::nullopt},
        {"Config/Levels/../Foo", std::nullopt},
        {"", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(Resources::ReadText(c.name), c.expected) << c.name;
    // Bytes are found by the same loose rules as text: other case, and .bytes left out.
    EXPECT_EQ(Resources::ReadBytes("config/levels/level.1"), (std::vector<std::uint8_t>{'L', '1'}));
}

} // namespace
} // namespace engine
