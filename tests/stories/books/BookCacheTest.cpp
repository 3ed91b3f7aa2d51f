/*
 * Tests a book's folder on disk: which ids may name it, how links turn into file names, and when
 * setting up a cover keeps or clears it. The loopback server counts requests for the cover, so an
 * unchanged count means that the picture came from the folder. Page files planted by hand show
 * whether the folder was cleared. What ties one set-up to the next is the record
 * CoverBook_b1.json, whose updated_at is compared with the book's.
 */
#include "stories/books/BookCache.h"
#include "stories/books/CoverBook.h"
#include "stories/books/BookTemplates.h"
#include "tests/stories/books/BookFixture.h"

#include "foundation/files/Services.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "tests/support/LoopbackServer.h"
#include "tests/support/SceneBuilders.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using ESL::BookCoverData;
using ESL::CoverBook;
using testing_support::Reply;
namespace BookCache = ESL::BookCache;

TEST(BookCacheNames, OnlySafeNamesBecomePaths) {
    struct Case {
        const char* name;
        bool safe;
    };
    // One or two dots alone would name the folder itself or its parent, while three dots are an
    // ordinary name. Separators, spaces and percent signs are refused outright rather than
    // escaped.
    for (const Case& c : std::vector<Case>{{"book-1_a.b", true},
                                           {"B7", true},
                                           {"...", true},
                                           {"", false},
                                           {".", false},
                                           {"..", false},
                                           {"a/b", false},
                                           {"a\\\\b", false},
                                           {"a b", false},
                                           {"%2e%2e", false}}) {
        EXPECT_EQ(BookCache::IsSafeName(c.name), c.safe) << c.name;
        // A refused name yields an empty optional, so the result may be dereferenced only for a
        // name known to be accepted.
        EXPECT_EQ(BookCache::GetBookIdPath(c.name).has_value(), c.safe) << c.name;
    }
    // The path is relative to the data folder and ends in a slash, ready for a file name to be
    // appended.
    EXPECT_EQ(*BookCache::GetBookIdPath("b1"), "Resources/Save/BookInfo/b1/");
}

TEST(BookCacheNames, NarrationsAreNamedUpToTheFirstDot) {
    // Cutting at the first dot also drops whatever follows the extension, such as the query in the
    // next case. A name that begins with a dot is left empty.
    EXPECT_EQ(BookCache::GetFileNameWithUrl("http://h/books/b1/page01.final.mp3"), "page01");
    EXPECT_EQ(BookCache::GetFileNameWithUrl("http://h/books/b1/page02.mp3?x=1"), "page02");
    EXPECT_EQ(BookCache::GetFileNameWithUrl("http://h/books/b1/..mp3"), "");
    // The page number is padded to two digits, so this picture shares the stem "page01" with the
    // narration.
    EXPECT_EQ(BookCache::PictureFileName("http://h/books/b1/page1.png"), "page01.png");
}

class CoverBookTest : public BookFixture {
protected:
    CoverBookTest() { server.On("GET", "/b1/cover.png", Reply(200, Png())); }

    // The id and link are fixed, so two books made here differ only in updated_at.
    BookCoverData Book(const std::string& updated) const {
        BookCoverData book;
        book._id = "b1";
        book.updated_at = updated;
        book.name = "Red Hat";
        book.color = "#3366CC";
        book.cover_uri = Url("/b1/cover.png");
        return book;
    }
    // A cover set up for the book; true once its picture shows.
    bool SetUp(const BookCoverData& book) {
        // Each call makes a new cover object, so a picture that shows without another request
        // cannot come from an earlier cover's own state.
        CoverBook* cover = ESL::BookTemplates::MakeCover(testing_support::MakeObject("Shelf")->transform());
        // A refused set-up returns at once instead of pumping frames for a picture that will not
        // come.
        if (!cover->SetUp(book, *BookCache::GetBookIdPath(book._id))) return false;
        engine::Ref<CoverBook> kept(cover);
        // The handle is tested before it is read, so an empty one counts as not ready and is not
        // dereferenced.
        return Pump([&] { return kept && kept->Sprite() != nullptr; });
    }
    fs::path Folder() const { return dataPath() / "Resources/Save/BookInfo/b1"; }
};

