#pragma once
#include "activities/frame/RawWord.h"
#include "activities/frame/RectEvent.h"

#include "backend/storage/LearnedData.h"

#include "engine/json/JsonMapping.h"

#include <string>
#include <vector>

// A content set of the frame's test game: a picture with answer words over
// its rectangles and a question, recorded or said in a voice.
struct FrameTestData : LearnedData {
    std::string _id;
    std::string question;
    std::string voice_name;
    std::string img_uri;   // blank: no picture
    std::string sound_uri; // the recorded question
    std::string bgm_uri;   // empty: no music
    bool is_show = false;  // fingers over the waiting answers
    bool is_hide = false;  // a tapped answer leaves the picture
    std::vector<RawWord> objects;
    std::vector<RectEvent> rectEvent;

    std::vector<std::string> GetURI() const { return SetLinks({img_uri, sound_uri, bgm_uri}, objects); }
};
ENGINE_JSON_DERIVED(FrameTestData, LearnedData, _id, question, voice_name, img_uri, sound_uri, bgm_uri, is_show,
                    is_hide, objects, rectEvent)
