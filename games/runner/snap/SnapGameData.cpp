/*
 * Collects the addresses of a set's files, each round listing its own pictures and the set joining
 * those lists.
 */
#include "games/runner/snap/SnapGameData.h"

namespace SnapGame {

std::vector<std::string> SnapGameData::GetURI() const {
    std::vector<std::string> uris = incorrect_img_url;
    uris.push_back(correct_img_url);
    std::erase_if(uris, [](const std::string& uri) { return uri.empty(); });
    return uris;
}

std::vector<std::string> MapSnapGameData::GetURI() const {
    std::vector<std::string> uris;
    for (const SnapGameData& round : snap) {
        const std::vector<std::string> pictures = round.GetURI();
        uris.insert(uris.end(), pictures.begin(), pictures.end());
    }
    // Nothing removes repeats: a picture used in two rounds is listed twice.
    if (!bgm_uri.empty()) uris.push_back(bgm_uri);
    return uris;
}

} // namespace SnapGame
