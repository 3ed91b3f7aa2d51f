/*
 * Models a quiz item as plain data: a kind, a prompt and an answer whose shape depends on the
 * kind.
 */
#pragma once
#include "engine/json/JsonMapping.h"
#include "engine/json/JsonValue.h"

#include <cstdint>
#include <string>
#include <vector>

// A quiz-item record set kept for stored data; nothing reads or writes it yet.
namespace Pindo {

struct QuizGame {
    // The numbers are written out so that inserting a kind does not shift the others.
    enum class Type { SelectImage = 0, ArrangeWord = 1, SpeakWord = 2, AiCorrection = 3, MatchWord = 4 };

    struct Question {
        std::string message;
        std::string sound_uri;
        std::string image_uri;
    };
    struct Choice {
        std::string image_uri;
        std::string word;
    };
    struct SelectImageData {
        std::vector<Choice> choices;
        std::int32_t index = 0;
    };
    struct ArrageWordData {
        std::vector<std::string> words;
        std::vector<std::int32_t> indexs;
    };
    struct SpeakWordData {
        std::string word;
        std::int32_t score = 0;
    };
    struct AiCorrectionData {
        std::vector<std::string> answers;
    };
    struct PairWord {
        Choice left;
        Choice right;
    };
    struct MatchWordData {
        std::vector<PairWord> pairs;
    };

    Type type = Type::SelectImage;
    Question question;
    // Kept as raw JSON because its record varies; SpeakWord, for example, goes with SpeakWordData.
    // Nothing here ties the two together, so type must be read first.
    engine::JsonValue answer; // one of the answer records, by type
};
// Inner records are mapped before those that hold them, such as Choice before PairWord and
// PairWord before MatchWordData; keep that order when adding one.
ENGINE_JSON(QuizGame::Question, message, sound_uri, image_uri)
ENGINE_JSON(QuizGame::Choice, image_uri, word)
ENGINE_JSON(QuizGame::SelectImageData, choices, index)
ENGINE_JSON(QuizGame::ArrageWordData, words, indexs)
ENGINE_JSON(QuizGame::SpeakWordData, word, score)
ENGINE_JSON(QuizGame::AiCorrectionData, answers)
ENGINE_JSON(QuizGame::PairWord, left, right)
ENGINE_JSON(QuizGame::MatchWordData, pairs)
ENGINE_JSON(QuizGame, type, question, answer)

} // namespace Pindo
