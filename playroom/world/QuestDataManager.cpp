#include "playroom/world/QuestDataManager.h"

#include "backend/storage/LocalDataPlayer.h"

#include "engine/core/Debug.h"
#include "engine/core/PerEngine.h"

#include <algorithm>

namespace Zerezore3V {
namespace {

struct State {
    bool loaded = false;
    std::vector<QuestData> quests;
};
State& S() { return engine::PerEngineState<State>(); }

[[maybe_unused]] const engine::PerEngineStatics questDataManagerStatics(QuestDataManager::loadQuestTables);

} // namespace

void QuestDataManager::Init() {
    if (S().loaded) return;
    S().loaded = true;
    if (loadQuestTables) S().quests = loadQuestTables();
}

bool QuestDataManager::DoPlayGame(const std::string& gameId, std::int32_t score) {
    // The client organisation's mode keeps no playroom quests.
    if (LocalDataPlayer::ChangeMode()) return false;
    bool moved = false;
    for (QuestData& quest : S().quests) {
        if (quest.isComplete || quest.type != QuestType::PlayGame || quest.score > score) continue;
        if (std::find(quest.game_list.begin(), quest.game_list.end(), gameId) == quest.game_list.end()) continue;
        ++quest.count;
        if (quest.count >= quest.amount) quest.isComplete = true;
        moved = true;
        engine::Debug::Log("[QuestDataManager] DoPlayGame " + gameId + " " + std::to_string(quest.count) + "/" +
                           std::to_string(quest.amount) + (quest.isComplete ? " complete" : ""));
    }
    return moved;
}

std::vector<QuestData>& QuestDataManager::Quests() { return S().quests; }

} // namespace Zerezore3V
