// The dictionary word-card game played from its lesson against the loopback server:
// each card's picture, word and sound, one try of the speak button, the end of the
// activity; debug mode; a swipe game in the template; faulty content.
#include "tests/activities/dictionary/GamifyFixture.h"

#include "activities/cards/swipe/SwipeManager.h"

#include "learning/DailyLessonDataManager.h"

#include "foundation/sound/Audio.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/ui/UniversalPause.h"

#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace {

using gamify_testing::GamifyFixture;

class WordCardGameTest : public GamifyFixture {
protected:
    // One try of the speak button on the card shown: a tap starts the recording,
    // which ends with the button's countdown and the answer of the speech service.
    void TryOnce(std::int32_t card) {
        ASSERT_TRUE(AwaitOffer(card)) << card;
        Tap(*Game().sttButton->gameObject());
        ASSERT_TRUE(Await([] { return Game().sttButton->_isStart; })) << "the tap starts a recording";
        ASSERT_TRUE(Await([card] { return Game().cardIndex != card || !Offered(); }, 3000)) << card;
    }

    std::vector<std::string> Learned() const {
        std::vector<std::string> words;
        for (const auto& word : DailyLessonDataManager::Instance()->learnedWordList) words.push_back(word.word);
        return words;
    }
};

// The stand-in's set of three cards: each card shows its picture and word and plays its
// sound; the speak button comes up only once the sound is over and takes one try; after
// the last try the activity ends, once. The scene component and the game component each
// fetched the game, and the set's words are recorded.
TEST_F(WordCardGameTest, EachCardShownAndHeardWithOneTryThenTheLessonGoesOn) {
    OneGameOf("DIC_GAMIFY", R"("pets-speak")");
    games["g1"] = OurContent("DIC_GAMIFY/pets-speak.json");
    StartGame<DicGamify::DicGamifyManager>();
    ASSERT_TRUE(Await([] { return Game().cardIndex == 0; }));
    const double shown = engine::Time::time();
    EXPECT_EQ(Game().cardText->text(), "dog");
    EXPECT_TRUE(Game().cardImage->sprite());
    EXPECT_FALSE(Offered()) << "the speak button waits for the card's sound";
    ASSERT_TRUE(AwaitOffer(0));
    EXPECT_NEAR(engine::Time::time() - shown, cards_testing::kSoundSeconds + 0.3, 0.05);
    EXPECT_EQ(Learned(), (std::vector<std::string>{"dog", "bird", "cat"}));
    EXPECT_EQ(Activity().countRound, 3);
    EXPECT_EQ(GameRequests(), 2u);

    const std::vector<std::string> words{"dog", "bird", "cat"};
    for (std::int32_t card = 0; card < 3; ++card) {
        ASSERT_TRUE(AwaitOffer(card));
        EXPECT_EQ(Game().cardText->text(), words[static_cast<std::size_t>(card)]);
        EXPECT_EQ(ended, 0);
        TryOnce(card);
    }
    ASSERT_TRUE(Await([this] { return ended == 1; }));
    Wait(2.0f);
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(DialogUp());
}

// The first set's background shows with the board, its music loops under the cards and its
// introduction is heard before the first card.
TEST_F(WordCardGameTest, TheSetsBackgroundMusicAndIntroductionPlayBeforeTheFirstCard) {
    OneGameOf("DIC_GAMIFY", R"("pets-speak")");
    std::string answer = OurContent("DIC_GAMIFY/pets-speak.json");
    for (const auto& [key, file] : {std::pair{"bgm_uri", "bird.wav"}, std::pair{"introduction_voice_uri", "cat.wav"},
                                    std::pair{"background_image_uri", "cat.png"}}) {
        const std::string empty = std::string("\"") + key + R"(": "")";
        answer.replace(answer.find(empty), empty.size(), std::string("\"") + key + R"(": ")" + Media(file) + "\"");
    }
    games["g1"] = answer;
    StartGame<DicGamify::DicGamifyManager>();
    const auto plain = Game().backgroundImage->sprite();
    auto music = [] {
        for (const auto& player : SoundManager::Instance()->musicList)
            if (player && Game().BGM && player->clip == Game().BGM && player->GetAudioSource()->isPlaying())
                return player.get();
        return static_cast<Audio*>(nullptr);
    };
    ASSERT_TRUE(Await([&] { return music() != nullptr; }));
    const double started = engine::Time::time();
    EXPECT_TRUE(music()->loop);
    EXPECT_NE(Game().backgroundImage->sprite(), plain) << "the set's background";
    EXPECT_EQ(Game().cardIndex, -1) << "the introduction comes first";
    ASSERT_TRUE(Await([] { return Game().cardIndex == 0; }));
    EXPECT_NEAR(engine::Time::time() - started, cards_testing::kSoundSeconds, 0.05);
    ASSERT_TRUE(AwaitOffer(0));
    EXPECT_NE(music(), nullptr) << "the music goes on under the cards";
}

