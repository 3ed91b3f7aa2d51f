#pragma once
#include "engine/json/JsonMapping.h"

#include <optional>
#include <string>
#include <vector>

namespace SnapGame {

// One round of the snap game: the picture to rebuild and the other pictures
// whose thirds fill the reels, with the sentence shown and spoken once the
// round is finished (absent: none; an empty one is still shown and spoken).
struct SnapGameData {
    std::string title;
    std::string correct_img_url;
    std::vector<std::string> incorrect_img_url;
    std::string voice_name;
    std::optional<std::string> tts_message;

    // The other pictures, then the round's picture, empties left out.
    std::vector<std::string> GetURI() const;
};
ENGINE_JSON(SnapGameData, title, correct_img_url, incorrect_img_url, voice_name, tts_message)

// The content set of a game of type "SNAP": its rounds in play order, the
// music and its volume (a number in a text) and the introduction.
struct MapSnapGameData {
    std::string _id;
    std::vector<SnapGameData> snap;
    std::string bgm_uri;
    std::string bgm_volume;
    std::string tts_message;
    std::string voice_name;
    std::string music_intro_uri;

    // Every round's pictures in round order, then the music, empties left out
    // (the introduction sound is not listed).
    std::vector<std::string> GetURI() const;
};
ENGINE_JSON(MapSnapGameData, _id, snap, bgm_uri, bgm_volume, tts_message, voice_name, music_intro_uri)

} // namespace SnapGame
