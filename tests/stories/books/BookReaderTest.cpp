/*
 * Reads small books from the loopback server in the built scene and checks the reader: turning by
 * button and by dragged corner, finishing, replay, stickers, narration, a page without its picture
 * and the colouring of words read aloud. Open serves a book and waits for its first page only, so
 * a test that goes on to a later page first waits for that one with Arrived. Next presses the
 * button and steps until the turn has ended. That a book was finished is read from the captured
 * log, where Finishes counts the controller's messages.
 */
#include "stories/books/AutoFlip.h"
#include "stories/books/Book.h"
#include "stories/books/BookController.h"
#include "stories/books/BookConvertStarPanel.h"
#include "stories/books/OnBookUIController.h"
#include "stories/books/OpenBookPanel.h"
#include "stories/books/ReadAloudController.h"
#include "stories/books/ResultAndDescriptionPanel.h"
#include "stories/books/TTSController.h"
#include "tests/stories/books/BookFixture.h"

#include "foundation/ui/SpriteAnimate.h"
#include "speechscreens/buttons/SttButton.h"

#include "engine/app/Input.h"
#include "engine/core/GameObject.h"
#include "engine/json/JsonUtility.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "tests/support/LogCapture.h"
#include "tests/support/LoopbackServer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using ESL::Book;
using ESL::BookController;
using ESL::BookInfo;
using ESL::BookPage;
using ESL::BookSticker;
using testing_support::Reply;

class BookReaderTest : public BookSceneFixture {
protected:
    BookReaderTest() { Library(); }

    // n counts from 1 and names the files, whereas currentPage and Arrived count from 0, so
    // Page(1) is the reader's page 0. With sound off the narration address stays empty.
    BookPage Page(int n, bool sound = true) const {
        const std::string name = "/books/page" + std::to_string(n);
        return BookPage{.img_uri = Url(name + ".png"),
                        .sound_uri = sound ? Url(name + ".final.wav") : std::string{},
                        .text = "Page " + std::to_string(n) + "."};
    }
    // Opens a book of these pages and waits until its first page is shown.
    void Open(std::vector<BookPage> pages) {
        BookInfo info;
        info._id = "b5";
        info.name = "Five";
        info.pages = std::move(pages);
        // The route has to be in place before OpenBookByBookID, which asks it for the book.
        server.On("GET", "/api/game", Reply(200, engine::JsonUtility::ToJson(info)));
        controller->OpenBookByBookID(info._id);
        // ASSERT_TRUE leaves the function by a plain return, which is why Open returns void. A
        // wait that fails marks the test as failed and ends Open here.
        ASSERT_TRUE(Pump([&] { return Arrived(0); }));
    }
    Book* Reader() const { return controller->openBookPanel->book.get(); }
    bool Arrived(std::size_t page) const {
        // While a book loads, contentSuccess may be shorter than the page asked for. The index is
        // checked first, so a page not yet listed counts as not arrived.
        return page < Reader()->contentSuccess.size() && Reader()->contentSuccess[page];
    }
    // Presses the next button and lets the page land.
    void Next() {
        controller->openBookPanel->book->nextBtn->onClick().Invoke();
        // One step more than the turn takes, so the page is at rest when a test reads currentPage
        // or the buttons. On the last page the press finishes the book and turns nothing.
        Step(Reader()->turnFrames + 1);
    }
    // Corners 0 and 2 lie diagonally across from each other, so their midpoint is the centre. The
    // path must name an object whose transform is a RectTransform.
    engine::Vector2 CentreOf(const char* path) const {
        auto* rect = dynamic_cast<engine::RectTransform*>(engine::GameObject::Find(path)->transform());
        std::vector<engine::Vector3> corners;
        rect->GetWorldCorners(corners);
        return {(corners[0].x + corners[2].x) / 2.0f, (corners[0].y + corners[2].y) / 2.0f};
    }
    // Sets one finger and runs the frame that sees it. SetTouches takes the whole list of touches,
    // so a gesture is a row of calls from Began to Ended, after which the test sets an empty list.
    void Finger(engine::Vector2 at, engine::TouchPhase phase) {
        engine::Touch touch;
        touch.position = at;
        touch.phase = phase;
        engine::Input::SetTouches({touch});
        Step();
    }
    // Times the library was told that the open book was finished.
    std::size_t Finishes() const {
        std::size_t n = 0;
        // Each comparison adds 0 or 1. The count hangs on the exact start of the message, so a
        // change to that log text in the controller has to be made here too.
        for (const auto& entry : log.Entries()) n += entry.message.starts_with("[BookController] finished ");
        return n;
    }
    bool Shown(const engine::MonoBehaviour* panel) const { return panel->gameObject()->activeSelf(); }