TEST_F(CoverBookTest, TheCacheHoldsWhileUpdatedAtHoldsAndClearsWhenItChanges) {
    ASSERT_TRUE(SetUp(Book("v1")));
    EXPECT_EQ(Hits("/b1/cover.png"), 1u);
    EXPECT_TRUE(fs::exists(Folder() / "cover.png"));
    const auto record = Quor::Services::ReadJson<BookCoverData>("CoverBook_b1", "Resources/Save/BookInfo/b1/");
    ASSERT_TRUE(record);
    EXPECT_EQ(record->updated_at, "v1");

    // The same version: the picture comes from the folder.
    const fs::path page = PutFile("Resources/Save/BookInfo/b1/page01.png");
    ASSERT_TRUE(SetUp(Book("v1")));
    EXPECT_EQ(Hits("/b1/cover.png"), 1u);
    EXPECT_TRUE(fs::exists(page));

    // A new version clears the folder and downloads again.
    ASSERT_TRUE(SetUp(Book("v2")));
    EXPECT_EQ(Hits("/b1/cover.png"), 2u);
    EXPECT_FALSE(fs::exists(page));
    // The record must be rewritten with the new version, or the next set-up for "v2" would clear
    // the folder again.
    EXPECT_EQ(Quor::Services::ReadJson<BookCoverData>("CoverBook_b1", "Resources/Save/BookInfo/b1/")->updated_at, "v2");
}

TEST_F(CoverBookTest, TheReloadButtonClearsTheFolderAndSetsTheCoverUpAgain) {
    CoverBook* cover = ESL::BookTemplates::MakeCover(testing_support::MakeObject("Shelf")->transform());
    ASSERT_TRUE(cover->SetUp(Book("v1"), *BookCache::GetBookIdPath("b1")));
    ASSERT_TRUE(Pump([&] { return cover->Sprite() != nullptr; }));
    const fs::path page = PutFile("Resources/Save/BookInfo/b1/page01.png");
    cover->reloadImageButton->onClick().Invoke();
    // No frame is stepped between the click and this check, so the folder must be cleared within
    // the click itself.
    EXPECT_FALSE(fs::exists(page));
    // The cover already had a picture before the click, so a picture alone would prove nothing;
    // the second request shows that it was fetched again.
    ASSERT_TRUE(Pump([&] { return Hits("/b1/cover.png") == 2u && cover->Sprite() != nullptr; }));
    EXPECT_TRUE(fs::exists(Folder() / "CoverBook_b1.json"));
}

TEST_F(CoverBookTest, AnEmptyOrUnreadableRecordClearsTheFolder) {
    // Neither text yields an updated_at to compare, so the folder is treated as out of date and
    // the planted page goes.
    for (const char* kept : {"", "not json {"}) {
        PutFile("Resources/Save/BookInfo/b1/CoverBook_b1.json", kept);
        const fs::path page = PutFile("Resources/Save/BookInfo/b1/page01.png");
        ASSERT_TRUE(SetUp(Book("v1"))) << kept;
        EXPECT_FALSE(fs::exists(page)) << kept;
    }
}

TEST_F(CoverBookTest, ACoverWithoutLinkIsRefused) {
    BookCoverData noCover = Book("v1");
    noCover.cover_uri.clear();
    EXPECT_FALSE(SetUp(noCover));
    EXPECT_EQ(Hits("/b1/cover.png"), 0u);
}

// An id of ".." or "" once made the set-up delete outside the book's folder.
TEST_F(CoverBookTest, AnUnsafeIdDeletesNothing) {
    // The two files lie where the bad ids would lead: ".." points to the folder holding keep.txt,
    // while "" and "." point to the folder holding all the books.
    const fs::path outside = PutFile("Resources/Save/keep.txt");
    const fs::path sibling = PutFile("Resources/Save/BookInfo/other/CoverBook_other.json", "{}");
    for (const char* id : {"..", "", "."}) {
        BookCoverData book = Book("v9");
        book._id = id;
        CoverBook* cover = ESL::BookTemplates::MakeCover(testing_support::MakeObject("Shelf")->transform());
        // GetBookIdPath gives no path for these ids, so the path is joined by hand. This shows
        // that SetUp and ClearBookFolder each check the path they are given.
        EXPECT_FALSE(cover->SetUp(book, std::string(BookCache::kRoot) + id + "/")) << id;
        EXPECT_FALSE(BookCache::ClearBookFolder(std::string(BookCache::kRoot) + id + "/")) << id;
    }
    // A folder may be cleared only if it lies exactly one name below the books' root. The root,
    // its parent, an empty path, a deeper folder and a path with ".." in it are all refused.
    for (const char* path : {"Resources/Save/BookInfo/", "Resources/Save/", "", "Resources/Save/BookInfo/a/b/",
                             "Resources/Save/BookInfo/../Save/BookInfo/other/"})
        EXPECT_FALSE(BookCache::ClearBookFolder(path)) << path;
    EXPECT_TRUE(fs::exists(outside));
    EXPECT_TRUE(fs::exists(sibling));
    // This comes last because it deletes the sibling that the checks above need. It also shows
    // that the refusals are not simply a function that always says no.
    EXPECT_TRUE(BookCache::ClearBookFolder("Resources/Save/BookInfo/other/"));
    EXPECT_FALSE(fs::exists(sibling));
    EXPECT_TRUE(fs::exists(outside));
}

} // namespace
