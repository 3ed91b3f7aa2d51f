/*
 * Joins a numeric code and a record's JSON into one text, and splits such a text back, reading the
 * JSON as the record type its code names.
 */
#include "games/quiz/word_walk/WordWalkMessage.h"

#include "engine/json/JsonUtility.h"
#include "engine/text/EnumNames.h"

namespace WordWalk {
namespace {

template <typename T>
ReceivedMessage Read(const std::string& json) {
    auto record = engine::JsonUtility::FromJson<T>(json);
    if (!record) return std::monostate{};
    return std::move(*record);
}

} // namespace

std::string ComposeMessage(ReceiveType type, const std::string& json) {
    return std::to_string(static_cast<int>(type)) + kMessageSeparator + json;
}

ReceivedMessage ReadMessage(const std::string& text) {
    // The first separator splits, so a later one stays inside the JSON: "1[%]{}" gives the code
    // "1" and the JSON "{}".
    const std::size_t at = text.find(kMessageSeparator);
    if (at == std::string::npos) return std::monostate{};
    const std::string code = text.substr(0, at);
    const std::string json = text.substr(at + std::char_traits<char>::length(kMessageSeparator));
    if (code == "0") return Read<GameSetting>(json);
    if (code == "1") return Read<PlayerInfo>(json);
    return std::monostate{};
}

} // namespace WordWalk
