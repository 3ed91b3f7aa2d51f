#pragma once
#include "activities/records/QuestIconMapper.h"
#include "foundation/core/Singleton.h"

#include <cstdint>
#include <vector>

// The quest list of the conversation tour, one per scene. For now it answers
// how many quests the loaded list holds.
class QuestDataMapper : public Singleton<QuestDataMapper> {
public:
    // The sum of the sections' quest counts; 0 while no list is loaded.
    std::int32_t GetTotalQuest() const {
        std::int32_t total = 0;
        for (const QuestIconMapper& section : _questList) total += static_cast<std::int32_t>(section.quests.size());
        return total;
    }

    std::vector<QuestIconMapper> _questList;
};
