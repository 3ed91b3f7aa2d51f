#pragma once
#include "games/quiz/word_walk/PlayerInfo.h"
#include "games/quiz/word_walk/QuestionsData.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace WordWalk {

// Judges the cards of one question as they come, one at a time, and scores a solved question.
class AnswerJudge {
public:
    // The correct cards collected for the current question.
    std::vector<QuestionsData::Answers> stackAnswers;

    // Card `index` of `question`: False for a card out of range or not marked correct (the
    // collected cards are dropped), True once every correct card came in a valid sequence,
    // Wait while more are due.
    QuestionStatus CheckAnswer(const QuestionsData& question, std::int32_t index);
    // Whether the collected cards break the answer type's rule: in order mode the count must
    // equal the last card's order, in match mode every second card must share the first's key.
    bool IsError(AnswerType answerType) const;

    static std::int32_t CountAnswerCorrect(const QuestionsData& question);
    // The points of a question of `score` with `n` cards solved after `repeat` wrong attempts,
    // in single precision: score / n * max(1, n - repeat), truncated.
    static std::int32_t Points(std::int32_t score, std::int32_t n, std::int32_t repeat);
    // Why the question cannot be solved (no card, a question with no correct card, an order
    // question with a card not marked correct), none when it can.
    static std::optional<std::string> Unsolvable(const QuestionsData& question);
};

} // namespace WordWalk
