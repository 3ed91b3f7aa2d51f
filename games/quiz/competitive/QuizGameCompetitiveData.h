#pragma once
#include "games/quiz/multiple_choice/QuizData.h"

namespace QuizGameCompetitive2 {

// The content records of the competitive quiz: those of the quiz set ("QUIZ"), of which the race
// reads the spoken questions (their text, picture and expected answer).
struct QuizGameCompetitiveData {
    using QuestionFrom = Quiz::QuestionFrom;
    using Question = Quiz::Question;
    using AnswerTypes = Quiz::AnswerTypes;
    using QuestionType = Quiz::QuestionType;
};

} // namespace QuizGameCompetitive2
