#pragma once
#include "learning/UnitInfo.h"

#include "engine/json/JsonMapping.h"

#include <string>
#include <vector>

// The parent dashboard: news, the daily quests (each a short list of
// activities) and the child's weekly quest records.
struct NewsData {
    std::string _id;
    std::string country;
    std::string language;
    std::string title;
    std::string content;
    std::string image_uri;
};
ENGINE_JSON(NewsData, _id, country, language, title, content, image_uri)

struct DailyQuestData {
    std::string _id;
    std::string name;
    std::vector<ActivityInfo> activities;
};
ENGINE_JSON(DailyQuestData, _id, name, activities)

struct WeeklyRecordData {
    std::string _id;
    std::string child_id;
    std::string quest_id;
};
ENGINE_JSON(WeeklyRecordData, _id, child_id, quest_id)

struct ParentDashBoardData {
    std::vector<NewsData> news;
    std::vector<DailyQuestData> daily_quests;
    std::vector<WeeklyRecordData> weekly_record;
};
ENGINE_JSON(ParentDashBoardData, news, daily_quests, weekly_record)
