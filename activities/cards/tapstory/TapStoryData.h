#pragma once
#include "backend/storage/LearnedData.h"

#include "engine/json/JsonMapping.h"

#include <cstdint>
#include <string>
#include <vector>

namespace TapStory {

// One state of a story item: its picture, its place on the page, its tap area and its sound.
struct TapStoryImageData {
    bool is_click = false;
    // The item's rectangle in percent of the page from its lower-left corner; used only when all four are set.
    std::string image_start_x;
    std::string image_start_y;
    std::string image_end_x;
    std::string image_end_y;
    // The tap area in percent of the item; the whole item when any is missing.
    std::string click_start_x;
    std::string click_start_y;
    std::string click_end_x;
    std::string click_end_y;
    std::string image_uri; // blank: the item is invisible in this state
    std::string sound_uri;
    std::string sound_text;
    std::string sound_end_delay;  // decimal seconds the page waits after a tap; empty: none
    std::int32_t next_index = -1; // -1: the following state; else that state's index
};

// One item of a group: its states in order.
struct TapStoryImage {
    std::string name;
    std::vector<TapStoryImageData> image_data;
};

// One group of items, which move on together.
struct TapStoryImageSet {
    std::vector<TapStoryImage> image_group;
};

// A content set of the tap story: a page picture, its music and introduction,
// and the groups of items; a group's place in image_set is its number.
struct TapStoryData : LearnedData {
    std::string _id;
    std::string bgm_uri;
    std::string background_uri;
    std::string introduction_voice_uri;
    std::string tts_message; // said by the trainer when there is no recorded introduction
    std::string voice_name;
    bool show_finger = false;
    std::vector<TapStoryImageSet> image_set;
};

// Mapped in the records' own namespace, where the reader looks for them.
ENGINE_JSON(TapStoryImageData, is_click, image_start_x, image_start_y, image_end_x, image_end_y, click_start_x,
            click_start_y, click_end_x, click_end_y, image_uri, sound_uri, sound_text, sound_end_delay, next_index)
ENGINE_JSON(TapStoryImage, name, image_data)
ENGINE_JSON(TapStoryImageSet, image_group)
ENGINE_JSON_DERIVED(TapStoryData, LearnedData, _id, bgm_uri, background_uri, introduction_voice_uri, tts_message,
                    voice_name, show_finger, image_set)

} // namespace TapStory
