/*
 * Plays a word-walk race for the tests: it builds question JSON by joining strings, hands it to
 * the loopback server's tables, opens the scene as a lesson or as free play, and answers either
 * straight through the manager or with a finger on the board. The order matters: fill `games` and
 * `categories`, open the scene, tap quick play in free play, await the race, then await the board
 * before touching cards. A failed ASSERT leaves just the function it stands in, so helpers that
 * chain others ask HasFatalFailure before going on.
 */
#include "tests/games/quiz/word_walk/WordWalkFixture.h"

#include "backend/scenes/LoadingSceneManager.h"
#include "backend/scenes/SceneName.h"
#include "backend/storage/PlayerDataManager.h"

#include "games/quiz/word_walk/CardController.h"
#include "games/quiz/word_walk/Player.h"

#include "engine/core/Object.h"
#include "engine/graphics/Camera.h"

#include <algorithm>

namespace word_walk_testing {

WordWalkFixture::WordWalkFixture() {
    gameType = "WWA";
    // The handler reads `categories` when the request arrives, not now, so a test may still
    // replace the list before it opens the scene.
    routes["GET /api/game/category"] = [this](const testing_support::RecordedRequest&) {
        return testing_support::Reply(200, categories);
    };
}

// The word goes into the JSON unescaped and also names the picture: "red" asks for "red.png". Keep
// quotes and backslashes out of it.
std::string WordWalkFixture::Card(const std::string& word, bool correct, int order, int matchKey) const {
    return R"({"answer":")" + word + R"(","is_correct":)" + (correct ? "true" : "false") + R"(,"img_uri":")" +
           Media(word + ".png") + R"(","order":)" + std::to_string(order) + R"(,"match_key":)" +
           std::to_string(matchKey) + "}";
}

std::string WordWalkFixture::Question(const std::string& id, int answerType, const std::string& cards,
                                      const std::string& extra) const {
    // `extra` lands after the closed answers list, so it has to bring its own leading comma, as in
    // `,"learned_words":[...]`.
    return R"({"_id":")" + id + R"(","question":"Find it","question_type":5,"answer_type":)" +
           std::to_string(answerType) + R"(,"score":10,"answers":[)" + cards + "]" + extra + "}";
}

std::string WordWalkFixture::TapQuestion(const std::string& id, const std::string& extra) const {
    return Question(
        id, 0, Card("red", true) + "," + Card("blue", false) + "," + Card("green", false) + "," + Card("pink", false),
        extra);
}

std::string WordWalkFixture::TapQuestions(int count) const {
    std::string list;
    // The comma goes before every question but the first; a count of 0 gives the valid empty list
    // "[]".
    for (int i = 1; i <= count; ++i) list += (list.empty() ? "" : ",") + TapQuestion("q" + std::to_string(i));
    return "[" + list + "]";
}

void WordWalkFixture::OpenLesson(const std::string& subIds) {
    // The ids are pasted in as they are, so each needs its own quotes: "q1","q2".
    gameData = R"([{"game_type":"WWA","game_id":"ww","sub_id_list":[)" + subIds + "]}]";
    LoadLearningPath();
    if (HasFatalFailure()) return;
    // The remote configuration's word-walk scene is switched to another race, so the lesson's
    // scene is loaded by hand, as the switch would load it.
    LoadingSceneManager::Instance()->LoadScene(SceneName::WordWalkAbout3D);
    ASSERT_TRUE(Await([] { return engine::Object::FindObjectOfType<WordWalk::WordWalkManager>() != nullptr; }));
}

void WordWalkFixture::OpenFreePlay() {
    // Set before the load, so that the scene already finds the playground type when it starts.
    PlayerDataManager::Instance()->unitInfoType = ActivityUnitInfoType::PLAYGROUND;
    LoadingSceneManager::Instance()->LoadScene(SceneName::WordWalkAbout3D);
    ASSERT_TRUE(Await([] {
        auto* manager = engine::Object::FindObjectOfType<WordWalk::WordWalkManager>();
        // The manager can be found before its picker is up, so the pointers are tested before the
        // picker's visibility is.
        return manager && manager->setupRoom && manager->setupRoom->gameObject()->activeInHierarchy();
    }));
}

