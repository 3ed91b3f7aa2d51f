/*
 * Drives the book library's panels through the controller of a built scene and checks what they
 * show: the category page and its picker, the search, the result and description panel, the star
 * display and the conversion of stars into gems. The fixture serves a library of five books and
 * waits until the last cover has been requested before a test body runs. The tests then act as a
 * user would, by invoking onClick or setting a toggle or a text, and read the panels' public
 * fields. Where a panel works over time, the number of steps sets the moment, one step being 0.02
 * s.
 */
#include "stories/books/BookController.h"
#include "stories/books/BookConvertStarPanel.h"
#include "stories/books/BookDisplayStar.h"
#include "stories/books/CategoryBookPanel.h"
#include "stories/books/CategoryShelfPanel.h"
#include "stories/books/CoverBook.h"
#include "stories/books/OpenBookPanel.h"
#include "stories/books/ResultAndDescriptionPanel.h"
#include "stories/books/SearchingPanel.h"
#include "tests/stories/books/BookFixture.h"

#include "foundation/ui/OverlayTemplate.h"
#include "foundation/ui/UniversalBack.h"

#include "engine/core/GameObject.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/Texture2D.h"
#include "engine/json/JsonUtility.h"
#include "engine/media/components/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "tests/support/LoopbackServer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using ESL::BookCategory;
using ESL::BookController;
using ESL::BookCoverData;
using ESL::CoverBook;
using ESL::SearchingBook;
using testing_support::Reply;

// The library on two categories: "Animals" (three books, the last of the shelf order's first
// category) and "Food" (two), its covers from the loopback server.
class BookPanelsTest : public BookSceneFixture {
protected:
    BookPanelsTest() {
        // Turning stars into gems posts to this route, so it needs an answer before a test
        // finishes a book with enough stars to convert.
        server.On("POST", "/api/reward/child", Reply(200, "Success"));
        // The shared back button, as the app keeps it over every scene.
        engine::Object::Instantiate(QuorUI::RegisterOverlayCanvasTemplate());
        // The order matters to the tests: the next book offered follows cat, dog, owl, pie, egg,
        // and the picker lists Animals before Food.
        Library(engine::JsonUtility::ToJson(std::vector<BookCategory>{
            Category("Animals", {Book("cat", "The Cat Hat"), Book("dog", "Dog Days"), Book("owl", "A Wise Owl")}),
            Category("Food", {Book("pie", "Apple Pie"), Book("egg", "Green Eggs")})}));
        // egg is the last book of the last category, so a request for its cover shows that the
        // shelves were filled to the end. The count tells of the request only; the two frames
        // after it give the scene some time to go on.
        Pump([&] { return Hits("/books/egg.png") > 0; });
        Step(2);
    }
    BookCoverData Book(const std::string& id, const std::string& name) const {
        // The description repeats the name in a fixed form, so a test can work out the expected
        // text from a result's name alone: "Dog Days" gives "About Dog Days."
        return BookCoverData{._id = id,
                             .updated_at = "v1",
                             .name = name,
                             .cover_uri = Url("/books/" + id + ".png"),
                             .color = "#336699",
                             .description = "About " + name + "."};
    }
    // One name serves as id, title and picture file, so "Food" has its picture at /books/Food.png,
    // the path whose hits the picker test counts.
    BookCategory Category(const std::string& name, std::vector<BookCoverData> books) const {
        BookCategory category;
        category.category_id = name;
        category.category = name;
        category.category_img = Url("/books/" + name + ".png");
        category.books = std::move(books);
        return category;
    }
    ESL::CategoryShelfPanel* Page() const { return controller->categoryBookPanel->shelfPanel.get(); }
    ESL::SearchingPanel* Search() const { return controller->searchingPanel.get(); }
    ESL::ResultAndDescriptionPanel* Result() const { return controller->resultDescriptionPanel.get(); }
    // Inactive results are asked for too, so an empty list means that no result object is left in
    // the row, not that the results are merely hidden.
    std::vector<SearchingBook*> Results() const {
        return Search()->horizontalContent->gameObject()->GetComponentsInChildren<SearchingBook>(true);
    }
    // Reads the object's own flag and not that of its parents, so a part counts as shown even
    // while a panel around it is off.
    static bool Shown(const engine::MonoBehaviour* part) { return part->gameObject()->activeSelf(); }
    static bool Shown(const engine::Ref<engine::Button>& button) { return button->gameObject()->activeSelf(); }
    // Results are read one frame after the text changes, not in the same frame.
    void Type(const std::string& text) {
        Search()->searchingInput->text(text);
        Step();
    }
};

