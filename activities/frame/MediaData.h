#pragma once
#include "activities/frame/TapToSayType.h"

#include "engine/json/JsonMapping.h"

#include <string>
#include <vector>

// One picture-and-sound item of an answer's sequence. `delay` is decimal
// seconds between the end of this item's sound and the next item; empty or
// negative waits for a tap, "0" is one second.
struct MediaData {
    std::string image_uri; // empty: the picture does not change
    std::string audio_uri;
    std::string delay;
    bool is_sprite_sheet = false;
    TapSpriteSheet sprite_sheet_data;

    std::vector<std::string> GetURI() const { return {image_uri, audio_uri}; }
};
ENGINE_JSON(MediaData, image_uri, audio_uri, delay, is_sprite_sheet, sprite_sheet_data)
