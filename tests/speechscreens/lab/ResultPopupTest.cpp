// The popup at the end of a set of the speaking game, against a fake game: a row per word,
// the average with the fraction dropped, the end sent to analytics, and what its buttons do
// in the app, in the school edition and from a home cell.
#include "tests/speechscreens/lab/FakeSpeakingGame.h"

#include "speechscreens/lab/SpLResultItem.h"
#include "speechscreens/lab/SpeakingScreens.h"
#include "speechscreens/lab/SpeechLebResultPanel.h"

#include "tests/backend/RequestFixture.h"

#include "backend/storage/LocalDataPlayer.h"
#include "foundation/ui/UiBuild.h"
#include "learning/ActivityManager.h"
#include "learning/HomeDataCenter.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"

#include <gtest/gtest.h>

namespace {

using lab_testing::FakeSpeakingGame;
using SpeechLeb::SpeechLebResultPanel;

class ResultPopupTest : public backend_testing::RequestFixture {
protected:
    ResultPopupTest() {
        AnswerTheRest();
        Net();
        game = engine::GameObject::Create("Game")->AddComponent<FakeSpeakingGame>();
        game->tagName = "Fruit";
        game->catagoryTag = "fruit-tag";
        DicVovodeGame::TagName = "fruit";
        engine::Canvas* canvas = QuorUI::MakeCanvas("Canvas", {1280.0f, 720.0f}, 0);
        popup = SpeakingScreens::MakeResultPopup(canvas->transform());
        popup->onActiveResult.Add([this] { ++filled; });
        ActivityManager::nextHomeCell = [this](ActivityManager&) { ++cellsEnded; };
    }

    // The set's words with their scores, in the order they were spoken.
    void Spoken(const std::vector<std::pair<std::string, int>>& scores) {
        game->wordDict = {};
        game->words.clear();
        for (const auto& [word, score] : scores) {
            DicVovodeGame::PhoneMainData entry;
            entry.word = word;
            entry.resultScore = score;
            game->wordDict.insert_or_assign(word, entry);
            DicPhonicsData record;
            record.word = word;
            game->words.push_back(record);
        }
    }
    // Fills the popup and waits until it has slid in and been filled.
    void Open() {
        popup->SetupResultPopup();
        ASSERT_TRUE(Await([this] { return popup->resultPanel->anchoredPosition().x == 0.0f; }));
        Step();
    }
    std::vector<std::string> Rows() const {
        std::vector<std::string> texts;
        for (const auto& row : popup->tempWordList)
            if (row) texts.push_back(row->GetComponent<SpeechLabAddOn::SpLResultItem>()->wordText->text());
        return texts;
    }
    std::size_t EndEvents() const {
        std::size_t count = 0;
        for (const auto& body : RelayBodies()) count += body.find("Speech Lab End") != std::string::npos;
        return count;
    }

