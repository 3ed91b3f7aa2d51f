#pragma once
#include "backend/storage/LearnedData.h"

#include "engine/json/JsonMapping.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

// How a card's sprite sheet is cut and played: frames across and down (values
// under 2 count as 1), milliseconds a frame, passes before it stops (-1: no end).
struct MCSpriteSheetData {
    std::int32_t column = 0;
    std::int32_t row = 0;
    std::int32_t frame_ms = 0;
    std::int32_t loop_count = 0;
};
ENGINE_JSON(MCSpriteSheetData, column, row, frame_ms, loop_count)

namespace MatchLinks {

// The links without their empty entries.
inline std::vector<std::string> WithoutEmpty(std::vector<std::string> links) {
    links.erase(std::remove(links.begin(), links.end(), std::string()), links.end());
    return links;
}

// The links of every item, in order, followed by `more`.
template <typename Item>
std::vector<std::string> Of(const std::vector<Item>& items, std::vector<std::string> more = {}) {
    std::vector<std::string> links;
    for (const Item& item : items) {
        const std::vector<std::string> own = item.GetURI();
        links.insert(links.end(), own.begin(), own.end());
    }
    links.insert(links.end(), more.begin(), more.end());
    return WithoutEmpty(std::move(links));
}

} // namespace MatchLinks

namespace Match {

// One card of a memory-pair set, or one tile of a connect-node set.
struct CardData {
    std::string text;
    std::string tts_message;
    std::string voice_name;
    std::string img_uri;
    std::string sound_uri; // fetched for type "image_sound" only
    std::string type;      // "image", "sound" or "image_sound"
    std::int32_t match_key = 0;
    std::string back_img_uri;         // memory pairs: frame of the face
    std::string front_img_uri;        // tiles: the jigsaw piece; empty: the column's own
    std::string front_shadow_img_uri; // tiles: the piece's shadow; empty: the column's own
    bool is_sprite_sheet = false;
    MCSpriteSheetData sprite_sheet_data;

    std::vector<std::string> GetURI() const { return {img_uri, sound_uri}; }
};
ENGINE_JSON(CardData, text, tts_message, voice_name, img_uri, sound_uri, type, match_key, back_img_uri, front_img_uri,
            front_shadow_img_uri, is_sprite_sheet, sprite_sheet_data)

} // namespace Match

// One memory-pair set ("MC"); the game's answer is a list of them.
struct MatchDeck : LearnedData {
    std::string _id;
    std::string name;
    bool is_close_deck = false;
    std::vector<Match::CardData> cards;
    std::int32_t cardStartOptionType = 0;
    std::string bgm_uri;
    std::string tts_message;
    std::string voice_name;
    std::string introduction_voice_uri;
    std::string background_uri;
    std::string front_img_uri; // back face of every card
    std::string back_img_uri;

    std::vector<std::string> GetURI() const {
        return MatchLinks::Of(cards, {bgm_uri, introduction_voice_uri, background_uri});
    }
};
ENGINE_JSON_DERIVED(MatchDeck, LearnedData, _id, name, is_close_deck, cards, cardStartOptionType, bgm_uri, tts_message,
                    voice_name, introduction_voice_uri, background_uri, front_img_uri, back_img_uri)

// One connect-node set ("CN"): two columns of tiles.
struct CNNodes : LearnedData {
    std::string _id;
    std::int32_t match_count = 0; // below 1: the smaller column's count
    std::vector<Match::CardData> left_nodes;
    std::vector<Match::CardData> right_nodes;
    std::string bgm_uri;
    std::string tts_message;
    std::string voice_name;
    std::string introduction_voice_uri;

    std::vector<std::string> GetURI() const {
        std::vector<std::string> links = MatchLinks::Of(left_nodes);
        const std::vector<std::string> right = MatchLinks::Of(right_nodes, {bgm_uri, introduction_voice_uri});
        links.insert(links.end(), right.begin(), right.end());
        return links;
    }
};
ENGINE_JSON_DERIVED(CNNodes, LearnedData, _id, match_count, left_nodes, right_nodes, bgm_uri, tts_message, voice_name,
                    introduction_voice_uri)

// The connect-node game's answer: one object holding its sets.
struct CNNodeDeck {
    std::string _id;
    std::string name;
    std::vector<CNNodes> nodes;

    std::vector<std::string> GetURI() const { return MatchLinks::Of(nodes); }
};
ENGINE_JSON(CNNodeDeck, _id, name, nodes)
