/*
 * Checks the path helpers of Files and its direct reads, writes, listings and deletes, without an
 * engine fixture. The path tests are tables of input and expected result and touch no files. The
 * others work in a TempFolder of their own, which removes what they leave behind even when an
 * assertion ends the test early.
 */
#include "engine/files/Files.h"

#include "tests/engine/files/TempFolder.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

using testing_files::TempFolder;

// Steps are followed from left to right: "a/../../x" goes down to a, back to the root and then
// above it, so it has no result. "a/.." ends exactly on the root, which is still accepted.
TEST(FilesTest, ResolveUnderAcceptsOnlyPathsThatStayBelowTheRoot) {
    const Files::fs::path root = "/data/app";
    struct Case {
        const char* relative;
        std::optional<Files::fs::path> expected;
    } cases[] = {
        {"a/b/../c", root / "a/c"},
        {"a/./b", root / "a/b"},
        {"a/..", root},
        {"", root},
        {"../x", std::nullopt},
        {"/etc/x", std::nullopt},
        {"a/../../x", std::nullopt},
        {"a/b/../../../x", std::nullopt},
        {"..", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(Files::ResolveUnder(root, c.relative), c.expected) << c.relative;
}

TEST(FilesTest, IsSafeNameAcceptsOnlyOnePlainComponent) {
    using namespace std::string_view_literals;
    // Only "." and ".." are special as whole names, so "..." and "a..b" pass.
    for (std::string_view name : {"font"sv, "a.b"sv, "..."sv, "a..b"sv, ".hidden"sv})
        EXPECT_TRUE(Files::IsSafeName(name)) << name;
    // The sv suffix keeps the full length of "a\0b". As a plain C string it would end at the zero
    // and be tested as "a", a good name.
    for (std::string_view name : {""sv, "."sv, ".."sv, "../x"sv, "/tmp/x"sv, "a/b"sv, "a\\b"sv, "a\0b"sv})
        EXPECT_FALSE(Files::IsSafeName(name)) << name;
}

TEST(FilesTest, CombineAddsASeparatorOnlyWhereNoneIsPresent) {
    struct Case {
        const char* first;
        const char* second;
        const char* expected;
    } cases[] = {
        {"a", "b", "a/b"}, {"a/", "b", "a/b"}, {"a", "/b", "a/b"}, {"a/", "b/", "a/b/"}, {"", "b", "b"}, {"a", "", "a"},
    };
    // A leading slash on the second part does not make it replace the first, as it would with the
    // / operator of std::filesystem::path.
    for (const Case& c : cases) EXPECT_EQ(Files::Combine(c.first, c.second), c.expected) << c.first << " + " << c.second;
}

TEST(FilesTest, AtomicWritesReplaceTheFileAndLeaveNoTemporaryFile) {
    TempFolder temp;
    auto file = temp.path() / "store.json";
    ASSERT_TRUE(Files::WriteText(file, "first"));
    // The new content is shorter than "first" and has a zero in the middle, so leftover old bytes
    // or a cut at the zero would both show in the size of 3.
    ASSERT_TRUE(Files::WriteBytes(file, {'s', 0, 'c'}));
    EXPECT_EQ(Files::ReadBytes(file), (std::vector<std::uint8_t>{'s', 0, 'c'}));
    EXPECT_EQ(Files::FileSize(file), 3);
    EXPECT_EQ(Files::List(temp.path()), std::vector<std::string>{"store.json"});

    // A write that cannot happen (missing folder) fails and leaves nothing behind.
    EXPECT_FALSE(Files::WriteText(temp.path() / "missing" / "x.txt", "x"));
    EXPECT_FALSE(Files::WriteText(temp.path(), "a folder is no file"));
    EXPECT_EQ(Files::List(temp.path()), std::vector<std::string>{"store.json"});
}

TEST(FilesTest, FoldersAreCreatedListedSortedAndDeletedRecursively) {
    TempFolder temp;
    auto root = temp.path() / "data";
    ASSERT_TRUE(Files::CreateFolder(root / "sub" / "deep"));
    ASSERT_TRUE(Files::WriteText(root / "b.txt", "b"));
    ASSERT_TRUE(Files::WriteText(root / "a.txt", "a"));
    ASSERT_TRUE(Files::WriteText(root / "sub" / "deep" / "c.txt", "c"));
    // b.txt was written before a.txt, so this order comes from sorting. Only names of the top
    // level appear; sub/deep/c.txt does not.
    EXPECT_EQ(Files::List(root), (std::vector<std::string>{"a.txt", "b.txt", "sub"}));
    EXPECT_TRUE(Files::FolderExists(root / "sub"));
    EXPECT_FALSE(Files::FileExists(root / "sub"));
    EXPECT_TRUE(Files::FileExists(root / "a.txt"));

    EXPECT_TRUE(Files::DeleteFile(root / "a.txt"));
    EXPECT_TRUE(Files::DeleteFile(root / "a.txt")) << "a missing file is no error";
    EXPECT_FALSE(Files::ReadText(root / "a.txt"));

    EXPECT_TRUE(Files::DeleteFolderContents(root));
    EXPECT_TRUE(Files::FolderExists(root));
    EXPECT_TRUE(Files::List(root).empty());

    // Gives the emptied folder content again, so that DeleteFolder has to remove a folder that is
    // not empty.
    ASSERT_TRUE(Files::CreateFolder(root / "again"));
    EXPECT_TRUE(Files::DeleteFolder(root));
    EXPECT_FALSE(Files::FolderExists(root));
    EXPECT_TRUE(Files::DeleteFolder(root)) << "a missing folder is no error";
}

} // namespace
} // namespace engine
