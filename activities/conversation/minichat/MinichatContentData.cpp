/*
 * Turns the text fields of a mini-chat script into numbers and gathers the media addresses it
 * names. Addresses are collected from the bottom up: a node takes in its items' lists, a script
 * its nodes' and the whole answer its scripts'. Blanks pass through the lower lists and are
 * dropped in the last step.
 */
#include "activities/conversation/minichat/MinichatContentData.h"

#include "engine/text/Strings.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace MinichatContentData {

namespace {

constexpr float kDefaultMicSeconds = 5.0f;
constexpr float kShortestMicSeconds = 1.0f;

void Append(std::vector<std::string>& to, const std::vector<std::string>& from) {
    to.insert(to.end(), from.begin(), from.end());
}

} // namespace

bool IsRemote(std::string_view uri) { return uri.find(kUriKeyword) != std::string_view::npos; }

std::optional<float> ReadSeconds(std::string_view written) {
    const std::string trimmed = engine::Trim(written);
    std::string_view text = trimmed;
    // from_chars accepts a minus sign but no plus, so "+2.5" is read as "2.5".
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    float seconds = 0.0f;
    // from_chars reads the C locale's form, a point before the fraction, on every machine.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), seconds);
    // The end check refuses trailing text such as "5s", and isfinite refuses "inf" and "nan",
    // which from_chars reads.
    if (text.empty() || error != std::errc() || end != text.data() + text.size() || !std::isfinite(seconds))
        return std::nullopt;
    return seconds;
}

std::vector<std::string> Item::GetURI() const { return {image_uri, sound_uri}; }

std::vector<std::string> Node::GetURI() const {
    std::vector<std::string> list{background_uri, audio_uri};
    Append(list, image_uri);
    for (const Item& each : item) Append(list, each.GetURI());
    return list;
}

float Node::MicDuration() const {
    const float seconds = ReadSeconds(mic_duration).value_or(0.0f);
    if (seconds == 0.0f) return kDefaultMicSeconds;
    // Negative and very short times are raised: "0.4" and "-3" both give 1 s.
    return std::max(seconds, kShortestMicSeconds);
}

std::vector<std::string> GameSetting::GetURI() const {
    std::vector<std::string> list;
    for (const Node& node : node_list) Append(list, node.GetURI());
    list.push_back(background_uri);
    list.push_back(bgm_uri);
    return list;
}

std::vector<std::string> MiniChatData::GetURI() const {
    std::vector<std::string> list;
    for (const GameSetting& script : minichats) Append(list, script.GetURI());
    std::erase(list, std::string());
    return list;
}

} // namespace MinichatContentData
