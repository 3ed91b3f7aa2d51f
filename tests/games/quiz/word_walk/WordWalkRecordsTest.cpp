/*
 * Checks the quiz's plain data and rules without opening a scene: records read from and written to
 * JSON, messages composed and read back, and answers judged tap by tap. Card and Question build
 * small questions in memory, and Judge runs a list of taps through one AnswerJudge, since the
 * judge remembers earlier taps. The expected JSON is compared as exact text, so a change in key
 * order or spacing fails here.
 */
#include "games/quiz/word_walk/AnswerJudge.h"
#include "games/quiz/word_walk/PindoQuizGame.h"
#include "games/quiz/word_walk/RoomData.h"
#include "games/quiz/word_walk/WordWalkMessage.h"

#include "engine/json/JsonUtility.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using WordWalk::AnswerJudge;
using WordWalk::QuestionStatus;

// Order and match key both default to 0, so a test names just the values its answer mode reads.
// The text and the id are left unset.
QuestionsData::Answers Card(bool correct, int order = 0, int matchKey = 0) {
    QuestionsData::Answers card;
    card.is_correct = correct;
    card.order = order;
    card.match_key = matchKey;
    return card;
}

QuestionsData Question(AnswerType type, std::vector<QuestionsData::Answers> cards) {
    QuestionsData question;
    question.answer_type = type;
    question.answers = std::move(cards);
    return question;
}

// Uses one new judge for the whole tap list: picks carry over from tap to tap as in play, while
// nothing leaks from one sequence into the next. The result has one status per tap, so a test sees
// the steps in between as well as the end.
std::vector<QuestionStatus> Judge(const QuestionsData& question, const std::vector<int>& taps) {
    AnswerJudge judge;
    std::vector<QuestionStatus> statuses;
    for (int tap : taps) statuses.push_back(judge.CheckAnswer(question, tap));
    return statuses;
}

TEST(WordWalkRecords, QuestionReadsItsKeysAndItsTypeNamesSayWhatShows) {
    // The key "unknown" has no field to go to and must be skipped without failing the read. Enums
    // arrive as numbers: answer_type 4 becomes match.
    const auto question = engine::JsonUtility::FromJson<QuestionsData>(
        R"({"_id":"w1","question":"Which is red?","question_type":2,"answer_type":4,"score":10,"unknown":1,)"
        R"("learned_words":[{"word":"red"}],"answers":[{"_id":"a","answer":"apple","is_correct":true,"match_key":3}]})");
    ASSERT_TRUE(question);
    EXPECT_EQ(question->_id, "w1");
    EXPECT_EQ(question->answer_type, AnswerType::match);
    ASSERT_EQ(question->answers.size(), 1u);
    EXPECT_EQ(question->answers[0]._id, "a");
    EXPECT_EQ(question->answers[0].match_key, 3);
    ASSERT_EQ(question->learned_words.size(), 1u);
    // speech_only shows neither picture nor text.
    EXPECT_FALSE(question->ShowsImage());
    EXPECT_FALSE(question->ShowsText());

    // These are the remaining question types. Speech makes no difference to what shows: image_text
    // and image_text_speech both show picture and text.
    const struct {
        QuestionType type;
        bool image, text;
    } cases[] = {{QuestionType::text_only, false, true},  {QuestionType::text_speech, false, true},
                 {QuestionType::image_only, true, false}, {QuestionType::image_speech, true, false},
                 {QuestionType::image_text, true, true},  {QuestionType::image_text_speech, true, true}};
    for (const auto& c : cases) {
        QuestionsData shown;
        shown.question_type = c.type;
        EXPECT_EQ(shown.ShowsImage(), c.image) << engine::EnumName(c.type);
        EXPECT_EQ(shown.ShowsText(), c.text) << engine::EnumName(c.type);
    }
}