    // As a member it is constructed before the constructor's body runs, so the capture already
    // covers the call to Library.
    testing_support::LogCapture log;
};

TEST_F(BookReaderTest, AFivePageBookFinishesOnceOnItsLastPageWithoutTurning) {
    Open({Page(1), Page(2), Page(3), Page(4), Page(5)});
    ASSERT_TRUE(Pump([&] { return Arrived(4); }));
    // Four turns lead from page 0 to page 4, the last one.
    for (int turned = 1; turned <= 4; ++turned) {
        Next();
        EXPECT_EQ(Reader()->currentPage, turned);
    }
    EXPECT_EQ(Finishes(), 0u);
    // Reaching the last page does not finish the book yet. The first press there does, and the
    // second must neither turn a page nor finish again.
    Next();
    Next();
    EXPECT_EQ(Reader()->currentPage, 4);
    EXPECT_EQ(Finishes(), 1u);
    // No stars (below the conversion's ten): the result at once.
    EXPECT_TRUE(Shown(controller->resultDescriptionPanel.get()));
    EXPECT_FALSE(Shown(controller->bookConvertStarPanel.get()));
}

TEST_F(BookReaderTest, TenStarsRunTheConversionFirstAndNineDoNot) {
    server.On("POST", "/api/reward/child", Reply(200, "Success"));
    for (const int stars : {9, 10}) {
        // The case of nine leaves the result open. Without Hide it would still be open in the case
        // of ten, where it has to stay closed until the conversion is confirmed.
        controller->resultDescriptionPanel->Hide();
        controller->StarAmount = stars;
        controller->ReadFinish();
        const bool converts = stars >= BookController::kConvertStars;
        EXPECT_EQ(Shown(controller->bookConvertStarPanel.get()), converts) << stars;
        EXPECT_EQ(Shown(controller->resultDescriptionPanel.get()), !converts) << stars;
        if (!converts) continue;
        Step();
        controller->bookConvertStarPanel->confirmBtn->onClick().Invoke();
        EXPECT_FALSE(Shown(controller->bookConvertStarPanel.get()));
        EXPECT_TRUE(Shown(controller->resultDescriptionPanel.get()));
        // Ten stars are one whole ten, so none is left over.
        EXPECT_EQ(controller->StarAmount, 0);
    }
}

TEST_F(BookReaderTest, AReplayReadsTheBookAgainFromItsFirstPageAndFinishesAgain) {
    Open({Page(1), Page(2)});
    ASSERT_TRUE(Pump([&] { return Arrived(1); }));
    // With two pages the first press turns and the second finishes.
    Next();
    Next();
    ASSERT_EQ(Finishes(), 1u);
    Step();
    controller->resultDescriptionPanel->replayBtn->onClick().Invoke();
    EXPECT_FALSE(Shown(controller->resultDescriptionPanel.get()));
    EXPECT_EQ(Reader()->currentPage, 0);
    // Still the one request from Open: a replay uses the book already loaded.
    EXPECT_EQ(Hits("/api/game"), 1u);
    Next();
    Next();
    EXPECT_EQ(Finishes(), 2u);
}

