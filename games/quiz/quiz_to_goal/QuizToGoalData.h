#pragma once
#include "games/quiz/word_walk/QuestionsData.h"

#include "engine/json/JsonMapping.h"
#include "engine/text/EnumNames.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The quiz-to-goal race's question sets, of the word-walk family ("WWA"): the
// route answers a list of sets and the race plays the first.
namespace QuizToGoal {

// One question of a race; its answers are the word walk's answer cards.
struct QuestionsGameData {
    using Answers = QuestionsData::Answers;

    std::string _id;
    std::string question;
    QuestionType question_type = QuestionType::text_only;
    std::vector<Answers> answers;
    AnswerType answer_type = AnswerType::one;
    std::string img_uri;
    std::int32_t score = 0;
    std::string character;
    std::string introduction_voice_uri;
    std::string bgm_uri;
    std::optional<std::string> tts_message; // none when the key is missing: the question is not spoken
    std::string voice_name;
};

// One question set.
struct Data {
    std::vector<QuestionsGameData> questions;
    std::string music_intro_uri;
    std::string tts_message;
    std::string voice_name;
    std::string theme_name;
};

// The outcome of one tap on an answer card.
enum class QuestionStatus { True = 0, False = 1, Wait = 2 };
ENGINE_ENUM_NAMES(QuestionStatus, {QuestionStatus::True, "True"}, {QuestionStatus::False, "False"},
                  {QuestionStatus::Wait, "Wait"})

ENGINE_JSON(QuestionsGameData, _id, question, question_type, answers, answer_type, img_uri, score, character,
            introduction_voice_uri, bgm_uri, tts_message, voice_name)
ENGINE_JSON(Data, questions, music_intro_uri, tts_message, voice_name, theme_name)

} // namespace QuizToGoal
