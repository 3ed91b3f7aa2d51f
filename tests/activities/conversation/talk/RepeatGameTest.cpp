#include "tests/activities/conversation/talk/RepeatGameFixture.h"

#include "learning/CoinService.h"
#include "backend/storage/PlayerDataManager.h"
#include "learning/ActivityDataManager.h"
#include "playroom/characters/CharacterDailyLife.h"
#include "playroom/world/GameControllerSeam.h"
#include "playroom/world/QuestDataManager.h"
#include "tests/support/StoredNeeds.h"

#include "engine/core/SceneManager.h"
#include "engine/graphics/Sprite.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using talk_testing::RepeatGameFixture;
using Zerezore3V::CharacterDailyLife;

class RepeatGameTest : public RepeatGameFixture {
protected:
    RepeatGameTest() {
        games["r1"] = R"({"tts_message":"Say the words after me","bgm_uri":"","bgm_volume":"0.5"})";
        engine::OrderedMap<std::string, CoinData> coins;
        coins["RepeatGame"] = CoinData{0, 0, 2};
        CoinService::Instance()->coinConfig = coins;
        testing_support::StoreEmptyNeeds(Zerezore3V::GameControllerSeam::SelectedCharacterType);
    }
    std::size_t Rewards() const {
        const auto requests = server.Requests();
        return static_cast<std::size_t>(std::ranges::count_if(
            requests, [](const auto& r) { return r.method == "POST" && r.path == "/api/reward/child"; }));
    }
    std::size_t WordRequests() const {
        const auto requests = server.Requests();
        return static_cast<std::size_t>(
            std::ranges::count_if(requests, [](const auto& r) { return r.path == "/api/dicphonic/tags"; }));
    }
    // The count of the built-in daily quest of the repeat-after-me game (0 before a report).
    static int RepeatQuestCount() {
        auto* quests = Zerezore3V::QuestDataManager::Instance();
        quests->Init();
        Zerezore3V::QuestSaveData* record = nullptr;
        quests->TryGetQuestSaveData("daily_repeat", record);
        return record->count;
    }
    static std::string ActiveScene() { return engine::SceneManager::GetActiveScene().name(); }

    // The selected character's Fun, stored at 0 before the test.
    static float Fun() { return CharacterDailyLife::GetNeedPercent(CharacterDailyLife::NeedType::Fun); }
};

// From a playground-game home cell: one fetch of ten words fills the game's
// five; the intro is the game's own message; a score above 50 is correct and
// credits the scene's coins, exactly 50 is not; after the fifth word the game
// goes home without feeding the playroom.
TEST_F(RepeatGameTest, AHomeCellGamePlaysFiveWordsAndGoesHome) {
    wordReplies = {Words(10, 0, 1)};
    scores = {50.5, 50.0, 90.0, 90.0, 90.0};
    HomeCell("r1");
    OpenHomeCell();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(Await([] { return Manager().OnStart; }));
    EXPECT_EQ(Manager().WordData().size(), 5u);
    EXPECT_EQ(WordRequests(), 1u);
    TalkGameCamera& cameras = *Manager().Camera();
    EXPECT_EQ(cameras.startCamera->Priority(), 20);
    EXPECT_EQ(cameras.cameraZoomIn->Priority(), 10);

    PlayWord();
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(cameras.cameraZoomIn->Priority(), 20) << "the zoom in on the listening sub character";
    EXPECT_EQ(cameras.startCamera->Priority(), 10);
    ASSERT_TRUE(synthesis.Spoken().size() >= 3u);
    EXPECT_EQ(synthesis.Spoken()[0].text, "Say the words after me");
    EXPECT_EQ(synthesis.Spoken()[2].text, "w0");
    EXPECT_EQ(synthesis.Spoken()[2].pitch, 30) << "the sub character repeats the word";
    const auto sheet = Manager().GetSpriteDict().find("w0");
    ASSERT_NE(sheet, Manager().GetSpriteDict().end());
    EXPECT_FLOAT_EQ(sheet->second->rect().width, 4.0f) << "the top-left quarter of the 8 x 4 sheet";
    EXPECT_FLOAT_EQ(sheet->second->rect().height, 2.0f);
    ASSERT_TRUE(Await([this] { return Rewards() >= 1; }));
    EXPECT_EQ(Rewards(), 1u);

    TapNext();
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(Control().progressText->text(), "2/5");
    EXPECT_EQ(cameras.cameraZoomOut->Priority(), 20);
    PlayWord();
    ASSERT_FALSE(HasFatalFailure());
    for (int turn = 2; turn < 5; ++turn) {
        TapNext();
        PlayWord();
        ASSERT_FALSE(HasFatalFailure());
    }
    ASSERT_TRUE(Await([] { return ActiveScene() == "newLearningPath"; }, 20000));
    EXPECT_EQ(Rewards(), 4u) << "no coins for the score of exactly 50";
    EXPECT_EQ(Fun(), 0.0f);
    EXPECT_EQ(RepeatQuestCount(), 0);
}

