#pragma once
#include "engine/json/JsonMapping.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// A picture's place in percent of its parent, the numbers written as text: its anchors run from
// (startX / 100, startY / 100) to (endX / 100, endY / 100).
struct DDv2ObjRect {
    std::string startX;
    std::string startY;
    std::string endX;
    std::string endY;
};
ENGINE_JSON(DDv2ObjRect, startX, startY, endX, endY)

struct DDv2ImageInfo {
    std::string image_uri;
    DDv2ObjRect object_rect;

    std::vector<std::string> GetURI() const { return {image_uri}; }
};
ENGINE_JSON(DDv2ImageInfo, image_uri, object_rect)

// One kind of goods of the shop: its word names its shelf, its pieces and its sound.
struct DDv2ItemInfo {
    std::string word;
    std::string image_box_uri;
    std::string image_obj_uri;
    std::string tts_message;
    std::string sound_uri;

    std::vector<std::string> GetURI() const { return {image_box_uri, image_obj_uri, sound_uri}; }
};
ENGINE_JSON(DDv2ItemInfo, word, image_box_uri, image_obj_uri, tts_message, sound_uri)

struct DDv2OrderInfo {
    std::string word;
    std::int32_t amount = 0;
    std::string noun;
};
ENGINE_JSON(DDv2OrderInfo, word, amount, noun)

struct DDv2Round {
    std::vector<DDv2OrderInfo> orders_info;
};
ENGINE_JSON(DDv2Round, orders_info)

// One shop set, the reply of the game-data request of type "DD2"; the orders of the first entry
// of `rounds` are played.
struct DDv2GameData {
    std::string music_intro_uri;
    std::string tts_message;
    std::string voice_name;
    std::string bgm_uri;
    std::string bgm_volume;
    std::string bg_uri;
    std::string anwing_uri;
    std::string wall_uri;
    std::string frame_uri;
    std::string table_uri;
    std::string basket_uri;
    DDv2ImageInfo order_image;
    std::vector<DDv2ItemInfo> items_info;
    std::vector<DDv2Round> rounds;
    std::vector<DDv2ImageInfo> decorates_image;
    std::string _id; // the set's id, as the frame keeps sets by it

    // The scenery's and the music's links without empty entries (the goods are not in it).
    std::vector<std::string> GetURI() const;
    // The orders played: those of the first entry of `rounds`.
    const std::vector<DDv2OrderInfo>& Orders() const;
    // The goods of that word, or none.
    const DDv2ItemInfo* Item(const std::string& word) const;
    // The music's volume; a text that is no number plays at 1.
    float MusicVolume() const;

    // What in the set cannot be played, none when it plays: an order below one piece or of no
    // goods of the shop, goods named twice, or an anchor that is no number.
    std::optional<std::string> Unplayable() const;
};
ENGINE_JSON(DDv2GameData, music_intro_uri, tts_message, voice_name, bgm_uri, bgm_volume, bg_uri, anwing_uri, wall_uri,
            frame_uri, table_uri, basket_uri, order_image, items_info, rounds, decorates_image, _id)

// The anchors of a place, (min x, min y, max x, max y) as fractions of the parent.
struct DDv2Anchors {
    float minX = 0.0f;
    float minY = 0.0f;
    float maxX = 0.0f;
    float maxY = 0.0f;
};
// None when a number of the place is no number.
std::optional<DDv2Anchors> AnchorsOf(const DDv2ObjRect& rect);
