/*
 * Gathers the links of a round or a set without empty entries, and tests whether a place code is
 * in range.
 */
#include "games/maze/labyrinth/LabyrinthData.h"

#include <algorithm>

namespace {

std::vector<std::string> WithoutEmpty(std::vector<std::string> links) {
    std::erase_if(links, [](const std::string& link) { return link.empty(); });
    return links;
}

} // namespace

std::vector<std::string> LRGameRound::GetURI() const { return WithoutEmpty(items_info.GetURI()); }

std::vector<std::string> LabyrinthGameData::GetURI() const { return WithoutEmpty({bgm_uri}); }

bool IsPlace(LRPointPosition place) {
    // Compared as a number, 5 (BotRight) passes while 6 and -1 fail.
    const auto code = static_cast<int>(place);
    return code >= static_cast<int>(LRPointPosition::TopLeft) && code <= static_cast<int>(LRPointPosition::BotRight);
}