// Three words a fetch make the second fetch, which fills the list to five.
TEST_F(RepeatGameTest, ThreeWordsAFetchMakeTheSecondFetch) {
    wordReplies = {Words(3), Words(3)};
    HomeCell("r1");
    OpenHomeCell();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(Await([] { return Manager().OnStart; }));
    EXPECT_EQ(WordRequests(), 2u);
    EXPECT_EQ(Manager().WordData().size(), 5u);
}

// With no word the game stops after its introduction; the back button still leaves.
TEST_F(RepeatGameTest, NoWordStopsAfterTheIntroductionAndTheBackButtonLeaves) {
    HomeCell("r1");
    OpenHomeCell();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(Await([] { return Manager().OnStart; }));
    EXPECT_EQ(WordRequests(), 2u);
    ASSERT_TRUE(Await([this] { return synthesis.Spoken().size() == 1u; }));
    Wait(10.0f);
    EXPECT_EQ(synthesis.Spoken().size(), 1u) << "only the introduction";
    EXPECT_FALSE(Recording());
    Tap(*Manager().backButton->gameObject());
    ASSERT_TRUE(Await([] { return ActiveScene() == "newLearningPath"; }));
}

// A picture that does not download leaves its word to be played without one.
TEST_F(RepeatGameTest, AWordWhosePictureFailsIsPlayedWithoutIt) {
    wordReplies = {R"([{"_id":"w0","word":"w0","img_uri":")" + Media("missing.png") + R"("}])"};
    HomeCell("r1");
    OpenHomeCell();
    ASSERT_FALSE(HasFatalFailure());
    PlayWord();
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_FALSE(Control().imageShow->enabled());
    EXPECT_TRUE(Manager().GetSpriteDict().empty());
    ASSERT_TRUE(Await([] { return ActiveScene() == "newLearningPath"; }, 20000)) << "the one word was the last";
}

// A game id the server does not know leaves the game at its start, from where
// the back button still leads home.
TEST_F(RepeatGameTest, AnUnknownGameIdLeavesTheGameAtItsStartWithTheWayBack) {
    HomeCell("unknown");
    OpenHomeCell();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(Await([this] { return GameRequests() == 1u; }));
    Wait(3.0f);
    EXPECT_FALSE(Manager().OnStart);
    EXPECT_EQ(WordRequests(), 0u);
    EXPECT_FALSE(log.Contains("LoadScene:newLearningPath"));
    Tap(*Manager().backButton->gameObject());
    EXPECT_TRUE(log.Contains("LoadScene:newLearningPath"));
}

