#include "tests/activities/cards/CardGameFixture.h"
#include "tests/support/LogCapture.h"

#include "activities/cards/swipe/DropZone.h"
#include "activities/cards/swipe/SwipeCardDisplay.h"
#include "activities/cards/swipe/SwipeManager.h"

#include "learning/DailyLessonDataManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/json/JsonUtility.h"
#include "engine/math/Random.h"
#include "engine/media/components/Animator.h"
#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

namespace {

using cards_testing::CardGameFixture;

const char* const kHoverBools[] = {"IsRightTrue", "IsRightFalse", "IsLeftTrue", "IsLeftFalse"};

class SwipeGameTest : public CardGameFixture {
protected:
    // The game's manager is up once its template is.
    static bool Live() { return engine::Object::FindObjectOfType<SwipeManager>() != nullptr; }
    static SwipeManager& Manager() { return *SwipeManager::Instance(); }
    static engine::GameObject& Card() { return *Manager().dragObj->gameObject(); }
    // The zone that means "true", or the one that means "false".
    static DropZone& Zone(bool truth) {
        for (DropZone* zone : engine::Object::FindObjectsOfType<DropZone>())
            if (zone->isCorrect == truth) return *zone;
        throw std::out_of_range("no zone");
    }
    static bool Answerable() { return Live() && Manager().isFliped && !Manager().isDraging; }
    static engine::Vector2 CardHome() { return Manager().centerRectPosition; }
    static engine::Vector2 CardAt() { return Manager().dragObj->GetCardRect()->anchoredPosition(); }
    std::size_t Effects(const std::string& name) const {
        const auto entries = log.Entries();
        return static_cast<std::size_t>(std::count_if(entries.begin(), entries.end(), [&](const engine::LogEntry& e) {
            return e.message == "PlaySoundEffect " + name;
        }));
    }
    void DropOn(bool truth) { Swipe(Centre(Card()), Centre(*Zone(truth).gameObject())); }
    bool Spoke(const std::string& text) const {
        const auto spoken = synthesis.Spoken();
        return std::any_of(spoken.begin(), spoken.end(), [&](const auto& u) { return u.text == text; });
    }

