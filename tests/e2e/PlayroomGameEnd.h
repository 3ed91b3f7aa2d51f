#pragma once
#include "tests/e2e/AppRun.h"

#include "engine/files/Files.h"

#include <httplib.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <chrono>
#include <string>

// What the playroom's game runs check at their end: the quest counted in the save and the
// character's need kept at the stand-in.
namespace e2e {

// A character's five needs at 0 of 100, not draining, as the child's kept game state holds them.
inline nlohmann::json EmptyNeeds(const std::string& character = "Dovo") {
    const auto now =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
            .count();
    const nlohmann::json need = {
        {"_value", 0}, {"_timestamp", std::to_string(now)}, {"_valueMax", 100}, {"_fillSpeed", 0}};
    return {{"characters", {{character, nlohmann::json::array({need, need, need, need, need})}}}};
}

// The count of a quest in the app's save, or -1 without a save or a record of it.
inline int SavedQuestCount(AppRun& run, const std::string& questId) {
    const auto saved = engine::Files::ReadText(run.AppData() / "Resources/Save/AllQuestSaved.json");
    if (!saved) return -1;
    const nlohmann::json save = nlohmann::json::parse(*saved, nullptr, false);
    const auto quests = save.value("quests", nlohmann::json::array());
    const auto quest = std::find_if(quests.begin(), quests.end(),
                                    [&](const nlohmann::json& q) { return q.value("id", "") == questId; });
    return quest == quests.end() ? -1 : quest->value("count", 0);
}

// The child's game state as the stand-in keeps it.
inline nlohmann::json KeptGameData(AppRun& run) {
    httplib::Client standin("127.0.0.1", run.Port());
    auto kept = standin.Get("/api/childgamedata", httplib::Headers{{"Authorization", run.Tokens().at(1)}});
    return kept ? nlohmann::json::parse(kept->body, nullptr, false) : nlohmann::json();
}

} // namespace e2e
