/*
 * Lists the addresses a set refers to and reads its numbers, with a fallback or an empty result
 * for values that do not fit.
 */
#include "games/runner/runner/RunnerData.h"

#include <algorithm>
#include <charconv>

namespace RunningGame {
namespace {

constexpr std::int32_t kFallbackCorrectCount = 5;

} // namespace

// Repeated addresses stay in, and music_intro_uri is not listed.
std::vector<std::string> RunningGameData::GetURI() const {
    std::vector<std::string> uris;
    for (const ItemInfo& item : items_info)
        for (std::string& uri : item.GetURI()) uris.push_back(std::move(uri));
    uris.push_back(sound_correct_uri);
    uris.push_back(bgm_uri);
    std::erase_if(uris, [](const std::string& uri) { return uri.empty(); });
    return uris;
}

std::int32_t RunningGameData::GetCorrectCount() const {
    return correct_count < 1 ? kFallbackCorrectCount : correct_count;
}

std::optional<float> ReadNumber(const std::string& text) {
    float value = 0.0f;
    const char* first = text.data();
    const char* last = first + text.size();
    // from_chars takes no leading plus, so it is stepped over here.
    if (first != last && *first == '+') ++first;
    const auto [end, error] = std::from_chars(first, last, value);
    // The whole text must be used up: "0.6" gives 0.6, while "60%" stops at the percent sign and
    // gives none, as does an empty text.
    if (error != std::errc() || end != last || first == last) return std::nullopt;
    return value;
}

} // namespace RunningGame
