#include "tests/games/runner/ShootingArrowFixture.h"

#include "games/runner/shooting_arrow/ShootingArrowManager.h"
#include "games/runner/shooting_arrow/ShootingScoreBoard.h"
#include "games/runner/shooting_arrow/ShootingTargetController.h"

#include "learning/PaperShootCelebrate.h"

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/graphics/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>

namespace {

using shooting_testing::ShootingArrowFixture;

class ShootingArrowFlowTest : public ShootingArrowFixture {
protected:
    static int Flying() {
        int flying = 0;
        engine::Transform* group = Manager().targetGroup.get();
        for (int i = 0; i < group->childCount(); ++i) flying += group->GetChild(i)->gameObject()->activeSelf() ? 1 : 0;
        return flying;
    }
    static int Made() { return Manager().targetGroup->childCount(); }
};

// The pictures are in before the start screen: the sheet as its four frames, the others as one;
// the background shows its picture and the board is empty until Play.
TEST_F(ShootingArrowFlowTest, TheSheetIsCutIntoItsFramesBeforeTheStartScreen) {
    Breakfast();
    AwaitStartScreen();
    ShootingArrow::ShootingArrowManager& manager = Manager();
    EXPECT_EQ(manager.Frames(Media("apple.png")).size(), 4u);
    EXPECT_EQ(manager.Frames(Media("bread.png")).size(), 1u);
    EXPECT_EQ(manager.Frames(Media("cloud.png")).size(), 1u);
    EXPECT_EQ(manager.backgroundImage->sprite(), manager.Frames(Media("sky.png")).front());
    EXPECT_NE(manager.Clip(Media("bread.wav")), nullptr);
    EXPECT_TRUE(manager.tutorialPanel->activeSelf());
    EXPECT_TRUE(manager.m_ShootingArrowScoreCounterController->scores.empty());
    EXPECT_EQ(Made(), 0);
}

// Play builds the board in content order, leaving out a word with nothing to collect; the first
// wave comes on the first frame, the next once 1.75 s of play have passed, and targets come back
// to the pool instead of being destroyed, so the pool grows only when a wave needs more.
TEST_F(ShootingArrowFlowTest, WavesComeOnTheFirstFrameAndEvery175Seconds) {
    testing_support::LogCapture logs;
    PlaySet(ShootWord("apple", 2) + "," + ShootWord("egg", 0) + "," + ShootWord("bread", 1));
    StartPlay();
    ShootingArrow::ShootingArrowManager& manager = Manager();
    EXPECT_TRUE(logs.Contains("Data name \"egg\" Collect count : 0"));
    ASSERT_EQ(manager.correctWordList.size(), 2u);
    EXPECT_EQ(manager.correctWordList[0].word, "apple");
    EXPECT_EQ(manager.correctWordList[1].word, "bread");
    auto& board = *manager.m_ShootingArrowScoreCounterController;
    ASSERT_EQ(board.scores.size(), 2u);
    EXPECT_EQ(board.scores.at("apple")->m_Text->text(), "2");
    EXPECT_EQ(board.scores.at("apple")->transform()->GetSiblingIndex(), 0);
    EXPECT_EQ(board.scores.at("bread")->m_Text->text(), "1");
    EXPECT_FALSE(manager.tutorialPanel->activeSelf());

    // Without an obstacle one spawn in four ends at once, so a wave may show none; every spawn
    // takes a target of the pool, which grows only when the pool is empty.
    ASSERT_TRUE(RunUntil([] { return Made() > 0; }, 2));
    EXPECT_FLOAT_EQ(manager.currentTimer, 0.02f) << "the first wave comes on the first frame of play";
    const int first = Made();
    EXPECT_LE(first, 4);
    const int flying = Flying();
    while (manager.currentTimer + 0.02f < 1.75f) Step();
    EXPECT_EQ(Made(), first);
    EXPECT_EQ(Flying(), flying);
    EXPECT_FLOAT_EQ(manager.spawnNext, 1.75f);
    Step();
    EXPECT_FLOAT_EQ(manager.spawnNext, 3.5f);
    // Every target of the first wave lands in the pool by 6 s: the pool is reused, never emptied
    // by destruction.
    Step(400);
    const int made = Made();
    EXPECT_LE(made, 16);
    for (int i = 0; i < made; ++i) EXPECT_NE(manager.targetGroup->GetChild(i), nullptr);
    EXPECT_EQ(manager.correctWordList.size(), 2u) << "a flight's end collects nothing";
    EXPECT_EQ(board.scores.at("apple")->m_Text->text(), "2");
}

struct ShootingBadSet {
    const char* name;
    std::string words;
    std::string message;
};

class ShootingArrowBadContentTest : public ShootingArrowFixture, public testing::WithParamInterface<ShootingBadSet> {};

TEST_P(ShootingArrowBadContentTest, ShowsTheFaultyContentDialogAndLeadsHome) {
    PlaySet(GetParam().words);
    StartGame<ShootingArrow::ShootingArrowManager>();
    ExpectFaultyContent(GetParam().message + "\n> Fix on Web Tools");
    EXPECT_TRUE(Manager()._spriteDict.empty());
}

const std::string kCatWord = R"({"word":"cat","collect_count":1})";
INSTANTIATE_TEST_SUITE_P(
    Sets, ShootingArrowBadContentTest,
    testing::Values(ShootingBadSet{"NoWords", "", "no word has a collect_count of 1 or more"},
                    ShootingBadSet{"NothingToCollect", R"({"word":"cat","collect_count":0},{"word":"dog"})",
                                   "no word has a collect_count of 1 or more"},
                    ShootingBadSet{"OneTextTwice", kCatWord + "," + kCatWord, "the word \"cat\" comes twice"},
                    ShootingBadSet{"CountAsText", R"({"word":"cat","collect_count":"1"})",
                                   "Game data is not a shooting-arrow set"},
                    ShootingBadSet{"SheetNotARecord", R"({"word":"cat","collect_count":1,"sprite_sheet_data":[2,2]})",
                                   "Game data is not a shooting-arrow set"}),
    [](const testing::TestParamInfo<ShootingBadSet>& info) { return std::string(info.param.name); });

// A picture that does not come (a sheet's too) ends the loading in the download dialog, whose OK
// leads home; the start screen never shows.
TEST_F(ShootingArrowFlowTest, AFailedSheetEndsInTheDownloadDialog) {
    PlaySet(ShootWord("missing-apple", 1, 1, true) + "," + ShootWord("bread", 1));
    StartGame<ShootingArrow::ShootingArrowManager>();
    ASSERT_TRUE(Await([] { return DialogUp(); }));
    EXPECT_EQ(DialogText(), "Download Failed");
    EXPECT_TRUE(Manager().alphaIntroPanel->activeSelf());
    TapOk();
    EXPECT_EQ(loaded, std::vector<std::string>{"newLearningPath"});
}

// A sound that fails is kept as none: the game still opens.
TEST_F(ShootingArrowFlowTest, AFailedSoundIsKeptAsNone) {
    PlaySet(ShootWord("bread", 1, 1, false, "missing-bread.wav"));
    AwaitStartScreen();
    EXPECT_TRUE(Manager()._audioclipDict.contains(Media("missing-bread.wav")));
    EXPECT_EQ(Manager().Clip(Media("missing-bread.wav")), nullptr);
    EXPECT_FALSE(DialogUp());
}

} // namespace
