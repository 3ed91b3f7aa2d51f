/*
 * Collects the correct cards of a question across calls and decides after each one whether the
 * answer has failed, is complete or needs more cards. CheckAnswer keeps its progress in
 * stackAnswers, which IsError reads to test the sequence. The scoring and solvability checks are
 * static and use only their arguments.
 */
#include "games/quiz/word_walk/AnswerJudge.h"

#include "engine/core/Debug.h"

#include <algorithm>
#include <cmath>

namespace WordWalk {

QuestionStatus AnswerJudge::CheckAnswer(const QuestionsData& question, std::int32_t index) {
    if (index < 0 || index >= static_cast<std::int32_t>(question.answers.size())) {
        engine::Debug::LogWarning("array out of range");
        return QuestionStatus::False;
    }
    const QuestionsData::Answers& card = question.answers[static_cast<std::size_t>(index)];
    if (!card.is_correct) {
        stackAnswers.clear();
        return QuestionStatus::False;
    }
    stackAnswers.push_back(card);
    // Tested before the count, since a last card that breaks the sequence would otherwise complete
    // the set and return True.
    if (IsError(question.answer_type)) {
        stackAnswers.clear();
        return QuestionStatus::False;
    }
    if (static_cast<std::int32_t>(stackAnswers.size()) == CountAnswerCorrect(question)) {
        stackAnswers.clear();
        return QuestionStatus::True;
    }
    return QuestionStatus::Wait;
}

bool AnswerJudge::IsError(AnswerType answerType) const {
    const auto count = static_cast<std::int32_t>(stackAnswers.size());
    if (count == 0) return false;
    switch (answerType) {
    // Orders count from 1: a first card with order 2 fails, as the count is 1.
    case AnswerType::order: return count != stackAnswers.back().order;
    case AnswerType::match:
        // An odd count leaves a pair half open and passes. With keys A, A, B, C the fourth card
        // fails, as B differs from C.
        return count % 2 == 0 && stackAnswers[stackAnswers.size() - 2].match_key != stackAnswers.back().match_key;
    default: return false;
    }
}

std::int32_t AnswerJudge::CountAnswerCorrect(const QuestionsData& question) {
    return static_cast<std::int32_t>(std::count_if(question.answers.begin(), question.answers.end(),
                                                   [](const QuestionsData::Answers& card) { return card.is_correct; }));
}

std::int32_t AnswerJudge::Points(std::int32_t score, std::int32_t n, std::int32_t repeat) {
    if (n <= 0) return 0;
    const float share = static_cast<float>(score) / static_cast<float>(n);
    // Score 10 with 4 cards and 1 repeat gives 2.5 * 3 = 7.5, so 7 points. With 9 repeats the
    // factor stays at 1, giving 2.
    return static_cast<std::int32_t>(std::trunc(share * static_cast<float>(std::max(1, n - repeat))));
}

std::optional<std::string> AnswerJudge::Unsolvable(const QuestionsData& question) {
    if (question.answers.empty()) return "no answer card";
    const std::int32_t correct = CountAnswerCorrect(question);
    const bool allCorrect = correct == static_cast<std::int32_t>(question.answers.size());
    // Order mode submits every card, so each must be correct; the other modes need one correct card.
    if (question.answer_type == AnswerType::order) {
        if (!allCorrect) return "a card not marked correct";
    } else if (correct == 0) {
        return "no card marked correct";
    }
    return std::nullopt;
}

} // namespace WordWalk