TEST_F(BookReaderTest, ADraggedCornerTurnsOnePageWhereverItIsLetGo) {
    Open({Page(1), Page(2), Page(3)});
    ASSERT_TRUE(Pump([&] { return Arrived(1); }));
    const engine::Vector2 corner = CentreOf("BookCanvas/OpenBookPanel/Book/RightCorner");
    Finger(corner, engine::TouchPhase::Began);
    Finger(corner - engine::Vector2{300.0f, 0.0f}, engine::TouchPhase::Moved);
    // Taking away -50 adds 50 to y, so the finger leaves the straight line it began on.
    Finger(corner - engine::Vector2{600.0f, -50.0f}, engine::TouchPhase::Moved);
    EXPECT_TRUE(Reader()->pageDragging);
    // The bar hides while the page is held and pops in again once it is let go.
    EXPECT_FALSE(controller->onBookUIController->gameObject()->activeSelf());
    // The finger is let go 100 from the corner, far short of the 600 it had reached, and the page
    // still turns: the point of release does not decide.
    Finger(corner - engine::Vector2{100.0f, 0.0f}, engine::TouchPhase::Ended);
    // Takes the finger off the screen before the frames in which the page lands.
    engine::Input::SetTouches({});
    EXPECT_TRUE(controller->onBookUIController->gameObject()->activeSelf());
    Step(Reader()->turnFrames + 1);
    EXPECT_EQ(Reader()->currentPage, 1);
    EXPECT_TRUE(Reader()->prevBtn->interactable());
}

TEST_F(BookReaderTest, StickersArePlacedByPercentagesAndGoBackToThePoolOnATurn) {
    BookPage first = Page(1);
    // Start and end are percentages of the page, held as text: x from 10 to 30 and y from 20 to 60
    // become the anchors (0.1, 0.2) and (0.3, 0.6).
    first.stickers = {BookSticker{._id = "s1",
                                  .img_uri = Url("/books/sheet.png"),
                                  .startX = "10",
                                  .startY = "20",
                                  .endX = "30",
                                  .endY = "60",
                                  .is_sprite_sheet = true,
                                  .sprite_sheet_data = {.column = 2, .row = 1, .frame_ms = 100, .loop_count = -1}}};
    BookPage second = Page(2);
    // is_sprite_sheet is not set, so this sticker is a still picture, and the animation of the
    // first one must have stopped once the object is used for it.
    second.stickers = {BookSticker{
        ._id = "s2", .img_uri = Url("/books/still.png"), .startX = "50", .startY = "50", .endX = "70", .endY = "80"}};
    Open({first, second});
    ASSERT_EQ(Reader()->StickerUsed.size(), 1u);
    SpriteAnimate* shown = Reader()->StickerUsed[0].get();
    const auto* rect = shown->SheetRectTransform();
    EXPECT_FLOAT_EQ(rect->anchorMin().x, 0.1f);
    EXPECT_FLOAT_EQ(rect->anchorMin().y, 0.2f);
    EXPECT_FLOAT_EQ(rect->anchorMax().x, 0.3f);
    EXPECT_FLOAT_EQ(rect->anchorMax().y, 0.6f);
    // With nothing added to the anchors, the sticker fills exactly its part of the page and scales
    // along with it.
    EXPECT_EQ(rect->sizeDelta(), engine::Vector2(0.0f, 0.0f));
    EXPECT_TRUE(shown->isPlaying());

    ASSERT_TRUE(Pump([&] { return Arrived(1); }));
    Next();
    // The first page's sticker went back to the pool and the next page's took it.
    ASSERT_EQ(Reader()->StickerUsed.size(), 1u);
    // The same object is used again instead of a second one, and the pool is empty because the
    // sticker was given back and taken out within one turn.
    EXPECT_EQ(Reader()->StickerUsed[0].get(), shown);
    EXPECT_TRUE(Reader()->StickerPool.empty());
    EXPECT_FALSE(shown->isPlaying());
    EXPECT_FLOAT_EQ(shown->SheetRectTransform()->anchorMin().x, 0.5f);
}

TEST_F(BookReaderTest, TheNarrationPlaysWhenAPageArrivesAndAMissingOneEndsAtOnce) {
    Open({Page(1), Page(2, false)});
    ESL::TTSController* tts = controller->TTSController.get();
    // The first page's narration plays by itself, the read-aloud button waiting.
    EXPECT_TRUE(tts->IsSpeaking());
    EXPECT_FALSE(tts->sTTController->sttButton->isEnable);
    EXPECT_TRUE(tts->soundPlayed[0]);
    // The clip has to run out before the blinking of the next button is checked.
    ASSERT_TRUE(Pump([&] { return !tts->IsSpeaking(); }));
    EXPECT_TRUE(controller->onBookUIController->IsBlinking());

    ASSERT_TRUE(Pump([&] { return Arrived(1); }));
    Next();
    // No clip but a text: the playing state ends at once and the next button blinks.
    EXPECT_FALSE(tts->IsSpeaking());
    EXPECT_TRUE(tts->soundPlayed[1]);
    EXPECT_TRUE(controller->onBookUIController->IsBlinking());
}