void WordWalkFixture::AwaitRace() {
    ASSERT_TRUE(Await([] { return Manager().IsGameStart; }, 3000));
}

void WordWalkFixture::AnswerRight() {
    WordWalk::WordWalkManager& manager = Manager();
    // Needs a race that is on, with `gameIndex` inside `questions`. The copy keeps the card choice
    // independent of the manager, which may move to the next question while answers arrive.
    const QuestionsData question = manager.questions[static_cast<std::size_t>(manager.gameIndex)];
    // Holds positions in the answer list, not order values: correct cards with orders 2, 0, 1 are
    // sent as positions 1, 2, 0.
    std::vector<std::int32_t> cards;
    for (std::size_t i = 0; i < question.answers.size(); ++i)
        if (question.answers[i].is_correct) cards.push_back(static_cast<std::int32_t>(i));
    if (question.answer_type == AnswerType::order)
        std::sort(cards.begin(), cards.end(), [&](std::int32_t a, std::int32_t b) {
            return question.answers[static_cast<std::size_t>(a)].order <
                   question.answers[static_cast<std::size_t>(b)].order;
        });
    // Goes past the board and its animations, so several questions can be answered in a row
    // without AwaitBoard.
    for (std::int32_t card : cards) manager.ReceiveAnswer(card, {});
}

void WordWalkFixture::RaceTo(const std::string& questions) {
    // "colours" is the id of the one category listed by default, so the draw can only land on
    // these questions.
    games["colours"] = questions;
    OpenFreePlay();
    if (HasFatalFailure()) return;
    Tap(*Manager().setupRoom->quickPlayBtn->gameObject());
    AwaitRace();
    if (HasFatalFailure()) return;
    AwaitBoard();
}

void WordWalkFixture::AwaitBoard() {
    // All four signs must hold in the same step. Waiting for cards matters to CardPoint, whose
    // at() throws on an empty row.
    ASSERT_TRUE(Await(
        [] {
            const WordWalk::MovementController& track = Track();
            return track.player->IsReached && track.parentCards->gameObject()->activeInHierarchy() &&
                   !track.isBlocking && !track.Cards().empty();
        },
        3000));
    Step();
}

engine::Vector2 WordWalkFixture::CardPoint(std::int32_t index) {
    const WordWalk::MovementController& track = Track();
    const auto cards = track.Cards();
    // Uses the card's home place, not where it is at the moment, so a card in motion gives the
    // same point. OriginPos is local to the row and is turned into world space first.
    const engine::Vector3 home =
        track.parentCards->TransformPoint(cards.at(static_cast<std::size_t>(index))->OriginPos);
    const engine::Vector3 point = engine::Camera::main()->WorldToScreenPoint(home);
    return {point.x, point.y};
}

void WordWalkFixture::TapAt(engine::Vector2 point, float seconds) {
    Finger(engine::TouchPhase::Began, point);
    if (seconds > 0.0f) Wait(seconds);
    Finger(engine::TouchPhase::Ended, point);
    Step();
}

// Both points are worked out before the finger goes down, so cards shifting during the drag do not
// move its target.
void WordWalkFixture::DragCard(std::int32_t from, std::int32_t to) { Swipe(CardPoint(from), CardPoint(to), 30); }

// The result is dereferenced untested, so the scene must be open. It is looked up on every call;
// do not keep the reference across a scene load.
WordWalk::MovementController& WordWalkFixture::Track() {
    return *engine::Object::FindObjectOfType<WordWalk::MovementController>();
}

WordWalk::WordWalkManager& WordWalkFixture::Manager() {
    return *engine::Object::FindObjectOfType<WordWalk::WordWalkManager>();
}

std::vector<std::string> WordWalkFixture::SavedResults() const {
    std::vector<std::string> saved;
    for (const auto& request : server.Requests()) {
        // The value may come as a plain form field or as a multipart part, so both are searched. A
        // post without a "result" adds nothing, and the list keeps the order of the requests.
        if (request.method != "POST" || request.path != "/api/game/result") continue;
        for (const auto& [name, value] : request.formFields)
            if (name == "result") saved.push_back(value);
        for (const auto& part : request.parts)
            if (part.name == "result") saved.push_back(part.content);
    }
    return saved;
}

} // namespace word_walk_testing