    testing_support::LogCapture log;
};

// The stand-in's set of four cards played from its lesson: the question line of each card in
// card order; in the first turn the finger shows for 4.5 s and a drop meanwhile answers nothing;
// a card held over a zone shows whether that answer is right ("IsLeft…" for the left "true"
// zone, "IsRight…" for the right "false" one) and leaving the zone clears all four; a wrong drop
// buzzes and the card springs back for the same turn; the right drop says the card's feedback
// and brings the next card; after the last the lesson goes on.
TEST_F(SwipeGameTest, PlaysTheStandInSetFromItsLessonToTheNextActivity) {
    engine::Random::InitState(3);
    OneGameOf("SWIPE", R"("pets-swipe")");
    games["g1"] = OurContent("SWIPE/pets-swipe.json");
    StartGame<SwipeManager>();
    ASSERT_TRUE(Await([] { return Live() && Manager().fingerObj->activeSelf(); }));
    const double fingerShown = engine::Time::time();
    const auto& backgrounds = Manager().randomBgImg;
    EXPECT_NE(std::find(backgrounds.begin(), backgrounds.end(), Manager().bgImg->sprite()), backgrounds.end())
        << "no background link: a built-in one";
    const auto& learned = DailyLessonDataManager::Instance()->learnedWordList;
    ASSERT_EQ(learned.size(), 3u);
    EXPECT_EQ(learned[0].word, "cat");
    DropOn(Manager().dragObj->isCorrect);
    EXPECT_EQ(Manager().countQuiz, 0) << "not answerable while the finger shows";
    EXPECT_EQ(Effects("correct"), 0u);
    ASSERT_TRUE(Await([] { return Answerable(); }));
    EXPECT_NEAR(engine::Time::time() - fingerShown, 4.5, 0.05);
    EXPECT_FALSE(Manager().fingerObj->activeSelf());

    const std::vector<std::pair<std::string, std::string>> words{
        {"a", "cat"}, {"a", "dog"}, {"a", "bird"}, {"an", "apple"}};
    std::set<std::string> hovered;
    std::set<bool> truths;
    for (std::size_t turn = 0; turn < words.size(); ++turn) {
        ASSERT_TRUE(Await([] { return Answerable(); })) << turn;
        const auto& [article, word] = words[turn];
        EXPECT_EQ(Manager().titleQuizTxt->text(), "Is this " + article + " " + word + " ?");
        const bool truth = Manager().dragObj->isCorrect;
        truths.insert(truth);
        // A true card shows its own picture; a false one a wrong picture of its own or another word's.
        const SwipeCard& question = Manager().swipeQuizDisplayList[turn];
        const auto shown = Manager().dragObj->imgSpr->sprite();
        ASSERT_TRUE(shown);
        EXPECT_EQ(shown == question.img_Spr, truth || question.isHasWrongImage) << turn;
        if (!truth && !question.isHasWrongImage) {
            const auto& all = Manager().swipeQuizDisplayList;
            EXPECT_TRUE(std::any_of(all.begin(), all.end(), [&](const SwipeCard& other) {
                return other.text != question.text && other.img_Spr == shown;
            }));
        }

        // Held over each zone in turn, back over neither between them, and let go there.
        const engine::Vector2 home = Centre(Card());
        Finger(engine::TouchPhase::Began, home);
        Finger(engine::TouchPhase::Moved, home + engine::Vector2{0, 30});
        for (const bool zone : {true, false}) {
            Finger(engine::TouchPhase::Moved, Centre(*Zone(zone).gameObject()));
            // The left zone means "true", the right one "false".
            const std::string shown = std::string(zone ? "IsLeft" : "IsRight") + (zone == truth ? "True" : "False");
            EXPECT_TRUE(Manager().swipeAnimator->GetBool(shown)) << turn;
            hovered.insert(shown);
            Finger(engine::TouchPhase::Moved, home);
            for (const char* name : kHoverBools) EXPECT_FALSE(Manager().swipeAnimator->GetBool(name)) << name;
        }
        Finger(engine::TouchPhase::Ended, home);
        Wait(0.5f);
        EXPECT_EQ(Manager().countQuiz, static_cast<std::int32_t>(turn)) << "a drop on neither zone answers nothing";

        if (turn == 0) {
            DropOn(!truth);
            EXPECT_EQ(Effects("wrong"), 1u);
            Wait(0.5f);
            EXPECT_EQ(Manager().countQuiz, 0) << "a wrong answer keeps the turn";
            EXPECT_NEAR(CardAt().x, CardHome().x, 0.5f);
            EXPECT_NEAR(CardAt().y, CardHome().y, 0.5f);
            EXPECT_TRUE(Answerable());
        }
        const std::size_t rightBefore = Effects("correct");
        DropOn(truth);
        EXPECT_EQ(Effects("correct"), rightBefore + 1);
        const std::string feedback = (truth ? "Yes, it is " : "No, it is not ") + article + " " + word + ".";
        ASSERT_TRUE(Await([&] { return Spoke(feedback); })) << feedback;
        if (turn + 1 < words.size()) {
            ASSERT_TRUE(Await([turn] { return Manager().countQuiz == static_cast<std::int32_t>(turn + 1); }));
        }
    }
    EXPECT_EQ(truths.size(), 2u) << "the seed draws both kinds of question";
    EXPECT_EQ(hovered.size(), 4u);
    ASSERT_TRUE(Await([this] { return ended == 1; }));
    EXPECT_TRUE(log.Contains("EndActivity SwipeGame"));
    EXPECT_TRUE(loaded.empty());
}

} // namespace