TEST(WordWalkRecords, SettingsRoomsAndDefaults) {
    GameSetting setting;
    // No custom setting has been stored yet, so reading one must give a default extension instead
    // of failing.
    EXPECT_EQ(setting.GetCustomSetting<WWSettingExtension>().fieldId, 0);
    WWSettingExtension extension;
    extension.fieldId = 2;
    setting.SetCustomSetting(extension);
    // The extension is kept as JSON text inside the setting, so it is written with all its keys
    // even when just fieldId was set.
    EXPECT_EQ(setting.custom_setting, R"({"fieldId":2,"user_id":"","quiz_name":""})");
    EXPECT_EQ(setting.GetCustomSetting<WWSettingExtension>().fieldId, 2);

    RoomData room;
    room.owner.username = "Mia";
    EXPECT_TRUE(room.IsHost("Mia"));
    // Names are compared with case: "mia" is not the host "Mia".
    EXPECT_FALSE(room.IsHost("mia"));
    EXPECT_EQ(Client().status, 1);
    EXPECT_EQ(engine::EnumName(RoomData::Type::kick), "kick");

    // HasTime must be false here, because the result panel shows a player without a time as
    // waiting.
    const WordWalk::PlayerInfo fresh;
    EXPECT_FALSE(fresh.HasTime());
    EXPECT_EQ(fresh.Index(), 0);

    Pindo::QuizGame item;
    item.type = Pindo::QuizGame::Type::MatchWord;
    // The answer was never set and is written as null, while the question is written out with
    // empty strings.
    EXPECT_EQ(engine::JsonUtility::ToJson(item),
              R"({"type":4,"question":{"message":"","sound_uri":"","image_uri":""},"answer":null})");
}

