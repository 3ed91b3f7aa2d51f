#pragma once
#include "activities/frame/RawWord.h"
#include "activities/frame/RectEvent.h"

#include "backend/storage/LearnedData.h"

#include "engine/json/JsonMapping.h"

#include <string>
#include <vector>

// A content set of the tap game: a picture with one word per rectangle and a
// question, recorded or said by speech.
struct TapGameData : LearnedData {
    std::string _id;
    std::string question; // said by speech when there is no recording
    std::vector<RawWord> objects;
    std::vector<RectEvent> rectEvent;
    bool is_show = false; // fingers over the waiting answers
    bool is_hide = false; // a tapped answer leaves the picture
    std::string img_uri;  // blank: no picture
    std::string sound_uri;
    std::string bgm_uri; // empty: one of the activity's own music clips

    std::vector<std::string> GetURI() const { return SetLinks({img_uri, sound_uri, bgm_uri}, objects); }
};
ENGINE_JSON_DERIVED(TapGameData, LearnedData, _id, question, objects, rectEvent, is_show, is_hide, img_uri, sound_uri,
                    bgm_uri)
