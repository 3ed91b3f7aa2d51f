#pragma once
#include "engine/json/JsonMapping.h"
#include "engine/json/JsonValue.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace AiChat {

// Something a character does in reply instead of speaking the reply's text: an animation clip
// ("<name>.anim"), lines of which one is said first, and a sound played with the animation.
struct ActionData {
    std::string action;
    std::string file_name;
    std::string animation;
    std::optional<std::vector<std::string>> response;
    std::string uri;
    std::int32_t duration = 0;
};
ENGINE_JSON(ActionData, action, file_name, animation, response, uri, duration)

// One answer of the chat and grammar routes. `diff` holds [operation, text] pairs, the
// operation -1 (removed), 0 (kept) or 1 (added).
struct AiResponseData {
    std::string text;
    std::int32_t index = 0;
    std::string logprobs;
    std::string finish_reason;
    std::optional<ActionData> action_data;
    bool answer_related = false;
    std::vector<engine::JsonValue> diff;
};
ENGINE_JSON(AiResponseData, text, index, logprobs, finish_reason, action_data, answer_related, diff)

// The answer of the second grammar model.
struct AiResponseDData {
    std::string text;
    std::string correctedText;
    std::string explain;
    bool correct = false;
};
ENGINE_JSON(AiResponseDData, text, correctedText, explain, correct)

// A talking topic: a picture, the character's first sentence and the word the child repeats.
struct SuggestionData {
    std::string image;
    std::string label;
    std::string first_sentence;
    std::string expected_word;
    std::string repeats;
    std::string say_when_incorrect;
    std::string say_when_correct;
    std::string tell_ai_explained_about_topic;

    bool operator==(const SuggestionData&) const = default;
};
ENGINE_JSON(SuggestionData, image, label, first_sentence, expected_word, repeats, say_when_incorrect, say_when_correct,
            tell_ai_explained_about_topic)

// The product server's answer to the suggestion route.
struct SuggestionCollection {
    std::vector<SuggestionData> result;
};
ENGINE_JSON(SuggestionCollection, result)

// The school server's chat answer.
struct MessageData {
    std::string content;
};
ENGINE_JSON(MessageData, content)

struct ChoiceData {
    std::int32_t index = 0;
    MessageData message;
};
ENGINE_JSON(ChoiceData, index, message)

struct WexaChatAiData {
    std::vector<ChoiceData> choices;
};
ENGINE_JSON(WexaChatAiData, choices)

} // namespace AiChat