TEST(WordWalkRecords, MessagesRoundTripAndOtherCodesAreIgnored) {
    WordWalk::PlayerInfo player;
    player.username = "Mia";
    player.score = 17;
    // A 32-bit field would wrap this to 105'032'704, about 10.5 s, so the round trip shows that
    // the tick keeps its full width.
    player.tick = 4'400'000'000ull; // beyond 32 bits: 7 min 20 s
    // One stored result is what makes Index() 1 after the trip.
    player.gameResults.push_back({"w1", true, 1, 7});
    const std::string message =
        WordWalk::ComposeMessage(WordWalk::ReceiveType::info, engine::JsonUtility::ToJson(player));
    // The message is the type's number, the separator [%], then the JSON body; info is code 1.
    EXPECT_EQ(message.substr(0, 4), "1[%]");
    const auto received = WordWalk::ReadMessage(message);
    ASSERT_TRUE(std::holds_alternative<WordWalk::PlayerInfo>(received));
    const auto& back = std::get<WordWalk::PlayerInfo>(received);
    EXPECT_EQ(back.username, "Mia");
    EXPECT_EQ(back.tick, 4'400'000'000ull);
    EXPECT_EQ(back.Index(), 1);
    EXPECT_EQ(back.gameResults[0].score, 7);

    GameSetting setting;
    setting.game_time = 1;
    const auto settingMessage = WordWalk::ReadMessage(
        WordWalk::ComposeMessage(WordWalk::ReceiveType::setting, engine::JsonUtility::ToJson(setting)));
    ASSERT_TRUE(std::holds_alternative<GameSetting>(settingMessage));
    EXPECT_EQ(std::get<GameSetting>(settingMessage).game_time, 1);

    // The three cases are a code that is not read, a missing separator and a body that is not
    // JSON. Each gives monostate, so callers need no exception handling for them.
    for (const char* ignored : {R"(2[%]{"username":"Mia"})", R"(1{"username":"Mia"})", "1[%]not json"})
        EXPECT_TRUE(std::holds_alternative<std::monostate>(WordWalk::ReadMessage(ignored))) << ignored;
}

TEST(WordWalkJudge, PointsShrinkWithWrongAttempts) {
    // Four cards worth 10: 10, 7, 5, then 2 from three wrong attempts on.
    const struct { int repeat, points; } cases[] = {{0, 10}, {1, 7}, {2, 5}, {3, 2}, {5, 2}};
    // The results equal 10 * (4 - wrong) / 4 rounded down, with the wrong attempts capped at 3:
    // 7.5 gives 7 and 2.5 gives 2. The cap keeps a late right answer worth something.
    for (const auto& c : cases) EXPECT_EQ(AnswerJudge::Points(10, 4, c.repeat), c.points) << c.repeat;
    // Without cards there is nothing to divide by, and the points are 0.
    EXPECT_EQ(AnswerJudge::Points(10, 0, 0), 0);
}

TEST(WordWalkJudge, SequencesOfEveryMode) {
    using enum QuestionStatus;
    const QuestionsData one = Question(AnswerType::one, {Card(false), Card(true), Card(false)});
    // A wrong tap does not close the question: the right card still counts afterwards.
    EXPECT_EQ(Judge(one, {0, 1}), (std::vector<QuestionStatus>{False, True}));
    EXPECT_EQ(Judge(one, {3}), (std::vector<QuestionStatus>{False})); // out of range

    // Two correct cards: a wrong tap between them drops the first.
    const QuestionsData two = Question(AnswerType::two, {Card(true), Card(false), Card(true)});
    EXPECT_EQ(Judge(two, {0, 2}), (std::vector<QuestionStatus>{Wait, True}));
    // After the wrong tap both cards are needed again, so card 2 gives Wait instead of True. Card
    // 0 then completes the set, which shows that the tapping order is free.
    EXPECT_EQ(Judge(two, {0, 1, 2, 0}), (std::vector<QuestionStatus>{Wait, False, Wait, True}));

    // Pairs by key wherever they lie.
    const QuestionsData match =
        Question(AnswerType::match, {Card(true, 0, 1), Card(true, 0, 2), Card(true, 0, 2), Card(true, 0, 1)});
    // Cards 0 and 3 share key 1, cards 2 and 1 share key 2. A finished pair still gives Wait while
    // another pair is open; True comes with the last one.
    EXPECT_EQ(Judge(match, {0, 3, 2, 1}), (std::vector<QuestionStatus>{Wait, Wait, Wait, True}));
    EXPECT_EQ(Judge(match, {0, 1}), (std::vector<QuestionStatus>{Wait, False}));

    // Orders 2, 3, 1 submitted as card 2, card 0, card 1; any other sequence fails.
    const QuestionsData order = Question(AnswerType::order, {Card(true, 2), Card(true, 3), Card(true, 1)});
    EXPECT_EQ(Judge(order, {2, 0, 1}), (std::vector<QuestionStatus>{Wait, Wait, True}));
    // Card 0 has order 2, so it fails at once as a first tap, without waiting for the full
    // sequence.
    EXPECT_EQ(Judge(order, {0}), (std::vector<QuestionStatus>{False}));
    EXPECT_EQ(Judge(order, {2, 1}), (std::vector<QuestionStatus>{Wait, False}));
}

TEST(WordWalkJudge, UnsolvableQuestions) {
    EXPECT_TRUE(AnswerJudge::Unsolvable(Question(AnswerType::one, {Card(false), Card(false)})));
    // One wrong card spoils an order question, even though the other card is correct.
    EXPECT_TRUE(AnswerJudge::Unsolvable(Question(AnswerType::order, {Card(true, 1), Card(false, 2)})));
    EXPECT_TRUE(AnswerJudge::Unsolvable(Question(AnswerType::one, {})));
    EXPECT_FALSE(AnswerJudge::Unsolvable(Question(AnswerType::one, {Card(false), Card(true)})));
    EXPECT_FALSE(AnswerJudge::Unsolvable(Question(AnswerType::order, {Card(true, 2), Card(true, 1)})));
    // A wrong card beside a complete pair does no harm in a match question: the two cards with key
    // 1 can still be joined.
    EXPECT_FALSE(
        AnswerJudge::Unsolvable(Question(AnswerType::match, {Card(true, 0, 1), Card(true, 0, 1), Card(false)})));
}

} // namespace
