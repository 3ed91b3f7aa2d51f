#pragma once
#include "home/newhome/TopicGroupData.h"
#include "learning/HomeCellData.h"

#include <vector>

// The list record of a topic of the home data: its id, title, completion and groups.
TopicGroupData ToTopicGroupData(const HomeTopicData& topic);
std::vector<TopicGroupData> ToTopicGroupData(const std::vector<HomeTopicData>& topics);
