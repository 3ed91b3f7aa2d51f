#pragma once
#include "engine/json/JsonMapping.h"
#include "engine/json/JsonValue.h"

#include <optional>
#include <string>
#include <vector>

namespace PlayRoom {

// One entry of the chat history: a line of the child (no sender), a line of a character (its
// type's name as sender) or a date line (no text). Absent values are stored as null.
struct MessageData {
    std::optional<std::string> id;
    std::optional<std::string> text;
    std::optional<std::string> compareText;
    std::optional<std::string> sender;
    std::optional<std::string> voiceID;
    std::optional<std::string> createDate;
    // The grammar route's [operation, text] pairs.
    std::optional<std::vector<std::vector<engine::JsonValue>>> diff;

    bool IsDateLine() const { return !text; }
};
ENGINE_JSON(MessageData, id, text, compareText, sender, voiceID, createDate, diff)

// The entry as stored, its seven keys in order with null for an absent value.
engine::JsonValue ToStoredJson(const MessageData& data);

} // namespace PlayRoom
