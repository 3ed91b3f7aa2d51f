#include "games/runner/jetpack/JetpackActivity.h"
#include "games/runner/jetpack/JetPackGameManager.h"

#include "learning/video/GameContentId.h"
#include "learning/video/LessonActivity.h"

#include "engine/core/OwnerBound.h"
#include "engine/json/JsonUtility.h"

namespace JetPack {

std::optional<GameData> JetpackActivity::PlayedGame() const {
    // No scene of the configuration opens the game: where the active game is not a set of its
    // type (the developer scene opened by name), the scene's own set plays.
    const std::optional<GameData> active = LessonActivity::GetActiveGameData();
    const std::optional<std::string> id =
        active && active->game_type == kGameKey ? GameContentId::Choose().id : std::optional<std::string>(standaloneId);
    if (id && id->empty()) return std::nullopt;
    return GameContentId::OneSetGame(kGameKey, id);
}

std::optional<std::string> JetpackActivity::CheckContent(const std::string& reply, const GameData&) const {
    const auto set = engine::JsonUtility::FromJson<JetpackGameData>(reply);
    if (!set) return std::string("Game data is not a jetpack set");
    return set->Unplayable();
}

void JetpackActivity::PlayAnswer(const std::string& reply) {
    if (std::optional<std::string> fault = CheckContent(reply, Game())) return ActivityFrame::ShowFaultyContent(*fault);
    if (!manager) return;
    manager->Play(*engine::JsonUtility::FromJson<JetpackGameData>(reply), engine::BindTo(this, [this] { ShowBoard(); }),
                  engine::BindTo(this, [this] { Finish(); }));
}

} // namespace JetPack
