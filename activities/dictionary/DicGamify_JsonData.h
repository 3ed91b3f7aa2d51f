#pragma once
#include "backend/storage/LearnedData.h"

#include "engine/json/JsonMapping.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class Sprite;
} // namespace engine

namespace DicGamify {

// One word card of a set: the word, its picture and its recorded sound.
struct DicGamify_Card {
    std::string text;
    std::string img_uri;
    std::string sound_uri;
};
ENGINE_JSON(DicGamify_Card, text, img_uri, sound_uri)

// A card made ready to show: its word, its downloaded picture and the link of its sound.
struct DicGamify_CardObj {
    std::string word;
    std::shared_ptr<engine::Sprite> imgSpr;
    std::string audioClip;
};

// A content set of the dictionary word-card game.
struct DicGamify_JsonData : LearnedData {
    std::string _id;
    std::vector<DicGamify_Card> cards;
    std::string bgm_uri;
    std::string introduction_voice_uri;
    std::string background_image_uri;

    // Every media link of the set, empty ones left out.
    std::vector<std::string> GetURI() const {
        std::vector<std::string> links;
        for (const DicGamify_Card& card : cards) links.insert(links.end(), {card.img_uri, card.sound_uri});
        links.insert(links.end(), {bgm_uri, introduction_voice_uri, background_image_uri});
        links.erase(std::remove(links.begin(), links.end(), std::string()), links.end());
        return links;
    }
};

ENGINE_JSON_DERIVED(DicGamify_JsonData, ::LearnedData, _id, cards, bgm_uri, introduction_voice_uri,
                    background_image_uri)

} // namespace DicGamify
