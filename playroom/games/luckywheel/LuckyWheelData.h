#pragma once
#include "seams/dictionary/DicPhonicsData.h"

#include "engine/json/JsonMapping.h"

#include <string>
#include <vector>

// The lucky wheel's content (game type "LUCKY_WHEEL") and the presentation its scene sets: the
// words, the introduction (a message and its voice, or a clip), the music at a volume written as
// a decimal number, and the background.
struct LuckyWheelData {
    std::vector<DicPhonicsData> word_data;
    std::string tts_message;
    std::string voice_name;
    std::string music_intro_uri;
    std::string bgm_uri;
    std::string bgm_volume;
    std::string bg_uri;

    // Every word's picture address, then the background's; empty ones dropped. The sounds are
    // not checked.
    std::vector<std::string> GetURI() const {
        std::vector<std::string> links;
        for (const DicPhonicsData& word : word_data)
            for (const std::string& link : word.GetURI())
                if (!link.empty()) links.push_back(link);
        if (!bg_uri.empty()) links.push_back(bg_uri);
        return links;
    }
};
ENGINE_JSON(LuckyWheelData, word_data, tts_message, voice_name, music_intro_uri, bgm_uri, bgm_volume, bg_uri)
