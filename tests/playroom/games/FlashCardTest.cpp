// The flash cards opened from the playroom, over the room and as pieces, against the loopback
// server with the clock stepped: the words by tag and the deal, the taps and the input lock, the
// count-down, the mascot, and the end with its quest and coins.
#include "tests/playroom/games/FlashCardFixture.h"

#include "playroom/games/flashcard/FlashCardCharacterManage.h"
#include "playroom/games/flashcard/FlashCardTimer.h"

#include "backend/localization/StringExtension.h"
#include "backend/storage/LocalDataPlayer.h"

#include "engine/media/components/Animator.h"
#include "engine/platform/FeedbackPlayer.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"

#include <set>

namespace {

using flashcard_testing::FlashCardFixture;
using FlashCardGame::FlashCardCharacterManage;
using FlashCardGame::FlashCardTimer;
using FlashCardGame::GameManager;

class FlashCardTest : public FlashCardFixture {};

// Two requests bring 6 and 6 words of which ten are kept. After the spoken introduction every
// round deals the asked word once and three different other words; the words are asked in the
// order their pictures came and, after the tenth, from the first again. Each right tap counts.
TEST_F(FlashCardTest, WordsAreAskedInDownloadOrderAndAgainFromTheFirst) {
    wordReplies = {Words(6), Words(6, 6)};
    OpenFromPlayroom();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(AwaitTaps());
    EXPECT_EQ(WordRequests(), 2u);
    ASSERT_EQ(Game().gameData.word_data.size(), 10u);
    ASSERT_EQ(Game().wordKeyList.size(), 10u);
    const auto spoken = synthesis.Spoken();
    ASSERT_GE(spoken.size(), 2u);
    EXPECT_EQ(spoken[0].text, StringExtension::Translate("flash_card_intro_word"));
    EXPECT_EQ(spoken[1].text, Game().wordKeyList.front());

    const std::vector<std::string> keys = Game().wordKeyList;
    std::vector<std::string> asked;
    for (int round = 0; round < 11; ++round) {
        ASSERT_TRUE(AwaitTaps()) << round;
        const auto dealt = Dealt();
        EXPECT_EQ(std::set<std::string>(dealt.begin(), dealt.end()).size(), 4u) << round;
        EXPECT_EQ(std::ranges::count(dealt, Game().wordCorrect), 1) << round;
        asked.push_back(Game().wordCorrect);
        TapCard(true);
        Wait(0.2f);
    }
    std::vector<std::string> expected = keys;
    expected.push_back(keys.front());
    EXPECT_EQ(asked, expected);
    EXPECT_EQ(Game().CorrectCount(), 11);
    EXPECT_EQ(Marks("Right"), 11u);
}

// A tap locks the cards: a second tap counts nothing, and taps count again 1.35 s after the next
// deal (1 s of marks and 0.41 s of turning after the tap), not before.
TEST_F(FlashCardTest, TapsCountAgainOnlyAfterTheInputLock) {
    wordReplies = {Words(4)};
    OpenFromPlayroom();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(AwaitTaps());
    TapCard(true);
    Wait(0.1f);
    TapCard(true);
    Wait(0.1f);
    EXPECT_EQ(Game().CorrectCount(), 1);
    Wait(1.41f + 1.35f - 0.2f - 0.1f);
    EXPECT_TRUE(Game().isClick);
    Wait(0.2f);
    EXPECT_FALSE(Game().isClick);
}

// A wrong tap marks the tapped card wrong, shows the right card and dims the others, counts
// nothing and moves on to the next word: no second try.
TEST_F(FlashCardTest, AWrongTapShowsTheRightCardAndMovesOn) {
    wordReplies = {Words(5)};
    OpenFromPlayroom();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(AwaitTaps());
    const std::string first = Game().wordCorrect;
    FlashCardGame::ItemScript& wrong = Card(false);
    Tap(*wrong.gameObject());
    Wait(0.3f);
    for (const auto& card : Game().itemScriptList) {
        const bool right = card->wordCorrect == first;
        EXPECT_EQ(card->correctImage->activeSelf(), right) << card->wordCorrect;
        EXPECT_EQ(card->alphaPanel->activeSelf(), !right) << card->wordCorrect;
        EXPECT_EQ(card->inCorrectImage->activeSelf(), card.get() == &wrong) << card->wordCorrect;
    }
    EXPECT_EQ(Marks("Wrong"), 1u);
    EXPECT_EQ(engine::FeedbackPlayer::PlayedCount("CardNotCorrect"), 1u);
    ASSERT_TRUE(AwaitTaps());
    EXPECT_EQ(Game().CorrectCount(), 0);
    EXPECT_NE(Game().wordCorrect, first);
    for (const auto& card : Game().itemScriptList) EXPECT_FALSE(card->alphaPanel->activeSelf());
    EXPECT_EQ(engine::FeedbackPlayer::PlayedCount("CardFlip"), 8u);
}

// When the time is up taps count nothing; the quest gets the right answers, their coins are
// credited, the Fun need rises and the playroom comes back.
TEST_F(FlashCardTest, TheEndReportsTheRightAnswersAndPaysTheCoins) {
    wordReplies = {Words(4)};
    OpenFromPlayroom();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(AwaitTaps());
    TapCard(true);
    ASSERT_TRUE(Await([] { return Game().isEnd; }, 30000));
    TapCard(true);
    Wait(0.5f);
    EXPECT_EQ(Game().CorrectCount(), 1);
    EXPECT_EQ(Game().coinText->text(), "1");
    EXPECT_FALSE(Game().flashCardTimer->gameObject()->activeSelf());
    ASSERT_TRUE(Await([] { return ActiveScene() == "ZereZore3V"; }, 30000));
    EXPECT_EQ(Rewards(), 1u);
    EXPECT_EQ(Fun(), Zerezore3V::CharacterDailyLife::PercentOfFunGame);
    EXPECT_EQ(QuestCount(), 1);
}

// In school mode the end credits nothing and goes back to the playroom 2.5 s after the time is
// up, with the Fun need raised.
TEST_F(FlashCardTest, SchoolModeEndsTwoAndAHalfSecondsAfterTheTime) {
    Setting("wexa_api", server.BaseUrl() + "/wexa/");
    LocalDataPlayer::ActiveWexa(true);
    testing_support::StoreEmptyNeeds(Zerezore3V::GameControllerSeam::SelectedCharacterType);
    routes["GET /wexa/phonic/tag"] = [this](const testing_support::RecordedRequest&) {
        return testing_support::Reply(200, Words(4));
    };
    OpenFromPlayroom();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(Await([] { return Live() && Game().isEnd; }, 40000));
    Wait(2.4f);
    EXPECT_EQ(ActiveScene(), "FlashCardGame");
    ASSERT_TRUE(Await([] { return ActiveScene() == "ZereZore3V"; }, 600));
    EXPECT_EQ(Rewards(), 0u);
    EXPECT_EQ(Fun(), Zerezore3V::CharacterDailyLife::PercentOfFunGame);
    LocalDataPlayer::ActiveWexa(false);
}

// With three playable words no round can be dealt: the game ends at once through its end, with
// no right answer; a word whose picture does not download is not playable.
TEST_F(FlashCardTest, FewerThanFourWordsEndTheGameAtOnce) {
    for (const std::string& words : {Words(3), Words(4, 0, 1)}) {
        wordReplies = {words};
        OpenFromPlayroom();
        ASSERT_FALSE(HasFatalFailure());
        ASSERT_TRUE(Await([] { return Live() && Game().isEnd; }, 20000)) << words;
        EXPECT_FALSE(Game().panelButton->activeSelf());
        EXPECT_EQ(Dealt(), std::vector<std::string>(4, ""));
        ASSERT_TRUE(Await([] { return ActiveScene() == "ZereZore3V"; }, 30000));
        EXPECT_EQ(QuestCount(), 0);
    }
}

// A word whose picture does not download is left out of the rounds: it is never asked nor dealt,
// and every card shows a picture.
TEST_F(FlashCardTest, AWordWithoutItsPictureIsLeftOutOfTheRounds) {
    wordReplies = {Words(6, 0, 1)};
    OpenFromPlayroom();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(AwaitTaps());
    EXPECT_EQ(Game().gameData.word_data.size(), 6u);
    EXPECT_EQ(Game().wordKeyList.size(), 5u);
    for (int round = 0; round < 6; ++round) {
        ASSERT_TRUE(AwaitTaps()) << round;
        EXPECT_NE(Game().wordCorrect, "w5") << round;
        for (const auto& card : Game().itemScriptList) {
            EXPECT_NE(card->wordCorrect, "w5") << round;
            EXPECT_TRUE(card->itemImage->sprite()) << card->wordCorrect;
        }
        TapCard(true);
        Wait(0.2f);
    }
}

// Over the room the host starts the game before its first frame: the game's start keeps the
// host's handler, which is called once, with the right answers, and the scene is not left.
TEST_F(FlashCardTest, OverTheRoomTheHostsHandlerEndsTheGameOnce) {
    wordReplies = {Words(4)};
    engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
    engine::GameObject* canvas = engine::Object::Instantiate(GameManager::Template());
    auto* game = canvas->GetComponentInChildren<GameManager>(true);
    std::vector<int> scores;
    game->Init([&](int score) { scores.push_back(score); });
    ASSERT_TRUE(AwaitTaps());
    TapCard(true);
    ASSERT_TRUE(Await([&] { return !scores.empty(); }, 30000));
    Wait(5.0f);
    EXPECT_EQ(scores, std::vector<int>{1});
    EXPECT_EQ(WordRequests(), 2u) << "one word loop of two requests";
    EXPECT_FALSE(game->panelShowCoinAlpha->activeSelf());
    EXPECT_EQ(Rewards(), 0u);
}

// The count-down of 60 s shows 01:00, turns red at 00:03 (not at 00:04), and calls its end one
// second after 00:00 with the game's right answers.
TEST_F(FlashCardTest, TheCountDownEndsOneSecondAfterZero) {
    engine::GameObject* holder = engine::GameObject::Create("Holder");
    holder->SetActive(false);
    auto* game = holder->AddComponent<GameManager>();
    game->correctCount = 4;
    engine::GameObject* clock = engine::GameObject::Create("Clock");
    auto* timer = clock->AddComponent<FlashCardTimer>();
    timer->uiText = clock->AddComponent<engine::Text>();
    timer->manager = game;
    timer->duration = 60;
    Wait(0.05f);
    EXPECT_EQ(timer->uiText->text(), "01:00");
    std::vector<int> ends;
    timer->Being([&](int score) { ends.push_back(score); });
    Wait(56.5f);
    EXPECT_EQ(timer->uiText->text(), "00:04");
    EXPECT_NE(timer->uiText->color(), (engine::Color{1.0f, 0.0f, 0.0f, 1.0f}));
    Wait(1.0f);
    EXPECT_EQ(timer->uiText->text(), "00:03");
    EXPECT_EQ(timer->uiText->color(), (engine::Color{1.0f, 0.0f, 0.0f, 1.0f}));
    Wait(3.0f);
    EXPECT_EQ(timer->uiText->text(), "00:00");
    EXPECT_TRUE(ends.empty());
    Wait(1.0f);
    EXPECT_EQ(ends, std::vector<int>{4});
    EXPECT_TRUE(game->isEnd);
}

// A mascot of the scene's animator: its run-in clip of 1 s (and Dovo's guitar of 5 s).
class FlashCardMascotTest : public FlashCardFixture {
protected:
    FlashCardCharacterManage& Manage() {
        if (!canvas_) canvas_ = engine::Object::Instantiate(GameManager::Template());
        return *canvas_->GetComponentInChildren<FlashCardCharacterManage>(true);
    }
    engine::GameObject* canvas_ = nullptr;
};

// The place is position2 from an aspect of 1.7 on, position1 below it.
TEST_F(FlashCardMascotTest, TheAspectPicksThePlace) {
    FlashCardCharacterManage& manage = Manage();
    manage.Choose(1.7f);
    EXPECT_EQ(manage.currentPosition, manage.position2->transform()->position());
    manage.Choose(1.69f);
    EXPECT_EQ(manage.currentPosition, manage.position1->transform()->position());
}

// Pira dances 6 s after the run-in with "dance1" and 6.5 s with "dance2"; Dovo the length of
// his guitar clip; the others 4 s.
TEST_F(FlashCardMascotTest, TheDanceLastsByTheMascot) {
    FlashCardCharacterManage& manage = Manage();
    struct Case {
        CharacterType type;
        float dance1;
        float dance2;
    };
    for (const Case& entry : {Case{CharacterType::Pira, 7.0f, 7.5f}, Case{CharacterType::Dovo, 6.0f, 6.0f},
                              Case{CharacterType::Frillo, 5.0f, 5.0f}, Case{CharacterType::Ombly, 5.0f, 5.0f}}) {
        manage.testType = true;
        manage.typeCharacter = entry.type;
        manage.Choose(1.7f);
        std::set<float> lengths;
        for (int draw = 0; draw < 12; ++draw) {
            manage.characterAnim->ResetTrigger("dance1");
            manage.characterAnim->ResetTrigger("dance2");
            manage.AnimationDance();
            const bool first = manage.characterAnim->GetBool("dance1");
            EXPECT_NE(first, manage.characterAnim->GetBool("dance2"));
            EXPECT_FLOAT_EQ(manage.Time(), first ? entry.dance1 : entry.dance2) << manage.characterName;
            lengths.insert(manage.Time());
        }
        EXPECT_EQ(lengths.size(), entry.dance1 == entry.dance2 ? 1u : 2u) << manage.characterName;
    }
}

} // namespace
