#pragma once
#include "activities/frame/MediaData.h"
#include "activities/frame/TapToSayType.h"

#include <string>
#include <vector>

// The word of one picture rectangle, as an activity builds it from its content.
struct GameWord {
    std::string Word; // said by text-to-speech when no recording is used; empty: nothing
    std::string voice_name;
    bool IsCorrect = false;
    std::string CorrectImage; // shown after the tap
    std::string ImageURI;
    std::string SoundURI;
    bool IsMultipleMedia = false;
    std::vector<MediaData> MultipleMediaList;
    std::string Type; // a TapToSayType name
    bool isSpriteSheet = false;
    TapSpriteSheet spriteSheetData;
    bool isCorrectSpriteSheet = false;
    TapSpriteSheet correctSpriteSheetData;
};
