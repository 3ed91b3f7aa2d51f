#pragma once
#include "activities/tracing/spelling/BgList.h"
#include "activities/tracing/spelling/BgmList.h"
#include "activities/tracing/playroomgames/TagWordList.h"

#include "engine/json/JsonMapping.h"

#include <string>
#include <vector>

// A playroom word game's data: the words from the server and, set in the
// scene, the backgrounds, music, introduction and its spoken message.
struct SPL2Data {
    std::vector<DicPhonicsData> word_data;
    std::vector<BgmList> bgmlist_uri;
    std::string music_intro_uri;
    std::string tts_message;
    std::string voicename;
    std::vector<BgList> bglist_uri;

    // Every word's picture, then the introduction, empty links dropped.
    std::vector<std::string> GetURI() const {
        std::vector<std::string> links = TagWordList::PictureLinks(word_data);
        if (!music_intro_uri.empty()) links.push_back(music_intro_uri);
        return links;
    }
};
ENGINE_JSON(SPL2Data, word_data, bgmlist_uri, music_intro_uri, tts_message, voicename, bglist_uri)
