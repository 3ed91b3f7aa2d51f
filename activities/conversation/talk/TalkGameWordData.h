#pragma once
#include "seams/dictionary/DicPhonicsData.h"

#include <string>
#include <vector>

// The words of a repeat-after-me game as its template carries them, with the
// background picture of the stage.
struct TalkGameWordData {
    std::vector<DicPhonicsData> word_data;
    std::string background_uri;
    std::string background_music_uri; // not read
};
