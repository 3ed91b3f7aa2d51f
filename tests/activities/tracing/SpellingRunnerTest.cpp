// The spelling runner played from a lesson against the loopback server: the
// game draw, the word row and its tiles dragged, the run from word to word
// with the camera and the ground, the finish and the end of the activity.
#include "tests/activities/tracing/RunnerFixture.h"

#include "engine/graphics/SpriteShapeController.h"

#include <gtest/gtest.h>

#include <set>

namespace {

using spelling_testing::RunnerFixture;
using spelling_testing::Upper;

using SpellingRunnerTest = RunnerFixture;

// A draw of 29 plays the easy spelling game, 30 the runner, on the same deck.
TEST_F(SpellingRunnerTest, TheDrawChoosesTheGame) {
    for (const int draw : {29, 30}) {
        SCOPED_TRACE(draw);
        MixAndMatch::MixandMatchActivity::gameDraw = [draw] { return draw; };
        OneDeck(Word("cat", "1"));
        OpenActivity();
        if (draw < MixAndMatch::MixandMatchActivity::kRunnerFrom) {
            spelling_testing::SpellingFixture::AwaitWord(3);
            EXPECT_FALSE(Runner() && Runner()->gameObject()->activeInHierarchy());
        } else {
            AwaitWord(3);
            EXPECT_FALSE(SPL2GameManager::IsVideMode);
            EXPECT_TRUE(Manager().state == spelling_testing::State::none) << "the easy spelling game waits";
        }
        if (HasFatalFailure()) return;
    }
}

// Three words played by drags: each word's n slots with one empty and n
// distinct lower-case tiles; a wrong tile sounds "Cancel" and comes back, a
// right one fills the slot; after the run the camera has moved 20 and a
// ground piece lies 30 beyond the last, the oldest going with every third;
// the finish shows after the run of the last but one word; the last run
// ends the activity once.
TEST_F(SpellingRunnerTest, ADeckIsRunWordByWord) {
    OneDeck(Word("cat", "1") + "," + Word("dog", "0") + "," + Word("bird", "3") + "," + Word("fish", "2"));
    OpenActivity();
    const std::vector<std::string> words{"cat", "dog", "bird", "fish"};
    const std::vector<std::size_t> missing{1, 0, 3, 2};
    for (std::size_t w = 0; w < words.size(); ++w) {
        SCOPED_TRACE(words[w]);
        AwaitWord(words[w].size());
        if (HasFatalFailure()) return;
        const auto& slots = Runner()->shapeCloneList;
        std::size_t empty = 0;
        for (std::size_t i = 0; i < slots.size(); ++i) {
            if (!slots[i]->wordCorrect.empty()) {
                ++empty;
                EXPECT_EQ(i, missing[w]);
                EXPECT_TRUE(slots[i]->text->text().empty());
            } else {
                EXPECT_EQ(slots[i]->text->text(), words[w].substr(i, 1));
            }
        }
        EXPECT_EQ(empty, 1u);
        std::set<std::string> letters;
        for (SPL2DragAndDrop* tile : Tiles()) {
            letters.insert(tile->text->text());
            EXPECT_EQ(tile->shapeName, Runner()->missingShape);
        }
        EXPECT_EQ(letters.size(), words[w].size()) << "distinct tiles";
        EXPECT_TRUE(letters.contains(words[w].substr(missing[w], 1)));
        EXPECT_EQ(Runner()->finishTarget->activeSelf(), w == words.size() - 1) << "the finish after the last but one";

        if (w == 0) {
            SPL2DragAndDrop* wrong = nullptr;
            for (SPL2DragAndDrop* tile : Tiles())
                if (Upper(tile->text->text()) != Upper(EmptySlot().wordCorrect)) wrong = tile;
            ASSERT_TRUE(wrong);
            const engine::Vector2 home = wrong->rectTransform->anchoredPosition();
            DragTile(*wrong, *EmptySlot().gameObject());
            EXPECT_TRUE(Playing("Cancel"));
            EXPECT_EQ(wrong->rectTransform->anchoredPosition(), home);
            EXPECT_FALSE(wrong->isDrop);
            EXPECT_EQ(Runner()->tempCharLength, 0);
        }
        const float camera = Player().cameraObject->position().x;
        const float lastGround = Player().mapScripte->tempPositionX;
        const std::size_t pieces = Player().mapScripte->groundCloneList.size();
        SPL2SlotDrop& slot = EmptySlot();
        const std::string letter = slot.wordCorrect;
        SolveWord();
        if (HasFatalFailure()) return;
        EXPECT_EQ(slot.text->text(), letter);
        EXPECT_TRUE(slot.wordCorrect.empty()) << "a filled slot takes no further tile";
        if (w + 1 == words.size()) break;
        AwaitRun(static_cast<int>(w) + 1);
        if (HasFatalFailure()) return;
        EXPECT_FLOAT_EQ(Player().cameraObject->position().x, camera + SPL2Player::kCameraStep);
        EXPECT_FLOAT_EQ(Player().mapScripte->tempPositionX, lastGround + SPL2MapGenerate::kPieceStep);
        // Every third new piece takes the oldest with it.
        EXPECT_EQ(Player().mapScripte->groundCloneList.size(), w == 2 ? pieces : pieces + 1);
        const auto* shape = Player().mapScripte->groundCloneList.back()->GetComponent<engine::SpriteShapeController>();
        EXPECT_TRUE(shape && shape->spriteShape() && shape->spriteShape()->fillTexture()) << "the ground is filled";
    }
    ASSERT_TRUE(Await([this] { return ended == 1; }, 5000));
    EXPECT_TRUE(Player().isEnd);
    EXPECT_NEAR(Player().transform()->position().x, Runner()->finishTarget->transform()->position().x, 0.5f);
    Wait(3.0f);
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(DialogUp());
}

// A deck of one word places the finish before its only run; the game ends after it.
TEST_F(SpellingRunnerTest, AOneWordDeckRunsToTheFinish) {
    OneDeck(Word("sun", "2"));
    OpenActivity();
    AwaitWord(3);
    if (HasFatalFailure()) return;
    EXPECT_TRUE(Runner()->finishTarget->activeSelf());
    EXPECT_TRUE(Player().isEnd);
    SolveWord();
    if (HasFatalFailure()) return;
    ASSERT_TRUE(Await([this] { return ended == 1; }, 5000));
    EXPECT_NEAR(Player().transform()->position().x, Runner()->finishTarget->transform()->position().x, 0.5f);
}

// A deck word of 10 letters plays; one of 11 raises the dialog, whose OK leads home.
TEST_F(SpellingRunnerTest, AWordOfElevenLettersRaisesTheDialog) {
    OneDeck(Word("strawberry", "4"));
    OpenActivity();
    AwaitWord(10);
    if (HasFatalFailure()) return;
    EXPECT_FALSE(DialogUp());

    OneDeck(Word("cat", "1") + "," + Word("watermelons", "4"));
    OpenActivity();
    ASSERT_TRUE(Await([] { return DialogUp(); }));
    EXPECT_EQ(DialogText(), " The 2th word has more than 10 letters. ");
    EXPECT_TRUE(Runner()->shapeCloneList.empty());
    TapOk();
    ASSERT_TRUE(Await([this] { return !loaded.empty(); }));
    EXPECT_EQ(loaded, std::vector<std::string>{"newLearningPath"});
}

} // namespace

namespace {

// Bad decks end in the runner's dialog, whose OK leads home; a picture that
// fails leaves its word without one.
TEST_F(SpellingRunnerTest, BadContentEndsInADialogOrGoesOnWithoutThePicture) {
    const struct {
        std::string words;
        std::string extra;
        std::string dialog; // empty: the word is played
    } cases[] = {
        {"", "", "No Data for Download"},
        {Word("cat", "1"), R"(,"introduction_voice_uri":")" + Media("missing-intro.wav") + "\"",
         "Download Intro_Voice Audio Failed"},
        {R"({"text":"cat","missing_index":"1","img_uri":")" + Media("missing.png") + "\"}", "", ""},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.dialog);
        loaded.clear();
        OneDeck(test.words, test.extra);
        OpenActivity();
        if (test.dialog.empty()) {
            AwaitWord(3);
            EXPECT_FALSE(DialogUp());
            continue;
        }
        ASSERT_TRUE(Await([] { return DialogUp(); }, 20000));
        EXPECT_EQ(DialogText(), test.dialog);
        TapOk();
        ASSERT_TRUE(Await([this] { return !loaded.empty(); }));
        EXPECT_EQ(loaded, std::vector<std::string>{"newLearningPath"});
    }
}

} // namespace
