#pragma once
#include "backend/startup/CategoryInfo.h"

#include "engine/json/JsonMapping.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Quiz {

// How a question is answered (travels as its code).
enum class AnswerTypes { Text = 0, Image = 1, Stt = 2 };

// The layout of a round, chosen once the round's pictures are in.
enum class QuestionType { ImageText = 0, ImageImage = 1, TextImage = 2, Stt = 3 };

struct Question {
    std::string question_text;
    std::string question_url;
    bool is_question_url = false;
    AnswerTypes choice_type = AnswerTypes::Text;
    std::vector<std::string> choice; // texts for Text, picture addresses for Image
    std::int32_t answer_index = 0;
    std::string answer_stt; // the expected spoken answer of an Stt question

    // The question has a picture to show.
    bool HasPicture() const { return is_question_url && !question_url.empty(); }
    // The question's media links: its picture, when it has one.
    std::vector<std::string> GetURI() const;
};
ENGINE_JSON(Question, question_text, question_url, is_question_url, choice_type, choice, answer_index, answer_stt)

// One quiz set, the reply of the game-data request of type "QUIZ".
struct QuestionFrom {
    std::vector<Question> question_list;
    std::string _id;
    std::string tts_message;
    std::string voice_name;
    std::string music_intro_uri;
};
ENGINE_JSON(QuestionFrom, question_list, _id, tts_message, voice_name, music_intro_uri)

// A quiz category of the category request: its sets.
struct QuizGameCategory : CategoryInfo {
    std::vector<QuestionFrom> quiz_games;
};
ENGINE_JSON_DERIVED(QuizGameCategory, CategoryInfo, quiz_games)

} // namespace Quiz