namespace {

// A card of a built set: the word, its pictures and both feedback sentences; no media link
// reaches the network (an empty wrong picture still counts as one).
std::string CardJson(const std::string& word, bool wrongPicture) {
    return R"({"article":"a","text":")" + word + R"(","correct_tts_message":"yes )" + word +
           R"(","wrong_tts_message":"no )" + word + R"(","wrong_image_uri":[)" + (wrongPicture ? R"("")" : "") + "]}";
}

SwipeJsonList SetOf(const std::string& cards) {
    return *engine::JsonUtility::FromJson<SwipeJsonList>(R"({"_id":"s","cards":[)" + cards + "]}");
}

// Each question is true with chance one half, over many seeded builds; a true one shows the
// word's own picture and says the right-answer feedback, a false one says the other feedback
// and shows one of its wrong pictures when it has any. A single card without wrong pictures
// has no other picture to show, so its question is always true.
TEST_F(SwipeGameTest, EachQuestionIsTrueAboutHalfTheTimeWithTheFeedbackOfItsTruth) {
    auto* manager = engine::GameObject::Create("Swipe")->AddComponent<SwipeManager>();
    const SwipeJsonList four = SetOf(CardJson("cat", true) + "," + CardJson("dog", false) + "," +
                                     CardJson("bird", true) + "," + CardJson("milk", false));
    int draws = 0;
    int trues = 0;
    for (int seed = 0; seed < 200; ++seed) {
        engine::Random::InitState(seed);
        manager->LoadDataToObj(four);
        ASSERT_EQ(manager->swipeQuizDisplayList.size(), 4u);
        for (std::size_t i = 0; i < 4; ++i) {
            const SwipeCard& question = manager->swipeQuizDisplayList[i];
            const SwipeCardData& card = four.cards[i];
            EXPECT_EQ(question.text, card.text) << "in card order";
            ++draws;
            trues += question.isCorrect;
            EXPECT_EQ(question.answer_tts, question.isCorrect ? card.correct_tts_message : card.wrong_tts_message);
            EXPECT_EQ(question.isHasWrongImage, !question.isCorrect && !card.wrong_image_uri.empty());
        }
    }
    EXPECT_GT(trues, draws * 45 / 100);
    EXPECT_LT(trues, draws * 55 / 100);

    const SwipeJsonList one = SetOf(CardJson("cat", false));
    for (int seed = 0; seed < 20; ++seed) {
        engine::Random::InitState(seed);
        manager->LoadDataToObj(one);
        EXPECT_TRUE(manager->swipeQuizDisplayList.at(0).isCorrect) << seed;
    }
}

// A set of two played from a lesson: a tap on a zone while the card is face down does
// nothing; a card without an article asks "Is this  <word> ?"; a tap on the right zone answers like a drop; sub_id_list [b, a] plays set b
// and records the words of both.
TEST_F(SwipeGameTest, ATapOnAZoneAnswersOnlyOnceTheCardIsFaceUp) {
    OneGameOf("SWIPE", R"("b","a")");
    const auto set = [this](const std::string& id, const std::string& word) {
        return R"({"_id":")" + id + R"(","learned_words":[{"word":")" + id +
               R"("}],"reward":[{"name":"jewel","amount":1}],"cards":[{"text":")" + word + R"(","img_uri":")" +
               Media(word + ".png") + R"(","correct_tts_message":"right","wrong_tts_message":"right"}]})";
    };
    games["g1"] = "[" + set("a", "cat") + "," + set("b", "dog") + "]";
    StartGame<SwipeManager>();
    ASSERT_TRUE(Await([] { return Live() && Manager().swipeQuizDisplayList.size() == 1; }));
    EXPECT_EQ(Manager().swipeQuizDisplayList[0].text, "dog");
    const DailyLessonDataManager& words = *DailyLessonDataManager::Instance();
    ASSERT_EQ(words.learnedWordList.size(), 1u);
    EXPECT_EQ(words.learnedWordList[0].word, "b") << "recorded in the order of the answer";
    EXPECT_EQ(words.stockReward, 2) << "one jewel for each listed set";
    Tap(*Zone(true).gameObject());
    Tap(*Zone(false).gameObject());
    EXPECT_EQ(Effects("correct") + Effects("wrong"), 0u) << "face down";
    ASSERT_TRUE(Await([] { return Answerable(); }));
    const bool truth = Manager().dragObj->isCorrect;
    EXPECT_EQ(Manager().titleQuizTxt->text(), "Is this  dog ?") << "no article: two blanks";
    Tap(*Zone(!truth).gameObject());
    EXPECT_EQ(Effects("wrong"), 1u);
    Tap(*Zone(truth).gameObject());
    EXPECT_EQ(Effects("correct"), 1u);
    EXPECT_TRUE(Manager().blockUI->activeSelf());
    ASSERT_TRUE(Await([this] { return ended == 1; }));
}

