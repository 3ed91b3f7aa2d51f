#pragma once
#include "games/quiz/word_walk/GameSetting.h"
#include "games/quiz/word_walk/PlayerInfo.h"

#include <string>
#include <variant>

namespace WordWalk {

// The kinds of race message, by their code.
enum class ReceiveType { setting = 0, info = 1 };

// A message is the code, "[%]", then the record's JSON text.
inline constexpr const char* kMessageSeparator = "[%]";

std::string ComposeMessage(ReceiveType type, const std::string& json);

// What a message carries: a setting (code 0), a player's progress (code 1), or
// nothing (another code, no separator, or a record that does not read).
using ReceivedMessage = std::variant<std::monostate, GameSetting, PlayerInfo>;
ReceivedMessage ReadMessage(const std::string& text);

} // namespace WordWalk
