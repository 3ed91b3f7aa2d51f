#include "tests/activities/cards/MatchFixture.h"

#include "tests/support/LogCapture.h"

#include "learning/TrainerCtrl.h"
#include "learning/TrainerHandle.h"

#include "engine/core/ObjectTemplate.h"
#include "engine/ui/Image.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using cards_testing::MatchFixture;

class MatchContentTest : public MatchFixture {
protected:
    testing_support::LogCapture log;
};

// Content that cannot be played ends in the faulty-content dialog, whose OK leads
// home: never a board with a stale pair count, nor a draw from an empty list.
struct FaultCase {
    const char* name;
    const char* type;
    const char* subIds;
    int content; // which answer of Answer()
    const char* says;
};

class MatchFaultTest : public MatchContentTest, public ::testing::WithParamInterface<FaultCase> {
protected:
    std::string Answer(int which) const {
        switch (which) {
        case 0: return "[" + Deck("d1", Card("a", 1) + "," + Card("b", 1) + "," + Card("c", 2)) + "]";
        case 1: return "[" + Deck("d1", "") + "]";
        case 2: return "[]";
        case 3: return "[" + Deck("d1", Pairs(2)) + "]";
        case 4: return NodeGame("");
        case 5: return NodeGame(Nodes("n1", 0, 3));
        case 6: return R"({"cards":"none"})";
        case 8: return "[" + Deck("d1", Pairs(6)) + "]";
        case 9: return NodeGame(Nodes("n1", 3, 2, 3));
        default: return NodeGame(Nodes("n1", 3, 3));
        }
    }
};

TEST_P(MatchFaultTest, FaultyContentShowsTheDialogAndLeadsHome) {
    Game(GetParam().type, GetParam().subIds);
    games["g1"] = Answer(GetParam().content);
    StartMatch();
    ASSERT_TRUE(Await([] { return DialogUp(); }));
    EXPECT_NE(DialogText().find(GetParam().says), std::string::npos) << DialogText();
    EXPECT_NE(DialogText().find("Fix on Web Tools"), std::string::npos);
    EXPECT_EQ(Manager().MatchCardCount, 0);
    EXPECT_TRUE(Board().cardStart.get() == nullptr && Loader().matchCardList.empty());
    TapOk();
    EXPECT_EQ(loaded, std::vector<std::string>{"newLearningPath"});
}

INSTANTIATE_TEST_SUITE_P(
    Content, MatchFaultTest,
    ::testing::Values(FaultCase{"OddCards", "MC", R"("d1")", 0, "Odd or empty card list"},
                      FaultCase{"NoCards", "MC", R"("d1")", 1, "Odd or empty card list"},
                      FaultCase{"NoSets", "MC", R"("d1")", 2, "Empty game data"},
                      FaultCase{"NoSubIds", "MC", "", 3, "Empty sub_id_list"},
                      FaultCase{"UnknownSubId", "MC", R"("d9")", 3, "No content set"},
                      FaultCase{"NoNodes", "CN", R"("n1")", 4, "Empty nodes"},
                      FaultCase{"EmptyColumn", "CN", R"("n1")", 5, "Empty node list"},
                      FaultCase{"NotAList", "MC", R"("d1")", 6, "not a list"},
                      FaultCase{"NoNodeSubIds", "CN", "", 7, "Empty sub_id_list"},
                      FaultCase{"MoreCardsThanTheBoard", "MC", R"("d1")", 8, "More cards than the board holds"},
                      FaultCase{"MatchCountAboveTheTiles", "CN", R"("n1")", 9, "match_count above the tiles"}),
    [](const auto& info) { return std::string(info.param.name); });

// The check without play answers for every set the draw may pick: a sub id
// without its set, or a set the board's ten cards cannot hold, is faulty even
// beside one that plays; another game type plays (and builds no board).
TEST_F(MatchContentTest, TheCheckAnswersForEverySetTheDrawMayPick) {
    MatchScene::RegisterTemplates();
    engine::GameObject* made = engine::Object::Instantiate(engine::ObjectTemplate::Find(MatchScene::kMatchTemplate));
    const MatchActivity& game = *made->GetComponent<MatchActivity>();
    struct Row {
        const char* type;
        std::vector<std::string> ids;
        std::string answer;
        std::optional<std::string> says;
    } const rows[] = {
        {"MC", {"d1", "d2"}, "[" + Deck("d1", Pairs(5)) + "," + Deck("d2", Pairs(1)) + "]", std::nullopt},
        {"MC",
         {"d1", "d2"},
         "[" + Deck("d1", Pairs(1)) + "," + Deck("d2", Pairs(6)) + "]",
         "More cards than the board holds in content set d2"},
        {"MC", {"d1", "d9"}, "[" + Deck("d1", Pairs(1)) + "]", "No content set of sub_id_list in the game data"},
        {"MC", {}, "[" + Deck("d1", Pairs(1)) + "]", "Empty sub_id_list"},
        {"CN", {"n1"}, NodeGame(Nodes("n1", 3, 3, 3)), std::nullopt},
        {"CN",
         {"n1", "n2"},
         NodeGame(Nodes("n1", 3, 3) + "," + Nodes("n2", 3, 2, 3)),
         "match_count above the tiles of content set n2"},
        {"XX", {"d1"}, "[]", std::nullopt},
    };
    for (const Row& row : rows) {
        GameData played;
        played.game_type = row.type;
        played.game_id = "g1";
        played.sub_id_list = row.ids;
        EXPECT_EQ(game.CheckContent(row.answer, played), row.says) << row.type << " " << row.answer;
    }
    EXPECT_EQ(GameRequests(), 0u);
}

