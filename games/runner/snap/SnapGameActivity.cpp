/*
 * Turns the server's reply into a snap set and starts the manager on it. CheckContent names the
 * fault of an unusable reply, and PlayAnswer shows that fault or hands over the set with two
 * callbacks, one for the board being ready and one for the end.
 */
#include "games/runner/snap/SnapGameActivity.h"
#include "games/runner/snap/SnapGameManager.h"

#include "learning/video/GameContentId.h"

#include "engine/core/OwnerBound.h"
#include "engine/json/JsonUtility.h"

namespace SnapGame {
namespace {

std::optional<MapSnapGameData> Read(const std::string& reply) {
    auto set = engine::JsonUtility::FromJson<MapSnapGameData>(reply);
    if (!set) return std::nullopt;
    return std::move(*set);
}

} // namespace

std::optional<GameData> SnapGameActivity::PlayedGame() const {
    return GameContentId::ChosenSetGame(GameManager::kGameKey);
}

std::optional<std::string> SnapGameActivity::CheckContent(const std::string& reply, const GameData&) const {
    const std::optional<MapSnapGameData> set = Read(reply);
    if (!set) return std::string("Game data is not a snap set");
    // A round's own faults (no picture, too few others) are said when that round comes.
    if (set->snap.empty()) return std::string("The snap set has no rounds");
    return std::nullopt;
}

void SnapGameActivity::PlayAnswer(const std::string& reply) {
    if (std::optional<std::string> fault = CheckContent(reply, Game())) return ActivityFrame::ShowFaultyContent(*fault);
    if (!manager) return;
    // The reply is parsed again here; the dereference holds because CheckContent has just parsed
    // the same text successfully.
    manager->Play(*Read(reply), engine::BindTo(this, [this] { ShowBoard(); }),
                  engine::BindTo(this, [this] { Finish(); }));
}

} // namespace SnapGame
