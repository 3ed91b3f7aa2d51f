#pragma once
#include "backend/storage/LearnedData.h"

#include "seams/learning/BaseId.h"

#include "engine/json/JsonMapping.h"
#include "engine/text/EnumNames.h"

#include <cstdint>
#include <string>
#include <vector>

// How a word-walk question is presented; its name says what shows: a name with
// "image" shows the picture, one with "text" the question text. Every question is spoken.
enum class QuestionType {
    text_only = 0,
    text_speech = 1,
    speech_only = 2,
    image_only = 3,
    image_speech = 4,
    image_text = 5,
    image_text_speech = 6
};
ENGINE_ENUM_NAMES(QuestionType, {QuestionType::text_only, "text_only"}, {QuestionType::text_speech, "text_speech"},
                  {QuestionType::speech_only, "speech_only"}, {QuestionType::image_only, "image_only"},
                  {QuestionType::image_speech, "image_speech"}, {QuestionType::image_text, "image_text"},
                  {QuestionType::image_text_speech, "image_text_speech"})

// How the answer cards are chosen and judged; the name is also the guide's trigger.
enum class AnswerType { one = 0, two = 1, three = 2, order = 3, match = 4 };
ENGINE_ENUM_NAMES(AnswerType, {AnswerType::one, "one"}, {AnswerType::two, "two"}, {AnswerType::three, "three"},
                  {AnswerType::order, "order"}, {AnswerType::match, "match"})

// One question of the word walk (the game-data answer of type "WWA" is a list of them).
struct QuestionsData : LearnedData {
    // One answer card, in card order.
    struct Answers : BaseId {
        std::string answer;
        bool is_correct = false;
        std::string img_uri;
        std::int32_t order = 0;     // 1-based position in an order question
        std::int32_t match_key = 0; // equal keys pair up in a match question
    };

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
    std::string tts_message;
    std::string voice_name;

    // Whether the question's picture and its text are shown.
    bool ShowsImage() const;
    bool ShowsText() const;
};
ENGINE_JSON_DERIVED(QuestionsData::Answers, BaseId, answer, is_correct, img_uri, order, match_key)
ENGINE_JSON_DERIVED(QuestionsData, LearnedData, _id, question, question_type, answers, answer_type, img_uri, score,
                    character, introduction_voice_uri, bgm_uri, tts_message, voice_name)

// The word walk's categories of the category request.
struct GameCategory {
    struct Data {
        std::string _id;
        std::string category_img;
        std::string category;
    };
    std::vector<Data> official_quiz;
    std::vector<Data> user_quiz;
};
ENGINE_JSON(GameCategory::Data, _id, category_img, category)
ENGINE_JSON(GameCategory, official_quiz, user_quiz)