// An empty game id shows the check's dialog and fetches nothing.
TEST_F(MatchContentTest, AnEmptyGameIdIsNotFetched) {
    gameData = R"([{"game_type":"MC","game_id":"","sub_id_list":["d1"]}])";
    StartMatch();
    ASSERT_TRUE(Await([] { return DialogUp(); }));
    EXPECT_NE(DialogText().find("Empty game_type or game_id"), std::string::npos);
    EXPECT_EQ(GameRequests(), 0u);
}

// A game type other than "MC" or "CN" is logged and builds no board.
TEST_F(MatchContentTest, AnotherGameTypeBuildsNoBoard) {
    Game("XX", R"("d1")");
    games["g1"] = "[" + Deck("d1", Pairs(2)) + "]";
    StartMatch();
    ASSERT_TRUE(
        Await([this] { return log.Contains(engine::LogType::Warning, "Not Has Correct GameType Data MC or CN"); }));
    Wait(1.0f);
    EXPECT_TRUE(Loader().matchCardList.empty());
    EXPECT_FALSE(Loader().panelMCBoard->activeSelf());
    EXPECT_FALSE(DialogUp());
}

// A picture, a card sound, the introduction or the music that does not come
// holds nothing up: the card keeps the template's picture, speaks its text, and
// the game goes on without music (no default takes the fetched music's place).
TEST_F(MatchContentTest, MediaThatDoesNotComeHoldsNothingUp) {
    Game("MC", R"("d1")");
    const std::string missing =
        R"(,"img_uri":")" + Media("missing.png") + R"(","sound_uri":")" + Media("missing.wav") + "\"";
    games["g1"] = "[" +
                  Deck("d1", Card("a", 1, missing) + "," + Card("b", 1, R"(,"sound_uri":"")"), true,
                       R"(,"bgm_uri":")" + Media("missing.mp3") + R"(","introduction_voice_uri":")" +
                           Media("missing-intro.wav") + "\"") +
                  "]";
    StartAndPlay();
    ASSERT_TRUE(Await([] { return Manager().IsWaitStartGame; }));
    Wait(1.0f);
    CardDisplay* broken = nullptr;
    for (CardDisplay* card : Cards())
        if (card->ttsText == "a") broken = card;
    ASSERT_NE(broken, nullptr);
    EXPECT_EQ(broken->GetSprite(), nullptr) << "the template's picture stays";
    EXPECT_EQ(broken->cardClip, nullptr);
    EXPECT_TRUE(broken->isHasSound) << "it still speaks its text";
    // An "image_sound" card without a sound address is waited for by nobody and speaks its text.
    EXPECT_EQ(Partner(broken)->cardClip, nullptr);
    EXPECT_EQ(Partner(broken)->ttsText, "b");
    for (const auto& player : SoundManager::Instance()->musicList)
        EXPECT_FALSE(player && player->GetComponent<engine::AudioSource>()->isPlaying()) << "no fall-back music";
}

// A picture that arrives after its card is gone is dropped.
TEST_F(MatchContentTest, APictureArrivingAfterTheCardIsGoneIsDropped) {
    Game("MC", R"("d1")");
    games["g1"] = "[" + Deck("d1", Pairs(1)) + "]";
    StartMatch();
    ASSERT_TRUE(Await([] { return LoaderUp() && !Loader().matchCardList.empty(); }));
    for (const auto& card : Loader().matchCardList) engine::Object::Destroy(card->gameObject());
    Wait(1.0f);
    EXPECT_TRUE(Loader().matchCardList.empty() || !Loader().matchCardList.front());
}

// A recorded introduction is spoken by the guide with the input blocked; the
// music and the game follow it.
TEST_F(MatchContentTest, TheMusicAndTheGameFollowARecordedIntroduction) {
    Game("MC", R"("d1")");
    games["g1"] = "[" + Deck("d1", Pairs(2), true, R"(,"introduction_voice_uri":")" + Media("intro.wav") + "\"") + "]";
    StartMatch();
    auto musicPlays = [] {
        for (const auto& player : SoundManager::Instance()->musicList)
            if (player && player->GetComponent<engine::AudioSource>()->isPlaying()) return true;
        return false;
    };
    ASSERT_TRUE(Await([] { return LoaderUp() && Loader().isIntroSound; }));
    ASSERT_TRUE(Await(
        [] { return TrainerCtrl::IsLive() && engine::Object::FindObjectOfType<VorlexAssistant::TrainerHandle>(); }));
    EXPECT_TRUE(Loader().blockWaitPiraSpeak->activeSelf());
    EXPECT_FALSE(musicPlays());
    ASSERT_TRUE(Await([] { return !Loader().blockWaitPiraSpeak->activeSelf(); }));
    EXPECT_TRUE(musicPlays());
}

// The recorded introduction's subtitle shows on the scene's subtitle line.
TEST_F(MatchContentTest, TheIntroductionsSubtitleShows) {
    Subtitle("intro.wav", "Find the pairs");
    Game("MC", R"("d1")");
    games["g1"] = "[" + Deck("d1", Pairs(2), true, R"(,"introduction_voice_uri":")" + Media("intro.wav") + "\"") + "]";
    StartMatch();
    ASSERT_TRUE(Await([] { return SubtitleShown() == "Find the pairs"; }));
}

} // namespace
