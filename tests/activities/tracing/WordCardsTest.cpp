#include "tests/activities/tracing/PlayroomGameFixture.h"

#include "activities/tracing/spelling/WAMCTimer.h"
#include "tests/support/EngineFixture.h"

#include "backend/storage/LocalDataPlayer.h"
#include "playroom/characters/CharacterDailyLife.h"
#include "playroom/world/GameControllerSeam.h"
#include "playroom/world/QuestDataManager.h"
#include "tests/support/StoredNeeds.h"

#include "engine/core/PerEngine.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <set>

namespace {

class WordCardsTest : public playroom_testing::PlayroomGameFixture {
protected:
    // Opens the game and waits until its first word is asked.
    void Play() {
        OpenWordCards();
        if (HasFatalFailure()) return;
        ASSERT_TRUE(Await([] { return Timer().isStart; }));
    }

    // The names of `draws` rising cards.
    static std::set<std::string> Draws(int draws) {
        MoleCard& card = *Game().moleCard.front();
        std::set<std::string> names;
        for (int i = 0; i < draws; ++i) {
            Game().SetupInfo(card.img.get(), card);
            names.insert(card.cardName);
        }
        return names;
    }
};

// The words play in the reverse of the server's order; the distractors are
// the words ahead of the one on display, up to the range end (3 below ten
// words, else 5); percentOfInCorrect 1 shows only the word on display, 11 never.
TEST_F(WordCardsTest, TheRangeAndTheDistractorThresholdChooseTheRisingPictures) {
    struct Case {
        int words;
        int percentOfInCorrect;
        std::int32_t rangeEnd;
        std::set<std::string> names;
    };
    const Case cases[] = {
        {9, 8, 3, {"w8", "w7", "w6", "quibbDefault"}},
        {10, 8, 5, {"w9", "w8", "w7", "w6", "w5", "quibbDefault"}},
        {10, 1, 5, {"w9"}},
        {10, 11, 5, {"w8", "w7", "w6", "w5", "quibbDefault"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.words) + " words, threshold " + std::to_string(c.percentOfInCorrect));
        wordRequests = 0;
        wordReplies = {Words(c.words), "[]"};
        Play();
        EXPECT_EQ(Game().maxRange, c.rangeEnd);
        EXPECT_EQ(Game().CurrentWord(), "w" + std::to_string(c.words - 1));
        Game().percentOfInCorrect = c.percentOfInCorrect;
        EXPECT_EQ(Draws(400), c.names);
        Open(SceneName::ZereZore3V);
    }
}

// With five words the range reaches the end after three right taps: the list
// flips and the word on display is asked once more.
TEST_F(WordCardsTest, TheListFlipsAtTheRangeEndAndAsksTheWordOnDisplayAgain) {
    wordReplies = {Words(5), "[]"};
    Play();
    Game().percentOfInCorrect = 1;
    std::vector<std::string> asked{Game().CurrentWord()};
    for (int i = 0; i < 4; ++i) {
        ASSERT_TRUE(TapRightCard());
        asked.push_back(Game().CurrentWord());
    }
    EXPECT_EQ(asked, (std::vector<std::string>{"w4", "w3", "w2", "w1", "w1"}));
    EXPECT_TRUE(Game().isReverse);
}

TEST_F(WordCardsTest, ASinkingCardOfTheWordCountsNothingAndStillHides) {
    wordReplies = {Words(10)};
    Play();
    Game().percentOfInCorrect = 1;
    MoleCard* sinking = nullptr;
    ASSERT_TRUE(Await([&] {
        for (auto& card : Game().moleCard)
            if (card && !card->isShow && card->duration > 0.0f &&
                card->transform()->localPosition().y > card->dig.y + card->poke.y / 2.0f + 40.0f)
                sinking = card.get();
        return sinking != nullptr;
    }));
    Tap(*sinking->imgObjCard);
    EXPECT_EQ(Game().CountCorrect(), 0);
    EXPECT_FALSE(sinking->hitable);
    Wait(sinking->digDelay + 0.05f);
    EXPECT_EQ(sinking->transform()->localPosition().y, sinking->dig.y);
    EXPECT_TRUE(sinking->hitable);
}

TEST_F(WordCardsTest, FewerWordsThanWantedAskASecondTime) {
    wordReplies = {Words(3), Words(10, 3)};
    Play();
    EXPECT_EQ(WordRequestsSeen(), 2u);
    ASSERT_EQ(Game().gameData.word_data.size(), 10u);
    EXPECT_EQ(Game().CurrentWord(), "w9");
    EXPECT_EQ(Game().gameData.word_data.back().word, "w0");
}

// Only the words whose picture arrived are asked and shown.
TEST_F(WordCardsTest, WordsWithoutAPictureAreLeftOut) {
    wordReplies = {"[" + Words(5).substr(1, Words(5).size() - 2) + "," + Words(5, 5, Media("missing.png")).substr(1)};
    Play();
    Game().percentOfInCorrect = 5;
    ASSERT_EQ(Game().gameData.word_data.size(), 5u);
    EXPECT_EQ(Game().CurrentWord(), "w4");
    for (const std::string& name : Draws(200)) EXPECT_TRUE(name == "quibbDefault" || name < "w5") << name;
    std::size_t finished = 0;
    for (const auto& entry : log.Entries()) finished += entry.message == "DownLoad Finish";
    EXPECT_EQ(finished, 1u);
}

// A background, music or introduction that brings nothing still counts as
// loaded: the game starts once, after the last answer, on the scene's own
// background and music and without an introduction.
TEST_F(WordCardsTest, DownloadsThatBringNothingStillLetTheGameStartOnce) {
    wordReplies = {Words(10)};
    Open(SceneName::ZereZore3V);
    Tap(*engine::GameObject::Find("PlayroomCanvas/WrackAMoleQuest"));
    ASSERT_TRUE(Await([] { return engine::Object::FindObjectOfType<WAMCGameManager>() != nullptr; }));
    ASSERT_EQ(WordRequestsSeen(), 0u);
    Game().gameData.bglist_uri = {{Media("missing-bg.png")}};
    Game().gameData.bgmlist_uri = {{Media("missing-music.wav")}};
    Game().gameData.music_intro_uri = Media("missing-intro.wav");
    const auto defaultMusic = Game().bgmDefault;
    ASSERT_TRUE(Await([] { return Timer().isStart; }, 3000));
    EXPECT_TRUE(Game().loadBg && Game().loadBGM && Game().loadIntroVoice && Game().loadItemImg);
    EXPECT_FALSE(Game().mainBgSprite);
    EXPECT_FALSE(Game().introVoice);
    EXPECT_EQ(Game().bgmDefault, defaultMusic);
    EXPECT_EQ(Game().CurrentWord(), "w9");
    Wait(1.0f);
    EXPECT_EQ(Game().CurrentWord(), "w9"); // asked once: a second start would have moved on
    EXPECT_EQ(Game().index, 1);
}

// A list that leaves nothing to play shows the faulty-content dialog, whose OK leads back to the playroom.
TEST_F(WordCardsTest, NothingToPlayLeadsBackToThePlayroom) {
    for (const std::string& reply :
         {std::string("[]"), std::string(R"({"words":1})"), Words(4, 0, Media("missing.png"))}) {
        SCOPED_TRACE(reply);
        wordRequests = 0;
        wordReplies = {reply};
        Open(SceneName::ZereZore3V);
        Tap(*engine::GameObject::Find("PlayroomCanvas/WrackAMoleQuest"));
        ASSERT_TRUE(Await([] { return DialogUp(); }));
        EXPECT_EQ(DialogText(), "No word with a picture\n> Fix on Web Tools");
        EXPECT_FALSE(Game().isStarted);
        TapOk();
        ASSERT_TRUE(Await([&] { return ActiveScene() == "ZereZore3V" && !manager->IsLoading(); }));
    }
}

class WordCardsTimerTest : public testing_support::EngineFixture {};

// A 65 s timer first shows 01:05 and ends one tick after showing 00:00.
TEST_F(WordCardsTimerTest, CountsDownASecondATimeAndEndsOneTickAfterZero) {
    engine::GameObject* holder = engine::GameObject::Create("Timer");
    auto* timer = holder->AddComponent<WAMCTimer>();
    timer->uiText = engine::GameObject::Create("Time")->AddComponent<engine::Text>();
    timer->uiFill = engine::GameObject::Create("Fill")->AddComponent<engine::Image>();
    timer->Duration = 65;
    timer->StartTimer();
    EXPECT_EQ(timer->uiText->text(), "01:05");
    EXPECT_EQ(timer->uiFill->fillAmount(), 1.0f);
    ASSERT_TRUE(RunUntil([&] { return timer->uiText->text() == "00:00"; }, 4000));
    const float zeroAt = engine::Time::time();
    EXPECT_NEAR(zeroAt, 65.0f, 0.05f);
    EXPECT_EQ(timer->uiFill->fillAmount(), 0.0f);
    ASSERT_TRUE(RunUntil([&] { return timer->TimeUp(); }, 100));
    EXPECT_NEAR(engine::Time::time() - zeroAt, 1.0f, 0.05f);
}

// At the end the character has had fun either way; only outside the school
// edition is the quest told of the game.
TEST_F(WordCardsTimerTest, TheSchoolEditionReportsNoQuest) {
    for (const bool school : {false, true}) {
        SCOPED_TRACE(school ? "school edition" : "main edition");
        engine::ResetRunState();
        LocalDataPlayer::ActiveWexa(school);
        // The built-in daily quest of the word cards counts the game; its save outlives the run.
        Zerezore3V::QuestDataManager* quests = Zerezore3V::QuestDataManager::Instance();
        quests->Init();
        const auto count = [&] {
            Zerezore3V::QuestSaveData* record = nullptr;
            quests->TryGetQuestSaveData("daily_moles", record);
            return record->count;
        };
        const int before = count();
        testing_support::StoreEmptyNeeds(Zerezore3V::GameControllerSeam::SelectedCharacterType);
        auto* timer = engine::GameObject::Create("Timer")->AddComponent<WAMCTimer>();
        timer->Duration = 0;
        timer->StartTimer();
        ASSERT_TRUE(RunUntil([&] { return timer->TimeUp(); }, 100));
        Step(static_cast<int>(2.1f / kDefaultDt));
        EXPECT_EQ(Zerezore3V::CharacterDailyLife::GetNeedPercent(Zerezore3V::CharacterDailyLife::NeedType::Fun),
                  Zerezore3V::CharacterDailyLife::PercentOfFunGame);
        EXPECT_EQ(count(), before + (school ? 0 : 1));
    }
}

} // namespace
