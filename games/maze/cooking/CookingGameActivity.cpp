/*
 * Checks the server's reply before play: a reply that is not a cooking set, or that Unplayable
 * refuses, goes to ShowFaultyContent, and an accepted one goes to the manager with two callbacks,
 * for the laid-out board and the game's end.
 */
#include "games/maze/cooking/CookingGameActivity.h"
#include "games/maze/cooking/CookingGameManager.h"

#include "learning/video/GameContentId.h"

#include "engine/core/OwnerBound.h"
#include "engine/json/JsonUtility.h"

namespace CookingGame {
namespace {

std::optional<CookingGameData> Read(const std::string& reply) {
    auto set = engine::JsonUtility::FromJson<CookingGameData>(reply);
    if (!set) return std::nullopt;
    return std::move(*set);
}

} // namespace

std::optional<GameData> CookingGameActivity::PlayedGame() const {
    return GameContentId::ChosenSetGame(CookingGameManager::kGameKey);
}

std::optional<std::string> CookingGameActivity::CheckContent(const std::string& reply, const GameData&) const {
    const std::optional<CookingGameData> set = Read(reply);
    if (!set) return std::string("Game data is not a cooking set");
    return Unplayable(*set);
}

void CookingGameActivity::PlayAnswer(const std::string& reply) {
    if (std::optional<std::string> fault = CheckContent(reply, Game())) return ActivityFrame::ShowFaultyContent(*fault);
    if (!manager) return;
    // Read gives a value here because CheckContent has just parsed the same reply; without that
    // check an empty optional could be dereferenced.
    manager->Play(*Read(reply), engine::BindTo(this, [this] { ShowBoard(); }),
                  engine::BindTo(this, [this] { Finish(); }));
}

} // namespace CookingGame
