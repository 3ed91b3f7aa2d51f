#pragma once
#include "engine/json/JsonMapping.h"

#include <cstdint>
#include <string>
#include <vector>

// A word tag of the speech lab: the tag sent with the word request, how many
// words to ask for (-1: the configured count), its cover and caption.
struct SpeechLab_Tag {
    std::string _id;
    std::string tag_name;
    std::int32_t play_count = -1;
    std::string cover_image;
    std::string display_name;
    bool is_hide = false;

    bool operator==(const SpeechLab_Tag&) const = default;
};
ENGINE_JSON(SpeechLab_Tag, _id, tag_name, play_count, cover_image, display_name, is_hide)

// A category of the curriculum; its name travels with word uploads.
struct SpeechLab_Standard_Catagory {
    std::string _id;
    std::string name;
    std::string image_uri;
};
ENGINE_JSON(SpeechLab_Standard_Catagory, _id, name, image_uri)

// A level of a curriculum standard and its categories.
struct SpeechLab_Standard_Level {
    std::string _id;
    std::string name;
    std::string description;
    std::vector<SpeechLab_Standard_Catagory> children;
};
ENGINE_JSON(SpeechLab_Standard_Level, _id, name, description, children)

// A curriculum standard and its levels.
struct SpeechLab_Standard {
    std::string _id;
    std::string type;
    std::string name;
    std::string description;
    std::vector<SpeechLab_Standard_Level> children;
};
ENGINE_JSON(SpeechLab_Standard, _id, type, name, description, children)