// The pause menu holds the card: its sound's wait does not run on while paused, and the
// menu's exit leaves for home without ending the activity.
TEST_F(WordCardGameTest, ThePauseMenuHoldsTheCardAndItsExitLeavesForHome) {
    OneGameOf("DIC_GAMIFY", R"("pets-speak")");
    games["g1"] = OurContent("DIC_GAMIFY/pets-speak.json");
    StartGame<DicGamify::DicGamifyManager>();
    ASSERT_TRUE(Await([] { return Game().cardIndex == 0; }));
    UniversalPause& pause = *engine::Object::FindObjectOfType<UniversalPause>();
    Tap(*pause.pauseBtn->gameObject());
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    Wait(2.0f);
    EXPECT_FALSE(Offered()) << "the card's wait is held while paused";
    Tap(*pause.exitBtn->gameObject());
    ASSERT_TRUE(Await([this] { return !loaded.empty(); }));
    EXPECT_EQ(loaded, (std::vector<std::string>{"newLearningPath"}));
    EXPECT_EQ(ended, 0);
}

// Two sets named in order play one after the other; a set of the answer that is not named is left out.
TEST_F(WordCardGameTest, TheNamedSetsPlayInTheirOrder) {
    OneGameOf("DIC_GAMIFY", R"("pets-speak-more","pets-speak")");
    games["g1"] = OurContent("DIC_GAMIFY/pets-speak.json");
    StartGame<DicGamify::DicGamifyManager>();
    ASSERT_TRUE(AwaitOffer(0));
    std::vector<std::string> shown;
    for (const auto& card : Game().cardObjs) shown.push_back(card.word);
    EXPECT_EQ(shown, (std::vector<std::string>{"apple", "dog", "bird", "cat"}));
    EXPECT_EQ(Activity().countRound, 4);
}

// In debug mode the scene component asks nothing; the game component still fetches and
// plays, and its completion still ends the activity.
TEST_F(WordCardGameTest, InDebugModeTheSceneAsksNothingAndTheEndStillComes) {
    OneGameOf("DIC_GAMIFY", R"("pets-speak")");
    games["g1"] = OurContent("DIC_GAMIFY/pets-speak.json");
    int saved = 0;
    ActivityManager::saveLearnedData = [&saved] { ++saved; };
    OpenActivity();
    // The scene's own manager starts nothing in debug mode: the game is started by hand.
    ActivityDataManager::Instance()->isDebugMode = true;
    ASSERT_TRUE(Await([] { return engine::Object::FindObjectOfType<DictionaryGamifyActivityManager>() != nullptr; }));
    Step();
    ASSERT_EQ(Game().cardIndex, -1);
    Activity().GetComponent<ActivityManager>()->ProcessActivity(false);
    ASSERT_TRUE(AwaitOffer(0));
    EXPECT_EQ(GameRequests(), 1u) << "only the game component asked";
    EXPECT_EQ(Activity().countRound, 0);
    for (std::int32_t card = 0; card < 3; ++card) TryOnce(card);
    ASSERT_TRUE(Await([&saved] { return saved == 1; }));
}

// A template that holds a swipe game ends the activity when the swipe game ends.
TEST_F(WordCardGameTest, ASwipeGameInTheTemplateEndsTheActivity) {
    OneGameOf("DIC_GAMIFY", R"("pets-speak")");
    games["g1"] = OurContent("DIC_GAMIFY/pets-speak.json");
    StartGame<DicGamify::DicGamifyManager>();
    ASSERT_TRUE(AwaitOffer(0));
    engine::GameObject* swipeGame = engine::GameObject::Create("Swipe");
    swipeGame->transform()->SetParent(Game().transform());
    auto* swipe = swipeGame->AddComponent<SwipeManager>();
    Activity().Init(ActivityInfo{});
    swipe->OnEventCompleted.Invoke();
    ASSERT_TRUE(Await([this] { return ended == 1; }));
}

// Stands for the loopback server's media folder in the edits below.
constexpr const char* kMedia = "${media}";

struct BadContent {
    friend void PrintTo(const BadContent& c, std::ostream* out) { *out << c.name; }
    const char* name;
    const char* subIds;
    // The answer of the game route, from the stand-in's set with replacements.
    std::vector<std::pair<std::string, std::string>> edits;
    std::string raw;     // the answer itself when not empty
    const char* message; // the start of the faulty-content dialog's text
    std::size_t learned; // the words recorded before the fault was found
};

class WordCardBadContentTest : public GamifyFixture, public ::testing::WithParamInterface<BadContent> {};

