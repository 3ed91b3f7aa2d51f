/*
 * Hands category lists to the book controller as JSON and checks what it builds from them: a shelf
 * for each category, a flat list of book ids used for stepping to the next book, and a top shelf
 * with copies of the tagged books. A last test covers the star count and its event. The fixture
 * wires the controller by hand with two empty containers and three tag colours, so CreateBook runs
 * without the library scene or a request for the category list.
 */
#include "stories/books/BookController.h"
#include "stories/books/BookShelf.h"
#include "stories/books/CoverBook.h"
#include "tests/stories/books/BookFixture.h"

#include "engine/core/GameObject.h"
#include "engine/json/JsonUtility.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "tests/support/LoopbackServer.h"
#include "tests/support/SceneBuilders.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using ESL::BookCategory;
using ESL::BookController;
using ESL::BookCoverData;
using testing_support::Reply;

// The three colours differ from each other and from white, so a swapped badge and one without a
// colour can be told apart.
const engine::Color kBestSeller{1.0f, 0.0f, 0.0f};
const engine::Color kSuggested{0.0f, 1.0f, 0.0f};
const engine::Color kNew{0.0f, 0.0f, 1.0f};

class BookControllerTest : public BookFixture {
protected:
    BookControllerTest() {
        server.OnRegex("GET", "/covers/.*", [](const auto&) { return Reply(200, Png()); });
        engine::GameObject* root = testing_support::MakeObject("Library");
        controller = root->AddComponent<BookController>();
        // The position in this list decides which tag gets which colour: best seller, suggested,
        // new. Reordering it breaks the badge test.
        controller->tagColor = {kBestSeller, kSuggested, kNew};
        controller->bookShelfContent =
            engine::Ref<engine::Transform>(testing_support::MakeObject("Shelves", root->transform())->transform());
        controller->topBookShelfContent =
            engine::Ref<engine::Transform>(testing_support::MakeObject("Top", root->transform())->transform());
    }
    // The name is built from the id, so a search for "Book f" finds the ids that begin with "f".
    BookCoverData Book(const std::string& id, const std::string& tag = {}) const {
        return BookCoverData{._id = id,
                             .updated_at = "v1",
                             .name = "Book " + id,
                             .cover_uri = Url("/covers/" + id + ".png"),
                             .tag = tag};
    }
    BookCategory Category(const std::string& name, std::vector<BookCoverData> books) const {
        BookCategory category;
        category.category_id = name;
        category.category = name;
        category.books = std::move(books);
        return category;
    }
    std::vector<ESL::CoverBook*> TopCovers() const {
        return controller->topBookShelfContent->gameObject()->GetComponentsInChildren<ESL::CoverBook>(true);
    }

    BookController* controller = nullptr;
};

TEST_F(BookControllerTest, CategoriesOfFiveTwoAndNoBooksGiveThreeShelvesAndOneHint) {
    std::vector<BookCoverData> five;
    for (int i = 0; i < 5; ++i) five.push_back(Book("a" + std::to_string(i)));
    BookCoverData noCover = Book("x");
    noCover.cover_uri.clear();
    const std::vector<BookCategory> categories = {
        Category("Animals", five), Category("Food", {Book("f0"), Book("f1"), noCover}), Category("Empty", {})};
    controller->CreateBook(engine::JsonUtility::ToJson(categories));

    ASSERT_EQ(controller->shelves.size(), 3u);
    // Food lists three books but counts two, because the one without a cover link gets no cover.
    // The empty category still gets its shelf.
    const std::vector<int> counts = {5, 2, 0};
    // Five covers bring up the scroll hint; two or none do not.
    const std::vector<bool> hints = {true, false, false};
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(controller->shelves[i]->coverCount, counts[i]);
        EXPECT_EQ(controller->shelves[i]->scrollHint->activeSelf(), hints[i]) << i;
    }
    EXPECT_EQ(controller->shelves[0]->gameObject()->name(), "Animals_Shelf");
    // Five from Animals and two from Food; the book without a link is not listed.
    EXPECT_EQ(controller->booksId.size(), 7u);
    EXPECT_EQ(controller->GetCoverBook("f1").first, "Food");
    // An id without a cover gives a pair whose second part is null, so callers must test it before
    // use.
    EXPECT_EQ(controller->GetCoverBook("x").second, nullptr);

    // The next book wraps from the last to the first.
    controller->currentBookID = "f1";
    // The list runs a0 to a4, then f0 and f1. "f1" is the last entry, as the empty category adds
    // none, so the next book is the first again.
    EXPECT_EQ(controller->GetNextBook()->Info._id, "a0");
    controller->currentBookID = "a0";
    EXPECT_EQ(controller->GetNextBook()->Info._id, "a1");
    // The search ignores case and matches part of a name: "Book f0" and "Book f1".
    EXPECT_EQ(controller->SearchingBookContains("BOOK F").size(), 2u);
}

TEST_F(BookControllerTest, TaggedBooksGoOnTheTopShelfWithTheirBadgeColour) {
    const std::vector<BookCategory> categories = {
        Category("Tales", {Book("t1", "best seller"), Book("t2", "suggested"), Book("t3", "new"),
                           Book("t4", "Suggested"), Book("t5")})};
    controller->CreateBook(engine::JsonUtility::ToJson(categories));
    const auto top = TopCovers();
    // "t5" has no tag and stays off the top shelf.
    ASSERT_EQ(top.size(), 4u);
    struct Expect {
        const char* label;
        engine::Color colour;
    };
    // The label gets a capital first letter, but the colour is looked up by the tag exactly as
    // written. "Suggested" with a capital therefore shows the same label as the second book and a
    // white badge.
    const std::vector<Expect> expected = {
        {"Best seller", kBestSeller}, {"Suggested", kSuggested}, {"New", kNew}, {"Suggested", engine::Color::white()}};
    for (std::size_t i = 0; i < top.size(); ++i) {
        EXPECT_EQ(top[i]->tagText->text(), expected[i].label) << i;
        EXPECT_EQ(top[i]->tagImg->color(), expected[i].colour) << i;
        EXPECT_EQ(top[i]->transform()->localScale().x, 1.25f);
        EXPECT_TRUE(top[i]->tagImg->gameObject()->activeSelf());
    }
    // The top shelf's copies are not listed again.
    EXPECT_EQ(controller->booksId.size(), 5u);
}

TEST_F(BookControllerTest, StarsNeverGoBelowZero) {
    std::vector<int> raised;
    controller->OnIncreaseStar.Add(controller, [&](int value) { raised.push_back(value); });
    controller->IncreaseStar(3);
    controller->DecreaseStar(4);
    // Three minus four stops at 0. The final 1 depends on this: without the stop, -1 + 2 - 1 would
    // end at 0.
    EXPECT_EQ(controller->StarAmount, 0);
    controller->IncreaseStar(2);
    controller->DecreaseStar(1);
    EXPECT_EQ(controller->StarAmount, 1);
    // The event carries the amount asked for, not the new total, and a decrease raises it too, as
    // a positive number. The 4 is reported in full although only three stars were there to take.
    EXPECT_EQ(raised, (std::vector<int>{3, 4, 2, 1}));
}

} // namespace
