/*
 * Plays whole races and checks which questions are kept, how they score, when the race ends and
 * what is saved. Most tests answer through the manager instead of the board, so ten questions pass
 * without waiting for animations. Saved results arrive at the server as a request and are
 * therefore awaited, while scores and flags are read straight after the call that changes them.
 * The parameterized part feeds in content that cannot be played and checks which dialog ends it.
 */
#include "tests/games/quiz/word_walk/WordWalkFixture.h"

#include "learning/DailyLessonDataManager.h"

#include "backend/storage/LocalDataPlayer.h"

#include "engine/json/JsonUtility.h"
#include "engine/text/Clock.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace word_walk_testing {
namespace {

using WordWalk::WordWalkManager;

std::vector<std::string> Ids(const std::vector<QuestionsData>& questions) {
    std::vector<std::string> ids;
    for (const QuestionsData& question : questions) ids.push_back(question._id);
    return ids;
}

// JSON that does not parse gives an empty list, so the caller's size check fails instead of the
// test crashing on an empty value.
std::vector<WordWalk::ResultData> Results(const std::string& json) {
    auto results = engine::JsonUtility::FromJson<std::vector<WordWalk::ResultData>>(json);
    return results ? *results : std::vector<WordWalk::ResultData>{};
}

class WordWalkFlow : public WordWalkFixture {};

TEST_F(WordWalkFlow, LessonKeepsTenListedQuestionsInListOrderAndMovesOnAfterTheLastAnswer) {
    // Twelve listed ids served in reverse; q3 has no correct card and is left out.
    std::string list, subIds;
    for (int i = 12; i >= 1; --i) {
        const std::string id = "q" + std::to_string(i);
        // Each question teaches a word with its own number, so the learned list shows which
        // questions were kept and in what order.
        const std::string words = R"(,"learned_words":[{"word":"w)" + std::to_string(i) + R"("}])";
        list +=
            (list.empty() ? "" : ",") +
            (i == 3 ? Question(id, 0, Card("red", false) + "," + Card("blue", false), words) : TapQuestion(id, words));
    }
    for (int i = 1; i <= 12; ++i) subIds += std::string(i == 1 ? "" : ",") + "\"q" + std::to_string(i) + "\"";
    games["ww"] = "[" + list + "]";
    OpenLesson(subIds);
    AwaitRace();

    WordWalkManager& manager = Manager();
    // Twelve ids less q3 leave eleven; the limit of ten then cuts q12, the last one listed.
    EXPECT_EQ(Ids(manager.questions),
              (std::vector<std::string>{"q1", "q2", "q4", "q5", "q6", "q7", "q8", "q9", "q10", "q11"}));
    // The lesson is listed under "WWA", yet its setting carries this longer name; free play keeps
    // "WWA".
    EXPECT_EQ(manager.setting.game_type, "WORD_WALK");
    EXPECT_EQ(manager.setting.amount, 10);
    // The words of all kept questions in one list, in question order.
    const auto& learned = DailyLessonDataManager::Instance()->learnedWordList;
    ASSERT_EQ(learned.size(), 10u);
    EXPECT_EQ(learned.front().word, "w1");
    // Place 2 holds w4, not w3, because the left-out q3 brings no words either.
    EXPECT_EQ(learned[2].word, "w4");
    EXPECT_EQ(learned.back().word, "w11");

    for (int i = 0; i < 10; ++i) AnswerRight();
    EXPECT_FALSE(manager.IsGameStart);
    ASSERT_TRUE(Await([&] { return SavedResults().size() == 1; }));
    const auto saved = Results(SavedResults().front());
    ASSERT_EQ(saved.size(), 10u);
    EXPECT_EQ(saved.front()._id, "q1");
    EXPECT_EQ(saved.front().score, 10);

    // Starts as true, so a callback that is never called fails the check below as well.
    bool more = true;
    manager.RequestQuestion([&](bool hasNext, const QuestionsData*) { more = hasNext; });
    EXPECT_FALSE(more);
    // The lesson's end is awaited after the request that found no further question.
    ASSERT_TRUE(Await([&] { return ended == 1; }, 3000));
}

TEST_F(WordWalkFlow, LessonCharacterComesFromTheFirstQuestion) {
    const struct {
        const char* character;
        std::int32_t index;
    } cases[] = {{"Pira", 0}, {"Dovo", 1}, {"Ombly", 2}, {"Frillo Monster", 3}};
    for (const auto& c : cases) {
        QuestionsData question;
        question.character = c.character;
        // The four names must match in full; each stands for a fixed index.
        EXPECT_EQ(WordWalkManager::LessonCharacter({question}), c.index) << c.character;
    }
    QuestionsData other;
    // Only part of the name "Frillo Monster", so it counts as unknown and an index is drawn.
    // Twenty draws give a value outside 0 to 3 several chances to show.
    other.character = "Frillo";
    for (int i = 0; i < 20; ++i) {
        const std::int32_t drawn = WordWalkManager::LessonCharacter({other});
        EXPECT_GE(drawn, 0);
        EXPECT_LE(drawn, 3);
    }
}

TEST_F(WordWalkFlow, FreePlayPlaysTheFirstTenOfTheDrawnCategoryAndShowsItsResult) {
    games["colours"] = TapQuestions(25);
    // Stored before the scene opens, so the picker starts on character 2 and quick play takes it
    // without a choice being made.
    LocalDataPlayer::CharacterIndex(2);
    OpenFreePlay();
    WordWalkManager& manager = Manager();
    std::vector<std::int32_t> chosen;
    // Both listeners are added before the tap, because quick play itself reports the character.
    manager.OnCharacterChosen.Add(&manager, [&](std::int32_t index) { chosen.push_back(index); });
    int finished = 0;
    manager.OnFinished.Add(&manager, [&] { ++finished; });
    Tap(*manager.setupRoom->quickPlayBtn->gameObject());
    AwaitRace();

    // Comparing the whole list also proves that the choice was reported just once.
    EXPECT_EQ(chosen, std::vector<std::int32_t>{2});
    EXPECT_EQ(manager.setting.game_type, "WWA");
    EXPECT_EQ(manager.setting.category_list, "Colours");
    ASSERT_EQ(manager.QuestionCount(), 10);
    EXPECT_EQ(manager.questions.front()._id, "q1");
    EXPECT_EQ(manager.questions.back()._id, "q10");
    ASSERT_EQ(manager.playersInfo.size(), 1u);
    ASSERT_NE(manager.Me(), nullptr);
    EXPECT_EQ(manager.Me()->characterId, 2);

    // A wrong tap first: 7 points for that question, 10 for the others.
    manager.ReceiveAnswer(1, {});
    for (int i = 0; i < 10; ++i) AnswerRight();
    // One question at 7 and nine at 10 make 97; the wrong tap costs points but not the win.
    EXPECT_EQ(manager.Me()->score, 97);
    EXPECT_TRUE(manager.Me()->isWin);
    // The wrong tap is counted as a repeat of the first question, not as a result of its own: ten
    // results are saved below.
    EXPECT_EQ(manager.Me()->gameResults.front().repeat, 1);
    // An empty callback is accepted. The finish is reported inside this call, so it is checked
    // without waiting.
    manager.RequestQuestion({});
    EXPECT_EQ(finished, 1);
    ASSERT_TRUE(Await([&] { return SavedResults().size() == 1; }));
    EXPECT_EQ(Results(SavedResults().front()).size(), 10u);
}

TEST_F(WordWalkFlow, TimedRaceRunsOutSixtySecondsAfterTheCountdownAndSavesTheLoss) {
    // Three questions with one answered leave the race open, so that the clock alone can end it.
    games["colours"] = TapQuestions(3);
    OpenFreePlay();
    WordWalkManager& manager = Manager();
    Tap(*manager.setupRoom->quickPlayBtn->gameObject());
    // A setting message during the countdown times the race at one minute.
    ASSERT_TRUE(Await([&] { return manager.gameReady->image->gameObject()->activeSelf(); }));
    // Starts from the setting in force and changes the time alone, since the message carries a
    // whole setting. The unit is minutes: 1 gives the 60 seconds checked below.
    GameSetting timed = manager.setting;
    timed.game_time = 1;
    manager.OnReceiveData(WordWalk::ComposeMessage(WordWalk::ReceiveType::setting, engine::JsonUtility::ToJson(timed)));
    AwaitRace();
    AnswerRight();
    // The two waits put the checks at about 59.9 and 60.1 seconds, just either side of the limit.
    Wait(59.9f);
    EXPECT_TRUE(manager.IsGameStart);
    EXPECT_TRUE(SavedResults().empty());
    Wait(0.2f);
    EXPECT_FALSE(manager.IsGameStart);
    EXPECT_FALSE(manager.Me()->isWin);
    // The time is the limit itself, not the slightly later moment at which the end was noticed.
    EXPECT_EQ(manager.Me()->tick, 60ull * WordWalkManager::kTicksPerSecond);
    ASSERT_TRUE(Await([&] { return SavedResults().size() == 1; }));
    // Only the answered question is in the saved list; the two left open are not.
    EXPECT_EQ(Results(SavedResults().front()).size(), 1u);
}

TEST_F(WordWalkFlow, UntimedRaceOfMoreThanSevenMinutesKeepsItsRealTime) {
    games["colours"] = TapQuestions(1);
    OpenFreePlay();
    Tap(*Manager().setupRoom->quickPlayBtn->gameObject());
    const engine::DateTime start(engine::DateTime::UnixEpochTicks + 1'000 * WordWalkManager::kTicksPerSecond,
                                 engine::DateTimeKind::Utc);
    // The clock is fixed before the race begins, so the start is a known moment and the elapsed
    // time comes out exact.
    engine::Clock::Set(start, {});
    AwaitRace();
    // 7 min 10 s later: beyond the 429.4967296 s that 32 bits of ticks hold.
    engine::Clock::Set(
        engine::DateTime(start.Ticks() + 430 * WordWalkManager::kTicksPerSecond, engine::DateTimeKind::Utc), {});
    // The only question: answering it ends the race and fixes the player's time. 430 s are
    // 4,300,000,000 ticks, just over the 4,294,967,296 of 32 bits, so a cut value would read as
    // about half a second.
    AnswerRight();
    // The clock is shared by the whole process; left set, it would stand still for the tests that
    // follow.
    engine::Clock::Reset();
    EXPECT_EQ(Manager().Me()->tick, 430ull * WordWalkManager::kTicksPerSecond);
}

TEST_F(WordWalkFlow, PlayersTableFollowsPlayerMessages) {
    games["colours"] = TapQuestions(2);
    OpenFreePlay();
    WordWalkManager& manager = Manager();
    Tap(*manager.setupRoom->quickPlayBtn->gameObject());
    AwaitRace();
    std::vector<std::int32_t> counts;
    // Added once the race is on, so `counts` holds the latest table sent after that.
    manager.OnPlayers.Add(&manager, [&](const std::vector<std::int32_t>& each) { counts = each; });
    WordWalk::PlayerInfo other;
    other.username = "Sam";
    // One result puts Sam on stage 1; the table places players by how many they have.
    other.gameResults.push_back({"q1", true, 0, 10});
    manager.OnReceiveData(WordWalk::ComposeMessage(WordWalk::ReceiveType::info, engine::JsonUtility::ToJson(other)));
    EXPECT_EQ(manager.playersInfo.size(), 2u);
    // Ten stages and the start: me at 0, Sam at 1.
    ASSERT_EQ(counts.size(), 11u);
    EXPECT_EQ(counts[0], 1);
    EXPECT_EQ(counts[1], 1);
    // Another code changes nothing.
    manager.OnReceiveData(R"(2[%]{"username":"Ann"})");
    // Read as a player message, this would have made Ann the third.
    EXPECT_EQ(manager.playersInfo.size(), 2u);
}

// Content the race cannot play: the faulty-content dialog, or the race's "Empty Data" end.
struct BadContent {
    const char* name;
    const char* categories; // the category list of free play; none: a lesson
    const char* questions;  // the game's answer
    bool faultyDialog;      // the faulty-content dialog, not the race's empty end
};

class WordWalkBadContent : public WordWalkFixture, public testing::WithParamInterface<BadContent> {};

TEST_P(WordWalkBadContent, EndsInADialogAndLeads) {
    const BadContent& c = GetParam();
    // A null category list marks a lesson, which changes the `games` key, the way in and the way
    // out.
    const bool lesson = c.categories == nullptr;
    // Has to happen before the scene opens, because the server answers with whatever the list
    // holds then.
    if (!lesson) categories = c.categories;
    games[lesson ? "ww" : "colours"] = c.questions;
    if (lesson) {
        OpenLesson(R"("q1")");
    } else {
        OpenFreePlay();
        int finished = 0;
        Manager().OnFinished.Add(&Manager(), [&] { ++finished; });
        Tap(*Manager().setupRoom->quickPlayBtn->gameObject());
        // Without a category to draw from, the faulty-content dialog is the end to wait for; the
        // finish is awaited for the empty end alone.
        if (!c.faultyDialog) {
            ASSERT_TRUE(Await([&] { return finished == 1; }, 3000));
        }
    }
    ASSERT_TRUE(Await([] { return DialogUp(); }, 3000));
    // Leaves here, since the checks below describe the empty end.
    if (c.faultyDialog) return ExpectFaultyContent("No category to draw from\n> Fix on Web Tools");
    EXPECT_EQ(DialogText(), "Empty Data");
    EXPECT_FALSE(Manager().IsGameStart);
    if (lesson) {
        // A lesson must move on even when nothing could be played, or the learner would be stuck
        // in it.
        EXPECT_TRUE(Await([&] { return ended == 1; }, 3000));
    }
}

// The cases cover an empty list, an object where a list belongs, questions without a correct card,
// and a playable question whose id the lesson does not list. The names become part of the test
// names, so they must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Content, WordWalkBadContent,
    testing::Values(
        BadContent{"NoCategory", "[]", "[]", true}, BadContent{"CategoriesNotAList", "{}", "[]", true},
        BadContent{"FreePlayEmpty", R"([{"category_id":"colours","category":"Colours"}])", "[]", false},
        BadContent{"FreePlayUnsolvable", R"([{"category_id":"colours","category":"Colours"}])",
                   R"([{"_id":"q1","answer_type":3,"answers":[{"is_correct":false,"order":1}]}])", false},
        BadContent{"LessonNotAList", nullptr, R"({"_id":"q1"})", false},
        BadContent{"LessonIdUnknown", nullptr, R"([{"_id":"other","answers":[{"is_correct":true}]}])", false},
        BadContent{"LessonNoCorrectCard", nullptr, R"([{"_id":"q1","answers":[{"is_correct":false}]}])", false}),
    [](const testing::TestParamInfo<BadContent>& info) { return std::string(info.param.name); });

} // namespace
} // namespace word_walk_testing