TEST_F(BookPanelsTest, ACategoryPageHasShelvesOfThreeFilledWithPlaceholdersAndAtLeastThree) {
    struct Case {
        int books;
        std::vector<int> covers;       // per shelf, placeholders included
        std::vector<int> placeholders; // per shelf
    };
    // Covers are padded to whole shelves, and shelves to three. Four books give 3 + 1, so the
    // second shelf gets two placeholders; seven give 3 + 3 + 1, so the third gets two. A shelf
    // without any book stays empty and gets no placeholders.
    const std::vector<Case> cases = {
        {4, {3, 3, 0}, {0, 2, 0}}, {7, {3, 3, 3}, {0, 0, 2}}, {0, {0, 0, 0}, {0, 0, 0}}, {3, {3, 0, 0}, {0, 0, 0}}};
    // The cases share one page, so Show also has to clear what the case before left: after the
    // nine covers for seven books, the case without books expects zero on each shelf.
    for (const Case& c : cases) {
        std::vector<BookCoverData> books;
        for (int i = 0; i < c.books; ++i) books.push_back(Book("p" + std::to_string(i), "Page book"));
        Page()->Show("Shelf of " + std::to_string(c.books), books);
        EXPECT_EQ(Page()->headerText->text(), "Shelf of " + std::to_string(c.books));
        ASSERT_EQ(Page()->listShelf.size(), c.covers.size()) << c.books;
        for (std::size_t i = 0; i < c.covers.size(); ++i) {
            const auto covers = Page()->listShelf[i]->ShelfContent->gameObject()->GetComponentsInChildren<CoverBook>();
            EXPECT_EQ(static_cast<int>(covers.size()), c.covers[i]) << c.books << " shelf " << i;
            int placeholders = 0;
            for (const CoverBook* cover : covers) {
                // The CanvasGroup is what tells a placeholder from a real cover here. A
                // placeholder keeps its place in the row but is invisible and lets touches
                // through.
                const auto* group = cover->GetComponent<engine::CanvasGroup>();
                if (!group) continue;
                ++placeholders;
                EXPECT_EQ(group->alpha(), 0.0f);
                EXPECT_FALSE(group->blocksRaycasts());
            }
            EXPECT_EQ(placeholders, c.placeholders[i]) << c.books << " shelf " << i;
        }
    }
    // The page's covers are not listed among the shelves' covers.
    EXPECT_EQ(controller->booksId.size(), 5u);
}

TEST_F(BookPanelsTest, ThePickerOpensACategoryPageAndShowAllClosesIt) {
    ESL::CategoryBookPanel* picker = controller->categoryBookPanel.get();
    const auto items = picker->itemList->GetComponentsInChildren<ESL::CategoryBookItem>(true);
    // "Show all", then one item a category.
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(items[0]->toggle.get(), picker->showAll.get());
    // Each category's item shows the category's picture once it has come.
    ASSERT_TRUE(Pump([&] { return items[2]->img->sprite() && items[2]->img->sprite()->texture()->width() == 8; }));
    EXPECT_EQ(Hits("/books/Food.png"), 1u);

    // Turning the hint toggle on opens the list. The picker turns it off again by itself once an
    // item is chosen, which is why it is set anew further down before "Show all".
    picker->hintBtn->isOn(true);
    EXPECT_TRUE(picker->IsShow());
    EXPECT_TRUE(picker->itemList->activeSelf());
    items[2]->toggle->isOn(true);
    EXPECT_TRUE(Shown(Page()));
    EXPECT_EQ(Page()->headerText->text(), "Food");
    // Food has two books, so the third cover is a placeholder.
    EXPECT_EQ(Page()->listShelf[0]->ShelfContent->gameObject()->GetComponentsInChildren<CoverBook>().size(), 3u);
    EXPECT_FALSE(picker->IsShow());
    EXPECT_FALSE(picker->hintBtn->isOn());

    picker->hintBtn->isOn(true);
    // "Show all" closes the page and the list, and it also clears the toggle of Food, which was
    // chosen above.
    picker->showAll->isOn(true);
    EXPECT_FALSE(Shown(Page()));
    EXPECT_FALSE(picker->IsShow());
    EXPECT_FALSE(items[2]->toggle->isOn());
}

