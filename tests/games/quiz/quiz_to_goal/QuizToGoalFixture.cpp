/*
 * Builds question sets as JSON, serves them on the word-walk route and drives the race to the
 * point where cards take taps. Race joins the strings from Answer and Question into the set g1,
 * and the route handler answers the game from the same map. A test therefore calls Race first,
 * then StartRace or StartAndAwaitQuestion, and taps cards only after that.
 */
#include "tests/games/quiz/quiz_to_goal/QuizToGoalFixture.h"

#include "games/quiz/quiz_to_goal/AnswerHandle.h"
#include "games/quiz/quiz_to_goal/QuestionPopup.h"

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"

namespace qtg_testing {

QuizToGoalFixture::QuizToGoalFixture() {
    gameType = "WWA";
    GameConfig::Instance()->configData.sceneConfig.insert_or_assign("WWA", SceneConfig{"WWA", {"WordWalkAbout3D"}, ""});
    // The id is looked up when a request arrives, so a test may still add or replace sets after
    // construction.
    routes["GET /api/wordwalk"] = [this](const testing_support::RecordedRequest& request) {
        const auto found = sets.find(request.Query("category_id").value_or(""));
        return found == sets.end() ? testing_support::Reply(404, "no set") : testing_support::Reply(200, found->second);
    };
}

std::string QuizToGoalFixture::Answer(const std::string& word, bool correct, int order, int key) const {
    // The word goes into the JSON unescaped, so it must hold no quote or backslash. It also names
    // the picture: "red" asks for red.png.
    return R"({"answer":")" + word + R"(","is_correct":)" + (correct ? "true" : "false") + R"(,"img_uri":")" +
           Media(word + ".png") + R"(","order":)" + std::to_string(order) + R"(,"match_key":)" + std::to_string(key) +
           "}";
}

std::string QuizToGoalFixture::Question(int answerType, const std::string& answers, const std::string& extra) {
    // The extra fields follow the closing bracket directly, so a non-empty value must start with
    // its own comma.
    return R"({"question":"Which one?","answer_type":)" + std::to_string(answerType) + R"(,"answers":[)" + answers +
           "]" + extra + "}";
}

std::string QuizToGoalFixture::OneRight() const {
    return Question(0, Answer("red", true) + "," + Answer("blue", false) + "," + Answer("green", false));
}

void QuizToGoalFixture::Race(const std::string& questions, const std::string& extra) {
    // The extra fields come after the default theme; the theme tests repeat theme_name there and
    // count on the later value winning.
    sets["g1"] = R"([{"questions":[)" + questions + R"(],"theme_name":"race_track")" + extra + "}]";
    OneGame(R"("g1")", true);
}

QTGGameManager& QuizToGoalFixture::Manager() { return *engine::Object::FindObjectOfType<QTGGameManager>(); }

void QuizToGoalFixture::StartRace() {
    StartGame<QTGGameManager>();
    // A failed ASSERT returns only from the function it stands in, so the caller has to stop by
    // itself here.
    if (HasFatalFailure()) return;
    ASSERT_TRUE(Await([] { return Manager().selectCharacterPopUp->activeInHierarchy(); }));
    Tap(*Manager().playBtn->gameObject());
}

void QuizToGoalFixture::StartAndAwaitQuestion() {
    StartRace();
    if (HasFatalFailure()) return;
    AwaitQuestion(0);
}

void QuizToGoalFixture::AwaitQuestion(int index) {
    ASSERT_TRUE(Await(
        [index] {
            // The index alone is not enough: the blocking card must be gone and the first card
            // grown to full size before a tap counts.
            const QTGGameManager& manager = Manager();
            return manager.curQuestionIndex == index && !manager.startQuestion &&
                   !manager.questionPopup->blockAllCard->activeSelf() &&
                   Card(0).transform()->localScale() == engine::Vector3::one();
        },
        20000))
        << "question " << index;
}

// An index beyond the row throws instead of reading past it.
AnswerCard& QuizToGoalFixture::Card(std::size_t index) { return *Manager().answerHandle->answerCards.at(index); }

void QuizToGoalFixture::TapCard(std::size_t index) { Tap(*Card(index).btn->gameObject()); }

std::size_t QuizToGoalFixture::RouteRequests() const {
    std::size_t count = 0;
    for (const auto& request : server.Requests()) count += request.path == "/api/wordwalk";
    return count;
}

} // namespace qtg_testing
