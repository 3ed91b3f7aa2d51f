/*
 * Parses and checks the server's answer for a shooting-arrow game, then hands it to the scene's
 * manager with callbacks to show the board and finish the game.
 */
#include "games/runner/shooting_arrow/ShootingArrowActivity.h"
#include "games/runner/shooting_arrow/ShootingArrowManager.h"

#include "learning/video/GameContentId.h"

#include "engine/core/OwnerBound.h"
#include "engine/json/JsonUtility.h"

namespace ShootingArrow {
namespace {

std::optional<ShootingArrowData> Read(const std::string& reply) {
    auto set = engine::JsonUtility::FromJson<ShootingArrowData>(reply);
    if (!set) return std::nullopt;
    return std::move(*set);
}

} // namespace

std::optional<GameData> ShootingArrowActivity::PlayedGame() const {
    return GameContentId::ChosenSetGame(ShootingArrowManager::kGameKey);
}

std::optional<std::string> ShootingArrowActivity::CheckContent(const std::string& reply, const GameData&) const {
    const std::optional<ShootingArrowData> set = Read(reply);
    // A reply that does not parse gets its own message; one that parses is judged by the set's
    // Unplayable rule.
    if (!set) return std::string("Game data is not a shooting-arrow set");
    return Unplayable(*set);
}

void ShootingArrowActivity::PlayAnswer(const std::string& reply) {
    // Once this check passes, the same reply is known to parse, which the dereferenced Read below
    // relies on.
    if (std::optional<std::string> fault = CheckContent(reply, Game())) return ActivityFrame::ShowFaultyContent(*fault);
    if (!manager) return;
    manager->Play(*Read(reply), engine::BindTo(this, [this] { ShowBoard(); }),
                  engine::BindTo(this, [this] { Finish(); }));
}

} // namespace ShootingArrow