    FakeSpeakingGame* game = nullptr;
    SpeechLebResultPanel* popup = nullptr;
    int filled = 0;
    int cellsEnded = 0;
};

// The average drops its fraction: 90, 85 and 80 give 85 %; 90 and 85 give 87 %. Each word has
// its row, the gauge fills to the average and the end of the set is reported once a set.
TEST_F(ResultPopupTest, TheAverageDropsItsFractionAndEachWordHasItsRow) {
    const std::vector<std::pair<std::vector<std::pair<std::string, int>>, int>> cases = {
        {{{"apple", 90}, {"pear", 85}, {"plum", 80}}, 85}, {{{"apple", 90}, {"pear", 85}}, 87}};
    std::size_t sets = 0;
    for (const auto& [scores, average] : cases) {
        Spoken(scores);
        Open();
        ++sets;
        EXPECT_EQ(popup->resultWordsScore, average);
        EXPECT_EQ(popup->scoreTxt->text(), std::to_string(average) + "%");
        EXPECT_EQ(Rows().size(), scores.size());
        EXPECT_EQ(Rows()[0], "apple");
        EXPECT_EQ(popup->topictxt->text(), "Fruit");
        EXPECT_EQ(filled, static_cast<int>(sets));
        ASSERT_TRUE(Await([&] { return popup->resultCalWordsPercent->fillImage->fillAmount() == average / 100.0f; }));
        ASSERT_TRUE(Await([&] { return EndEvents() == sets; }));
    }
    Step();
    EXPECT_EQ(popup->contentWordResult->childCount(), 2) << "the first set's rows are gone";
}

// An empty set shows the popup without rows and leaves the score, the gauge and analytics
// alone: the next set's event is the only one sent.
TEST_F(ResultPopupTest, AnEmptySetShowsNoRowsAndSendsNoEvent) {
    popup->scoreTxt->text("before");
    Spoken({});
    Open();
    EXPECT_TRUE(popup->gameObject()->activeSelf());
    EXPECT_TRUE(Rows().empty());
    EXPECT_EQ(popup->scoreTxt->text(), "before");
    EXPECT_EQ(popup->resultCalWordsPercent->fillImage->fillAmount(), 0.0f);
    EXPECT_EQ(filled, 0);
    Spoken({{"dog", 60}});
    Open();
    ASSERT_TRUE(Await([&] { return EndEvents() >= 1; }));
    Step(10);
    EXPECT_EQ(EndEvents(), 1u);
}

// Replay starts the same tag again and continue a new set, both with the default count, once
// the popup has scaled out; the tag dictionary goes back to the main stage.
TEST_F(ResultPopupTest, ReplayAndContinueStartTheirSetsOnceThePopupHasGone) {
    Spoken({{"dog", 60}});
    Open();
    EXPECT_TRUE(popup->openTagDictionaryBtn->gameObject()->activeSelf());
    popup->replayBtn->onClick().Invoke();
    EXPECT_TRUE(game->inits.empty());
    ASSERT_TRUE(Await([&] { return !game->inits.empty(); }));
    EXPECT_FALSE(popup->gameObject()->activeSelf());
    EXPECT_FALSE(popup->textBoxEarnCoin->activeSelf());
    Open();
    popup->continueBtn->onClick().Invoke();
    ASSERT_TRUE(Await([&] { return game->inits.size() == 2; }));
    EXPECT_EQ(game->inits, (std::vector<std::pair<std::string, int>>{{"fruit", -1}, {"", -1}}));
    Open();
    popup->openTagDictionaryBtn->onClick().Invoke();
    EXPECT_EQ(game->stageGame, DicVovodeGame::StageDictGame::Main);
    ASSERT_TRUE(Await([&] { return !popup->gameObject()->activeSelf(); }));
    EXPECT_EQ(game->inits.size(), 2u);
}

// In the school edition only the continue button is left.
TEST_F(ResultPopupTest, TheSchoolEditionLeavesOnlyContinue) {
    LocalDataPlayer::ActiveWexa(true);
    Spoken({{"dog", 60}});
    Open();
    EXPECT_FALSE(popup->replayBtn->gameObject()->activeSelf());
    EXPECT_FALSE(popup->openTagDictionaryBtn->gameObject()->activeSelf());
    EXPECT_TRUE(popup->continueBtn->gameObject()->activeInHierarchy());
}

// Opened from a home cell the buttons are hidden and the activity moves on once, while the
// popup shows.
TEST_F(ResultPopupTest, FromAHomeCellTheButtonsHideAndTheActivityMovesOnOnce) {
    HomeDataCenter::Instance()->IsActive(true);
    ASSERT_TRUE(HomeDataCenter::Instance()->IsRedirect());
    Spoken({{"dog", 60}});
    popup->SetupResultPopup();
    EXPECT_FALSE(popup->btnObjPanel->activeSelf());
    ASSERT_TRUE(Await([this] { return cellsEnded == 1; }));
    EXPECT_TRUE(popup->gameObject()->activeSelf());
    ASSERT_TRUE(Await([this] { return filled == 1; }));
    Step(10);
    EXPECT_EQ(cellsEnded, 1);
}

} // namespace
