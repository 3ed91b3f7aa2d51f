#pragma once
#include "engine/json/JsonMapping.h"

#include <string>
#include <vector>

// The story games of the story list: a story holds activities, an activity an
// ordered list of games addressed like the learning path's games.

struct StoryGame_Data {
    std::string game_id;
    std::string game_type;
    std::vector<std::string> sub_id_list;
};
ENGINE_JSON(StoryGame_Data, game_id, game_type, sub_id_list)

struct ActivitiesData {
    std::string _id;
    std::string title;
    std::string icon;
    std::vector<StoryGame_Data> game_data;
    std::string config;  // read by the story list
};
ENGINE_JSON(ActivitiesData, _id, title, icon, game_data, config)

struct StoryGameData {
    std::string name;
    std::string _id;
    std::string img_uri;
    std::vector<ActivitiesData> activities;
};
ENGINE_JSON(StoryGameData, name, _id, img_uri, activities)
