#pragma once
#include "seams/activities/QuestIconMapper.h"
#include "foundation/core/Singleton.h"

#include <cstdint>
#include <vector>

// The quest list of the conversation tour, one per scene, and the arithmetic
// that turns a position in the flattened list (the quests of all earlier
// sections plus the index within the section) into a section and a quest.
class QuestDataMapper : public Singleton<QuestDataMapper> {
public:
    // The sum of the sections' quest counts; 0 while no list is loaded.
    std::int32_t GetTotalQuest() const {
        std::int32_t total = 0;
        for (const QuestIconMapper& section : _questList) total += Count(section);
        return total;
    }

    // The section of a position, and through index the quest within it. Past
    // the last section: the number of sections, index the last one's count.
    std::int32_t GetCurrentQuestSectionIndex(std::int32_t& index, std::int32_t questIndex) const {
        std::int32_t section = 0;
        for (const QuestIconMapper& s : _questList) {
            if (questIndex < Count(s)) break;
            questIndex -= Count(s);
            ++section;
        }
        index = section < static_cast<std::int32_t>(_questList.size()) || _questList.empty() ? questIndex
                                                                                             : Count(_questList.back());
        return section;
    }

    // The quest at a position; a section past the end reads as section 0 and
    // an index past its quests as quest 0. Nothing without quests there.
    const QuestInfoMapper* GetCurrentQuestInfo(std::int32_t questIndex) const {
        std::int32_t index = 0;
        std::int32_t section = GetCurrentQuestSectionIndex(index, questIndex);
        if (_questList.empty()) return nullptr;
        if (section >= static_cast<std::int32_t>(_questList.size())) section = index = 0;
        const std::vector<QuestInfoMapper>& quests = _questList[static_cast<std::size_t>(section)].quests;
        if (index < 0 || index >= static_cast<std::int32_t>(quests.size())) index = 0;
        return quests.empty() ? nullptr : &quests[static_cast<std::size_t>(index)];
    }

    // The position of a section's quest; only sections that exist count.
    std::int32_t GetProgressIndex(std::int32_t sectionIndex, std::int32_t questIndex) const {
        std::int32_t position = 0;
        for (std::int32_t i = 0; i < sectionIndex && i < static_cast<std::int32_t>(_questList.size()); ++i)
            position += Count(_questList[static_cast<std::size_t>(i)]);
        return position + questIndex;
    }

    bool IsQuestAvalible(std::int32_t questIndex) const { return questIndex < GetTotalQuest(); }

    // Whether the tour's highest level reached (as the player data reports
    // it) equals the number of quests.
    bool IsFinishQuest(std::int32_t maxLevel) const { return maxLevel == GetTotalQuest(); }

    std::vector<QuestIconMapper> _questList;

private:
    static std::int32_t Count(const QuestIconMapper& section) {
        return static_cast<std::int32_t>(section.quests.size());
    }
};