// Bad content ends in the faulty-content dialog (or the network's error dialog) and leads
// home, never a game that does not start; a picture or sound that does not download only
// leaves it out.
struct BadSwipe {
    const char* name;
    const char* sets;   // the game's answer; $ stands for the media folder
    const char* dialog; // the dialog's text; empty: the game plays
};

class SwipeBadContentTest : public SwipeGameTest, public ::testing::WithParamInterface<BadSwipe> {};

TEST_P(SwipeBadContentTest, EndsInTheDialogOrPlaysWithoutTheMissingMedia) {
    const BadSwipe& row = GetParam();
    OneGameOf("SWIPE", R"("s")");
    std::string sets = row.sets;
    for (std::size_t at = sets.find('$'); at != std::string::npos; at = sets.find('$'))
        sets.replace(at, 1, server.BaseUrl() + "/media/");
    if (std::string(row.name) != "unknown_game") games["g1"] = sets;
    StartGame<SwipeManager>();
    if (*row.dialog) {
        ASSERT_TRUE(Await([] { return DialogUp(); })) << row.name;
        EXPECT_NE(DialogText().find(row.dialog), std::string::npos) << DialogText();
        EXPECT_FALSE(Manager().sfxStart) << "the game never starts";
        TapOk();
        if (std::string(row.name) != "unknown_game") {
            EXPECT_EQ(loaded, (std::vector<std::string>{"newLearningPath"}));
        }
        return;
    }
    ASSERT_TRUE(Await([] { return Answerable(); })) << row.name;
    EXPECT_FALSE(DialogUp());
}

INSTANTIATE_TEST_SUITE_P(
    Rows, SwipeBadContentTest,
    ::testing::Values(
        BadSwipe{"no_cards", R"([{"_id":"s","cards":[]}])", "No card in content set s"},
        BadSwipe{"cards_absent", R"([{"_id":"s"}])", "No card in content set s"},
        BadSwipe{"cards_wrong_type", R"([{"_id":"s","cards":"cat"}])", "Game data is not a list of content sets"},
        BadSwipe{"not_a_list", R"({"_id":"s"})", "Game data is not a list of content sets"},
        BadSwipe{"other_set", R"([{"_id":"t","cards":[{"text":"cat"}]}])", "No content set of sub_id_list"},
        BadSwipe{"unknown_game", "", "no game"},
        BadSwipe{
            "missing_media",
            R"([{"_id":"s","bgm_uri":"$missing-music.mp3","background_image_uri":"$missing-bg.png","introduction_voice_uri":"$missing-intro.wav",)"
            R"("cards":[{"text":"cat","img_uri":"$missing-cat.png","sound_uri":"$missing-cat.wav",)"
            R"("back_img_uri":"$missing-back.png","wrong_image_uri":["$missing-x.png"]}]}])",
            ""}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
