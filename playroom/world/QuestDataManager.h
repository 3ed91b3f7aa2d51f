#pragma once
#include "engine/json/JsonMapping.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace Zerezore3V {

// What a quest asks of the child.
enum class QuestType : std::int32_t { PlayGame = 0, Feed = 1, Visit = 2 };

// One quest of the playroom's quest list.
struct QuestData {
    std::string _id;
    QuestType type = QuestType::PlayGame;
    std::vector<std::string> game_list; // the game codes that count for a PlayGame quest
    std::int32_t score = 0;             // the least score a game must report
    std::int32_t amount = 1;            // plays that complete the quest
    std::int32_t count = 0;             // plays counted so far
    bool isComplete = false;
};
ENGINE_JSON(QuestData, _id, type, game_list, score, amount, count, isComplete)

// The playroom's quests, told by the games played over it.
class QuestDataManager {
public:
    // Where the quest tables come from; the playroom fills it when it is
    // built. Unset, the quest list stays empty.
    static inline std::function<std::vector<QuestData>()> loadQuestTables;

    // Loads the quest tables the first time it runs in an engine.
    static void Init();

    // Counts a played game for every open PlayGame quest that lists `gameId`
    // and asks at most `score`; a quest whose count reaches its amount is
    // complete. True when any quest moved; false in the client organisation's
    // mode, which counts nothing.
    static bool DoPlayGame(const std::string& gameId, std::int32_t score);

    // The quest list as loaded and counted.
    static std::vector<QuestData>& Quests();
};

} // namespace Zerezore3V
