#pragma once
#include "tests/activities/frame/FrameFixture.h"

#include "games/quiz/quiz_to_goal/AnswerCard.h"
#include "games/quiz/quiz_to_goal/QTGGameManager.h"

#include <cstddef>
#include <map>
#include <string>

namespace qtg_testing {

// The quiz-to-goal race played from a lesson of the learning path against the
// loopback server: the lesson's game g1 is answered on the word-walk route
// from `sets` by id (404 for an id it lacks).
class QuizToGoalFixture : public cards_testing::FrameFixture {
protected:
    QuizToGoalFixture();

    // An answer card's answer.
    std::string Answer(const std::string& word, bool correct, int order = 0, int key = 0) const;
    // A question of the answer type over the answers (a JSON list without brackets), not spoken.
    static std::string Question(int answerType, const std::string& answers, const std::string& extra = "");
    // A question of the one-answer mode: three cards, the first right.
    std::string OneRight() const;
    // The lesson's race over the questions (a JSON list without brackets), with further set fields.
    void Race(const std::string& questions, const std::string& extra = "");

    static QTGGameManager& Manager();
    // Opens the lesson, waits for the choice screen and taps its play button.
    void StartRace();
    // Starts the race and waits for the first question's cards to take taps.
    void StartAndAwaitQuestion();
    // Waits until question `index` is up and its cards take taps.
    void AwaitQuestion(int index);
    // The card of the row at `index`.
    static AnswerCard& Card(std::size_t index);
    void TapCard(std::size_t index);
    // The requests of the word-walk route so far.
    std::size_t RouteRequests() const;

    std::map<std::string, std::string> sets;
};

} // namespace qtg_testing