TEST_F(BookPanelsTest, SearchFindsTitlesInAnyCaseAndAClearedInputEmptiesTheRow) {
    controller->SearchingLabel->onClick().Invoke();
    Step();
    EXPECT_TRUE(Shown(Search()));
    EXPECT_TRUE(Search()->searchingInput->isFocused());
    EXPECT_FALSE(controller->BookShelfPanel->activeSelf());

    Type("CAT");
    auto found = Results();
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0]->cover->Info.name, "The Cat Hat");
    // The result takes its picture and colour from the library's own cover, so both are compared
    // with that cover and not with fixed values.
    EXPECT_EQ(found[0]->searchingCoverImage->sprite(), found[0]->cover->Sprite());
    EXPECT_EQ(found[0]->searchingCoverBook->color(), found[0]->cover->coverColor->color());
    // Play and description wait for the result to be selected.
    EXPECT_FALSE(Shown(found[0]->playButton));
    // "Dog Days" is the one name without an e; the other four match.
    Type("e");
    EXPECT_EQ(Results().size(), 4u);
    Type("");
    EXPECT_TRUE(Results().empty());

    // The back button closes the search first and brings the shelves back.
    UniversalBack::Instance()->backBtn->onClick().Invoke();
    EXPECT_FALSE(Shown(Search()));
    EXPECT_TRUE(controller->BookShelfPanel->activeSelf());
}

TEST_F(BookPanelsTest, SelectingASecondResultHidesTheFirstsButtons) {
    controller->SearchingLabel->onClick().Invoke();
    Step();
    Type("a");
    const auto found = Results();
    // Four names contain an a in either case, all but "Green Eggs". The test needs two of them and
    // does not depend on which come first.
    ASSERT_GE(found.size(), 2u);
    found[0]->bookCoverButton->onClick().Invoke();
    EXPECT_TRUE(Shown(found[0]->playButton));
    EXPECT_TRUE(Shown(found[0]->descriptionButton));
    found[1]->bookCoverButton->onClick().Invoke();
    EXPECT_FALSE(Shown(found[0]->playButton));
    EXPECT_FALSE(Shown(found[0]->descriptionButton));
    EXPECT_TRUE(Shown(found[1]->playButton));
    EXPECT_EQ(Search()->currentSelect.get(), found[1]);

    // The description shows the result's book with only its close button.
    found[1]->descriptionButton->onClick().Invoke();
    Step();
    EXPECT_TRUE(Shown(Result()));
    EXPECT_EQ(Result()->bookNameText->text(), found[1]->cover->Info.name);
    EXPECT_EQ(Result()->descriptionText->text(), "About " + found[1]->cover->Info.name + ".");
    EXPECT_TRUE(Shown(Result()->closeBtn));
    EXPECT_FALSE(Shown(Result()->menuBtn));
    EXPECT_FALSE(Shown(Result()->replayBtn));
    Result()->closeBtn->onClick().Invoke();
    EXPECT_FALSE(Shown(Result()));

    // Opening and closing the description must leave the selected result usable, so its play
    // button is pressed only now.
    found[1]->playButton->onClick().Invoke();
    EXPECT_EQ(controller->currentBookID, found[1]->cover->Info._id);
}

TEST_F(BookPanelsTest, ACoversDescriptionButtonShowsItsBookInItsColours) {
    CoverBook* dog = controller->GetCoverBook("dog").second;
    dog->descriptionButton->onClick().Invoke();
    EXPECT_TRUE(Shown(Result()));
    EXPECT_EQ(Result()->bookId, "dog");
    EXPECT_EQ(Result()->image->sprite(), dog->Sprite());
    EXPECT_EQ(Result()->coverColorImg->color(), dog->coverColor->color());
    // The area behind the text takes the cover's colour at half opacity. Alpha is therefore
    // checked against a fixed value and blue against the cover.
    EXPECT_EQ(Result()->parentTextImg->color().a, 0.5f);
    EXPECT_EQ(Result()->parentTextImg->color().b, dog->coverColor->color().b);
}

TEST_F(BookPanelsTest, TheResultOffersTheNextBookAndAfterTheLastTheFirst) {
    struct Case {
        const char* read;
        const char* next;
    };
    // cat to dog stays within Animals, owl to pie crosses into Food, and egg, the last of all,
    // wraps round to cat.
    for (const Case c : {Case{"cat", "dog"}, Case{"owl", "pie"}, Case{"egg", "cat"}}) {
        controller->currentBookID = c.read;
        // No stars have been earned in this test, so ReadFinish goes straight to the result; with
        // ten or more the conversion panel would come first.
        controller->ReadFinish();
        ASSERT_TRUE(Shown(Result())) << c.read;
        EXPECT_EQ(Result()->bookId, c.next) << c.read;
        EXPECT_EQ(Result()->bookNameText->text(), controller->GetCoverBook(c.next).second->Info.name);
        EXPECT_TRUE(Shown(Result()->menuBtn));
        EXPECT_TRUE(Shown(Result()->replayBtn));
        EXPECT_FALSE(Shown(Result()->closeBtn));
    }
    // The menu goes back to the shelves.
    Step();
    Result()->menuBtn->onClick().Invoke();
    EXPECT_FALSE(Shown(Result()));
    EXPECT_TRUE(controller->BookShelfPanel->activeSelf());

    // Play opens the book offered.
    controller->ReadFinish();
    // currentBookID is still egg from the last case, so the book offered, and opened by this
    // button, is cat.
    Result()->playBtn->onClick().Invoke();
    EXPECT_FALSE(Shown(Result()));
    EXPECT_EQ(controller->currentBookID, "cat");
    EXPECT_TRUE(Shown(controller->openBookPanel.get()));
}

