#pragma once
#include "tests/support/LoopbackServer.h"

#include "playroom/world/QuestDataManager.h"

#include <regex>
#include <string>
#include <vector>

// What the playroom's jewel-skill games' tests count: the wallet's changes at the loopback server
// and a daily quest's count in the save.
namespace playroom_game_counts {

// The jewels of each reward request, in order (spent ones negative).
inline std::vector<int> Jewels(const testing_support::LoopbackServer& server) {
    std::vector<int> amounts;
    const std::regex amount(R"("amount"\s*:\s*(-?\d+))");
    for (const auto& r : server.Requests()) {
        if (r.method != "POST" || r.path != "/api/reward/child") continue;
        std::smatch found;
        if (std::regex_search(r.body, found, amount)) amounts.push_back(std::stoi(found[1]));
    }
    return amounts;
}

// The daily quest's count as the save holds it, or -1 without a record.
inline int QuestCount(const std::string& questId) {
    auto* quests = Zerezore3V::QuestDataManager::Instance();
    quests->Init();
    Zerezore3V::QuestSaveData* record = nullptr;
    quests->TryGetQuestSaveData(questId, record);
    return record ? record->count : -1;
}

} // namespace playroom_game_counts
