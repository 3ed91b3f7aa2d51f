#pragma once
#include "tests/e2e/AppRun.h"

#include "engine/files/Files.h"

#include <httplib.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <string>

// What the playroom's game runs check at their end: the quest counted in the save and the
// character's need kept at the stand-in.
namespace e2e {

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
