#pragma once
#include "engine/json/JsonMapping.h"

#include <cstdint>
#include <string>
#include <vector>

// One quest of the conversation tour.
struct QuestInfoMapper {
    std::int32_t tier = 0;
    std::string mission_id; // game id of the quest's script under the type "CHR"
    std::string name;
    std::string image;
    std::string txt;
    std::int32_t gift = 0;
};
ENGINE_JSON(QuestInfoMapper, tier, mission_id, name, image, txt, gift)

// One section of the tour's quest list.
struct QuestIconMapper {
    std::string id;
    std::string title;
    std::string VideoURL;
    std::vector<QuestInfoMapper> quests;
};
ENGINE_JSON(QuestIconMapper, id, title, VideoURL, quests)