// Opened from the playroom the game asks for no game data and, at its end,
// reports to the quests, raises the Fun need and goes back to the playroom.
TEST_F(RepeatGameTest, FromThePlayroomTheEndFeedsThePlayroom) {
    wordReplies = {Words(5)};
    OpenFromPlayroom();
    ASSERT_FALSE(HasFatalFailure());
    for (int turn = 0; turn < 5; ++turn) {
        if (turn > 0) TapNext();
        PlayWord();
        ASSERT_FALSE(HasFatalFailure());
    }
    ASSERT_TRUE(Await([] { return Fun() > 0.0f; }, 20000));
    EXPECT_EQ(GameRequests(), 0u);
    EXPECT_EQ(Fun(), CharacterDailyLife::PercentOfFunGame);
    EXPECT_EQ(RepeatQuestCount(), 1);
    EXPECT_TRUE(log.Contains("ZereZore3V"));
}

// Started as a one-click game, the game plays the first id of its list and
// still feeds the playroom at the end.
TEST_F(RepeatGameTest, AOneClickGamePlaysItsFirstIdAndFeedsThePlayroom) {
    wordReplies = {Words(1)};
    ActivityInfo oneClick;
    GameData game;
    game.game_type = "REPEAT_GAME";
    game.game_id = "r1";
    game.sub_id_list = {"r1", "r2"};
    oneClick.game_data = {game};
    ActivityDataManager::Instance()->OneClickActivityData(oneClick);
    PlayerDataManager::Instance()->unitInfoType = ActivityUnitInfoType::ONE_CLICK;
    OpenFromPlayroom();
    ASSERT_FALSE(HasFatalFailure());
    PlayWord();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(Await([] { return Fun() > 0.0f; }, 20000));
    const auto requests = server.Requests();
    const auto asked = std::ranges::find_if(requests, [](const auto& r) { return r.path == "/api/game"; });
    ASSERT_NE(asked, requests.end());
    EXPECT_EQ(asked->Query("game_id").value_or(""), "r1");
    EXPECT_EQ(asked->Query("game_type").value_or(""), "REPEAT_GAME");
    EXPECT_EQ(RepeatQuestCount(), 1);
}

} // namespace

namespace {

// Bad content never stalls the game behind its loading screen: a word without
// a picture link shows its dialog, whose OK leads to the playroom; a word list
// or game data that does not read leaves the game with no words or its
// default introduction.
struct BadRepeatContent {
    const char* name;
    std::string gameData;
    std::string words;
    std::string dialog; // empty: none, and the game goes on
};

class RepeatGameBadContentTest : public RepeatGameFixture, public ::testing::WithParamInterface<BadRepeatContent> {};

TEST_P(RepeatGameBadContentTest, EndsInItsDialogOrGoesOn) {
    games["r1"] = GetParam().gameData;
    wordReplies = {GetParam().words};
    HomeCell("r1");
    OpenHomeCell();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(Await([] { return Manager().OnStart; }));
    if (!GetParam().dialog.empty()) {
        ASSERT_TRUE(Await([] { return DialogUp(); }));
        EXPECT_EQ(DialogText(), GetParam().dialog);
        TapOk();
        EXPECT_TRUE(log.Contains("LoadScene:ZereZore3V"));
        return;
    }
    ASSERT_TRUE(Await([this] { return !synthesis.Spoken().empty(); }));
    EXPECT_EQ(synthesis.Spoken().front().text, "repeat_game_intro_word");
    EXPECT_FALSE(DialogUp());
}

INSTANTIATE_TEST_SUITE_P(RepeatContent, RepeatGameBadContentTest,
                         ::testing::Values(BadRepeatContent{"NoPictureLink", "{}", R"([{"_id":"w0","word":"w0"}])",
                                                            "Word : w0 img_uri Null!!"},
                                           BadRepeatContent{"WordsNotAList", "{}", R"({"word":"w0"})", ""},
                                           BadRepeatContent{"GameDataNotAnObject", "[1,2]",
                                                            R"([{"_id":"w0","word":"w0"}])",
                                                            "Word : w0 img_uri Null!!"}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