TEST_F(BookPanelsTest, EveryStarChangeSplashesStarsASixthOfASecondLater) {
    controller->openBookPanel->Show();
    Step();
    ESL::BookDisplayStar* display = controller->bookDisplayStar.get();
    auto splashes = [&] { return display->jewelPanel->childCount(); };
    controller->IncreaseStar(1);
    EXPECT_EQ(display->mountText->text(), "1");
    // 0.16 s later nothing yet, 0.18 s later the splash.
    Step(8);
    EXPECT_EQ(splashes(), 0);
    Step();
    EXPECT_EQ(splashes(), 1);
    // A decrease splashes just as an increase does. The first splash is still playing nine steps
    // later, so two children are counted.
    controller->DecreaseStar(1);
    EXPECT_EQ(display->mountText->text(), "0");
    Step(9);
    EXPECT_EQ(splashes(), 2);
    // Each splash goes once it has played.
    Step(60);
    EXPECT_EQ(splashes(), 0);
}

TEST_F(BookPanelsTest, TwentyThreeStarsCountToThreeStarsAndTwoGemsOverFourSeconds) {
    controller->openBookPanel->Show();
    Step();
    ESL::BookDisplayStar* display = controller->bookDisplayStar.get();
    // 23 stars hold two whole tens: 20 of them become two gems and 3 stay stars.
    controller->IncreaseStar(23);
    EXPECT_EQ(display->mountText->text(), "23");
    Step(10);
    controller->ReadFinish();
    ESL::BookConvertStarPanel* convert = controller->bookConvertStarPanel.get();
    ASSERT_TRUE(Shown(convert));
    EXPECT_FALSE(Shown(Result()));
    EXPECT_EQ(convert->starText->text(), "23");
    EXPECT_EQ(convert->gemText->text(), "0");
    // The stars are taken at once, and the display celebrates the change.
    EXPECT_EQ(controller->StarAmount, 3);
    EXPECT_EQ(display->mountText->text(), "3");
    Step();
    EXPECT_TRUE(display->anim->GetCurrentAnimatorStateInfo(0).IsName(ESL::BookDisplayStar::kActive));

    // The count runs 4 s: still under way at 3.9 s, done at 4 s.
    Step(194);
    // With the single step above, 195 steps have passed, which is 3.9 s or 0.975 of the way: 1.95
    // gems, shown rounded down as 1. Six more steps bring the time to 4.02 s.
    EXPECT_EQ(convert->gemText->text(), "1");
    Step(6);
    EXPECT_EQ(convert->starText->text(), "3");
    EXPECT_EQ(convert->gemText->text(), "2");
    struct Point {
        float progress;
        const char* stars;
        const char* gems;
    };
    // Stars follow 23 - 20 * progress, and gems 2 * progress rounded down: 0.5 gives 13 and 1,
    // while 0.75 gives 8 and 1.5, shown as 1. Progress outside 0 to 1 is held at the ends, so -1
    // reads like 0 and 2 like 1.
    for (const Point point : {Point{-1.0f, "23", "0"}, Point{0.5f, "13", "1"}, Point{0.75f, "8", "1"},
                              Point{1.0f, "3", "2"}, Point{2.0f, "3", "2"}}) {
        convert->AnimationProcess(point.progress);
        EXPECT_EQ(convert->starText->text(), point.stars) << point.progress;
        EXPECT_EQ(convert->gemText->text(), point.gems) << point.progress;
    }

    // The gems go to the wallet at the server, once.
    ASSERT_TRUE(Pump([&] { return Hits("/api/reward/child") > 0; }));
    const auto rewards = backend_testing::RequestsOn(server, "/api/reward/child");
    ASSERT_EQ(rewards.size(), 1u);
    EXPECT_NE(rewards[0].body.find("\"amount\":2"), std::string::npos) << rewards[0].body;

    // The result was held back when the conversion opened; confirming is what lets it through.
    convert->confirmBtn->onClick().Invoke();
    EXPECT_FALSE(Shown(convert));
    EXPECT_TRUE(Shown(Result()));
    // The extra frames leave room for a second reward request to show up, should confirming post
    // one as well.
    Step(10);
    EXPECT_EQ(Hits("/api/reward/child"), 1u);
}

} // namespace
