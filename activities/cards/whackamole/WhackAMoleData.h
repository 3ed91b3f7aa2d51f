#pragma once
#include "activities/frame/TapToSayType.h"

#include "backend/storage/LearnedData.h"

#include "engine/json/JsonMapping.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

namespace WhackAMole {

// One level of a set: its music, its background and its goal (-1: the game's default).
struct WhackAMoleLevelData {
    std::string bgm_uri;
    std::string background_uri;
    std::int32_t gem_collect = -1;

    std::vector<std::string> GetURI() const { return {bgm_uri, background_uri}; }
};

// The look of hole variant c of every slot.
struct HoleData {
    std::string image_uri;
    std::string mouth_uri;

    std::vector<std::string> GetURI() const { return {image_uri, mouth_uri}; }
};

// Mole k of a set, shown by the mole child k of a hole.
struct MoleData {
    bool is_gem = false;
    std::string image_uri; // empty: the built-in look of the child
    bool is_sprite_sheet = false;
    TapSpriteSheet sprite_sheet_data;
    std::string appear_voice_name;
    std::string appear_tts_message;
    std::string appear_sound_uri;
    std::string voice_name;
    std::string tts_message;
    std::string tap_sound_uri;

    std::vector<std::string> GetURI() const { return {image_uri, appear_sound_uri, tap_sound_uri}; }
};

// A whack-a-mole content set.
struct WhackAMoleData : LearnedData {
    std::string _id;
    std::string voice_name;
    std::string tts_message;
    std::string introduction_voice_uri;
    std::string timer_limit; // seconds, as a decimal number
    std::vector<WhackAMoleLevelData> level;
    std::vector<HoleData> hole;
    std::vector<MoleData> mole;

    // Every media link of the set, empty ones left out.
    std::vector<std::string> GetURI() const {
        std::vector<std::string> links{introduction_voice_uri};
        const auto add = [&links](const std::vector<std::string>& own) {
            links.insert(links.end(), own.begin(), own.end());
        };
        for (const WhackAMoleLevelData& entry : level) add(entry.GetURI());
        for (const HoleData& entry : hole) add(entry.GetURI());
        for (const MoleData& entry : mole) add(entry.GetURI());
        links.erase(std::remove(links.begin(), links.end(), std::string()), links.end());
        return links;
    }
};

ENGINE_JSON(WhackAMoleLevelData, bgm_uri, background_uri, gem_collect)
ENGINE_JSON(HoleData, image_uri, mouth_uri)
ENGINE_JSON(MoleData, is_gem, image_uri, is_sprite_sheet, sprite_sheet_data, appear_voice_name, appear_tts_message,
            appear_sound_uri, voice_name, tts_message, tap_sound_uri)
ENGINE_JSON_DERIVED(WhackAMoleData, LearnedData, _id, voice_name, tts_message, introduction_voice_uri, timer_limit,
                    level, hole, mole)

} // namespace WhackAMole