// Faulty content ends in the faulty-content dialog, whose OK leads home; no card is shown,
// and a reply naming none of the activity's sets records no word.
TEST_P(WordCardBadContentTest, EndsInTheFaultyContentDialog) {
    const BadContent& c = GetParam();
    OneGameOf("DIC_GAMIFY", c.subIds);
    std::string answer = c.raw.empty() ? OurContent("DIC_GAMIFY/pets-speak.json") : c.raw;
    for (auto [from, to] : c.edits) {
        for (std::string* text : {&from, &to})
            if (text->starts_with(kMedia)) text->replace(0, std::string(kMedia).size(), Media(""));
        const auto at = answer.find(from);
        ASSERT_NE(at, std::string::npos) << from;
        answer.replace(at, from.size(), to);
    }
    games["g1"] = answer;
    StartGame<DicGamify::DicGamifyManager>();
    ASSERT_TRUE(Await([] { return DialogUp(); }));
    EXPECT_TRUE(DialogText().starts_with(c.message)) << DialogText();
    EXPECT_NE(DialogText().find("Fix on Web Tools"), std::string::npos);
    EXPECT_EQ(Game().cardIndex, -1);
    EXPECT_EQ(DailyLessonDataManager::Instance()->learnedWordList.size(), c.learned);
    TapOk();
    EXPECT_EQ(loaded, std::vector<std::string>{"newLearningPath"});
}

const BadContent kBadContent[] = {
    {"no named set", R"("other")", {}, "", "No content set of sub_id_list", 0},
    {"no sub id", "", {}, "", "Empty sub_id_list", 0},
    {"not a list", R"("pets-speak")", {}, R"({"_id":"pets-speak"})", "Game data is not a list", 0},
    {"cards of the wrong type",
     R"("pets-speak")",
     {},
     R"([{"_id":"pets-speak","cards":"cat"}])",
     "Game data is not a list",
     0},
    {"no card", R"("pets-speak")", {}, R"([{"_id":"pets-speak","cards":[]}])", "No card in content set pets-speak", 0},
    {"card without text", R"("pets-speak")", {{R"("text": "dog")", R"("text": "")"}}, "", "A card without text", 3},
    {"card without picture", R"("pets-speak")", {{"${media}dog.png\"", "\""}}, "", "No picture for dog", 3},
    {"card without sound", R"("pets-speak")", {{"${media}dog.wav\"", "\""}}, "", "No sound for dog", 3},
    {"picture that does not download",
     R"("pets-speak")",
     {{"${media}dog.png\"", "${media}missing-dog.png\""}},
     "",
     "Picture not found: ",
     3},
    {"sound that does not download",
     R"("pets-speak")",
     {{"${media}bird.wav\"", "${media}missing-bird.wav\""}},
     "",
     "Sound not found: ",
     3},
};

INSTANTIATE_TEST_SUITE_P(Table, WordCardBadContentTest, ::testing::ValuesIn(kBadContent),
                         [](const auto& info) { return cards_testing::ParamName(info.param.name); });

struct BadRequest {
    friend void PrintTo(const BadRequest& c, std::ostream* out) { *out << c.name; }
    const char* name;
    const char* gameId;
    std::size_t requests; // game requests sent
    const char* message;  // the start of the dialog's text
};

class WordCardBadRequestTest : public GamifyFixture, public ::testing::WithParamInterface<BadRequest> {};

// A blank game id shows the validation dialog and asks nothing; an id the server does not
// know shows the network layer's dialog after both components asked. No card shows.
TEST_P(WordCardBadRequestTest, ShowsItsDialogAndNoCard) {
    const BadRequest& c = GetParam();
    gameData =
        std::string(R"([{"game_type":"DIC_GAMIFY","game_id":")") + c.gameId + R"(","sub_id_list":["pets-speak"]}])";
    games["pets-speak"] = OurContent("DIC_GAMIFY/pets-speak.json");
    StartGame<DicGamify::DicGamifyManager>();
    ASSERT_TRUE(Await([] { return DialogUp(); }));
    EXPECT_TRUE(DialogText().starts_with(c.message)) << DialogText();
    Wait(1.0f);
    EXPECT_EQ(GameRequests(), c.requests);
    EXPECT_EQ(Game().cardIndex, -1);
    EXPECT_TRUE(DailyLessonDataManager::Instance()->learnedWordList.empty());
}

const BadRequest kBadRequests[] = {
    {"blank id", "", 0, "Empty game_type or game_id"},
    {"unknown id", "unknown", 2, "HTTP/1.1 404 Not Found"},
};

INSTANTIATE_TEST_SUITE_P(Table, WordCardBadRequestTest, ::testing::ValuesIn(kBadRequests),
                         [](const auto& info) { return cards_testing::ParamName(info.param.name); });

} // namespace