// A page whose picture never came once kept the reader behind its loading cover for good.
TEST_F(BookReaderTest, APagePictureThatNeverComesShowsTheEmptyPage) {
    server.On("GET", "/missing/gone.png", Reply(404, "gone"));
    BookPage missing = Page(2);
    missing.img_uri = Url("/missing/gone.png");
    Open({Page(1), missing, Page(3)});
    // The third page comes after the one that fails, so its arrival shows that the 404 did not
    // stop the loading.
    ASSERT_TRUE(Pump([&] { return Arrived(2); }));
    Next();
    EXPECT_EQ(Reader()->currentPage, 1);
    EXPECT_EQ(Reader()->page->sprite(), Reader()->blankPage);
    Next();
    EXPECT_EQ(Reader()->currentPage, 2);
}

TEST_F(BookReaderTest, ThePageTextIsTheReferenceWithoutItsPunctuation) {
    // The three escaped bytes are one character in UTF-8, the ellipsis, and have to be removed
    // together. The apostrophe goes without leaving a gap, so "it's" becomes "its".
    Open({BookPage{.img_uri = Url("/books/page1.png"), .text = "\"Hi,\" said @Tom; it's\xE2\x80\xA6 fun."}});
    ESL::ReadAloudController* check = controller->TTSController->sTTController.get();
    check->SetRefText();
    EXPECT_EQ(check->fullRefText, "\"Hi,\" said @Tom; it's\xE2\x80\xA6 fun.");
    EXPECT_EQ(check->refText, "Hi said Tom its fun");
}

TEST_F(BookReaderTest, TheLibraryKeepsOneOfItsMusicClips) { EXPECT_EQ(controller->musicClips.size(), 1u); }

TEST_F(BookReaderTest, ThePreviousButtonStaysOffOnTheFirstPage) {
    Open({Page(1), Page(2)});
    EXPECT_FALSE(Reader()->prevBtn->interactable());
    // Switching the buttons off and on again must not enable the previous one while the first page
    // is open.
    Reader()->ActiveBtn(false);
    Reader()->ActiveBtn(true);
    EXPECT_FALSE(Reader()->prevBtn->interactable());
    EXPECT_TRUE(Reader()->nextBtn->interactable());
}

TEST(ReadAloudColours, WordsTakeTheColourOfTheirScores) {
    using Breakdown = ESL::ReadAloudController::WordBreakDown;
    // Fills in the scores alone. The words come from the text and are matched to the scores by
    // position.
    auto scores = [](std::vector<double> values) {
        std::vector<Breakdown> breakdown;
        for (double value : values) {
            Breakdown entry;
            entry.quality_score = value;
            breakdown.push_back(entry);
        }
        return breakdown;
    };
    // Words keep their punctuation, so "sat." is coloured as a whole. 95 is green, 60 orange and
    // 10 red, and a space follows each word, the last one included.
    EXPECT_EQ(ESL::ReadAloudController::ColourWords("The cat sat.", scores({95, 60, 10})),
              "<color=green>The</color> <color=#F28500>cat</color> <color=red>sat.</color> ");
    // The thresholds: 49 and 80 start the next colour.
    EXPECT_EQ(ESL::ReadAloudController::ColourWords("a b c d", scores({48.9, 49, 79.9, 80})),
              "<color=red>a</color> <color=#F28500>b</color> <color=#F28500>c</color> <color=green>d</color> ");
    // More entries than words colour the words there are; fewer leave the rest out.
    EXPECT_EQ(ESL::ReadAloudController::ColourWords("Hi you", scores({90, 90, 90})),
              "<color=green>Hi</color> <color=green>you</color> ");
    EXPECT_EQ(ESL::ReadAloudController::ColourWords("Hi you", scores({10})), "<color=red>Hi</color> ");
}

} // namespace
