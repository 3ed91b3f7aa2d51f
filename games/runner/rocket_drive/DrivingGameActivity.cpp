/*
 * Turns the server's reply into a running round: PlayAnswer checks the text, parses it and gives
 * RDGameManager the set with two callbacks, the board once the game is ready and the finish at its
 * end.
 */
#include "games/runner/rocket_drive/DrivingGameActivity.h"
#include "games/runner/rocket_drive/RDGameManager.h"

#include "learning/video/GameContentId.h"

#include "engine/core/OwnerBound.h"
#include "engine/json/JsonUtility.h"

namespace {

std::optional<RunningGame::RunningGameData> Read(const std::string& reply) {
    auto set = engine::JsonUtility::FromJson<RunningGame::RunningGameData>(reply);
    if (!set) return std::nullopt;
    return std::move(*set);
}

} // namespace

std::optional<GameData> DrivingGameActivity::PlayedGame() const {
    return GameContentId::ChosenSetGame(RDGameManager::kGameKey);
}

std::optional<std::string> DrivingGameActivity::CheckContent(const std::string& reply, const GameData&) const {
    const std::optional<RunningGame::RunningGameData> set = Read(reply);
    if (!set) return std::string("Game data is not a driving set");
    // The theme later indexes the manager's rdGameData, so a number outside 0 to 2 is refused
    // here.
    const int theme = static_cast<int>(set->theme);
    if (theme < 0 || theme >= kThemes) return "theme " + std::to_string(theme) + " has no world";
    return std::nullopt;
}

void DrivingGameActivity::PlayAnswer(const std::string& reply) {
    // Passing this check means Read succeeds on the same text, which makes the dereference below
    // valid.
    if (std::optional<std::string> fault = CheckContent(reply, Game())) return ActivityFrame::ShowFaultyContent(*fault);
    RDGameManager::Instance()->SetData(*Read(reply), engine::BindTo(this, [this] { ShowBoard(); }),
                                       engine::BindTo(this, [this] { Finish(); }));
}
