#pragma once
#include "learning/HomeCellData.h"

#include <cstdint>
#include <string>
#include <vector>

// One topic of the topic list and of the island map, with its groups.
struct TopicGroupData {
    enum class Type : std::int32_t { None = 0, Topic = 1 };

    Type type = Type::None;
    std::vector<HomeGroupData> cellsData;
    std::string title;
    float percent = 0.0f;
    std::string _id;

    // The same topic with the same groups and percent; the lists re-bind an element only when this is false.
    bool operator==(const TopicGroupData& other) const;
};
