/*
 * Turns a server reply into a runner game: the reply is parsed, its mascot and theme are checked,
 * and a set that passes goes to the scene's manager. CheckContent and PlayAnswer share the same
 * parse and the same check, so a reply is refused for the same reason on either path.
 */
#include "games/runner/runner/RunningGameActivity.h"
#include "games/runner/runner/RunnerBase.h"

#include "learning/video/GameContentId.h"

#include "engine/core/OwnerBound.h"
#include "engine/json/JsonUtility.h"

namespace RunningGame {
namespace {

constexpr int kKinds = 3; // the mascots and the themes run from 0 to 2

std::optional<RunningGameData> Read(const std::string& reply) {
    auto set = engine::JsonUtility::FromJson<RunningGameData>(reply);
    if (!set) return std::nullopt;
    return std::move(*set);
}

// Codes 0, 1 and 2 pass; -1 and 3 are refused.
bool Known(int code) { return code >= 0 && code < kKinds; }

} // namespace

std::optional<GameData> RunningGameActivity::PlayedGame() const {
    return GameContentId::ChosenSetGame(RunnerBase::kGameKey);
}

std::optional<std::string> RunningGameActivity::Unplayable(const RunningGameData& set) {
    const int character = static_cast<int>(set.character);
    const int theme = static_cast<int>(set.theme);
    if (!Known(character)) return "character " + std::to_string(character) + " is no mascot";
    if (!Known(theme)) return "theme " + std::to_string(theme) + " is no theme";
    return std::nullopt;
}

std::optional<std::string> RunningGameActivity::CheckContent(const std::string& reply, const GameData&) const {
    const std::optional<RunningGameData> set = Read(reply);
    if (!set) return std::string("Game data is not a runner set");
    return Unplayable(*set);
}

void RunningGameActivity::PlayAnswer(const std::string& reply) {
    // The check comes before the manager test, so faulty content is reported even in a scene
    // without a manager. It also guarantees that the second Read below yields a set.
    if (std::optional<std::string> fault = CheckContent(reply, Game())) return ActivityFrame::ShowFaultyContent(*fault);
    if (!manager) return;
    manager->Play(*Read(reply), engine::BindTo(this, [this] { ShowBoard(); }),
                  engine::BindTo(this, [this] { Finish(); }));
}

} // namespace RunningGame
