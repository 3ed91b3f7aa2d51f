#pragma once
#include "activities/records/TapSpriteSheet.h"
#include "dictionary/records/DicPhoniceWordData.h"

#include "engine/json/JsonMapping.h"

#include <string>
#include <vector>

// One word of the dictionary's content: its picture (optionally a sprite
// sheet), its recorded sound and sound effects, its phonics and how long the
// child has to say it. A quiz entry is a word the child names from its picture.
struct DicPhonicsData {
    std::string _id;
    std::string word;
    std::string voice_name;
    std::string img_uri;
    bool is_Sprite_Sheet = false;
    TapSpriteSheet sprite_sheet_data;
    std::string soundUri;
    std::string sound_sfx_uri;
    std::string start_word_sfx_uri;
    std::vector<DicPhoniceWordData> phonicSound;
    std::string word_ch;
    std::string mic_duration; // seconds, as text
    bool quizMode = false;

    // This entry becomes the quiz entry of `source`: its id is "quiz_" and the
    // source's id, everything else the source's, and quizMode is set.
    void SetUpQuiz(const DicPhonicsData& source) {
        *this = source;
        _id = "quiz_" + source._id;
        quizMode = true;
    }

    // Every media link of the entry, empty ones dropped: its three sounds, its
    // picture, and each phonic's sound, suggestion video and suggestion sound.
    std::vector<std::string> GetURIAll() const {
        std::vector<std::string> links;
        auto add = [&links](const std::string& link) {
            if (!link.empty()) links.push_back(link);
        };
        add(soundUri);
        add(sound_sfx_uri);
        add(start_word_sfx_uri);
        add(img_uri);
        for (const DicPhoniceWordData& phonic : phonicSound) {
            add(phonic.sound_uri);
            add(phonic.suggestion_video_uri);
            add(phonic.suggestion_sound_uri);
        }
        return links;
    }
};
ENGINE_JSON(DicPhonicsData, _id, word, voice_name, img_uri, is_Sprite_Sheet, sprite_sheet_data, soundUri, sound_sfx_uri,
            start_word_sfx_uri, phonicSound, word_ch, mic_duration, quizMode)
