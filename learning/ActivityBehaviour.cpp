/*
 * Finds out which game is being played, looks up the template for its type and builds it under the
 * base canvas. Init replaces the game built before, keeps the activity and calls CreatePrefab,
 * which passes that activity on to the new object. The game type comes from the home page's active
 * cell in home mode and from the shared activity store otherwise.
 */
#include "learning/ActivityBehaviour.h"

#include "backend/scenes/LoadingSceneManager.h"
#include "backend/startup/GameConfig.h"
#include "backend/storage/PlayerDataManager.h"
#include "learning/ActivityDataManager.h"
#include "learning/HomeDataCenter.h"

#include "engine/core/Debug.h"
#include "engine/core/Object.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/text/EnumNames.h"

namespace {

// The pointer leads into the caller's vector and is good for as long as that vector is unchanged.
// With 3 games, index 2 gives the last one, while 3 or -1 logs an error and gives null.
const GameData* GameAt(const std::vector<GameData>& games, std::int32_t index, const char* whose) {
    if (index >= 0 && index < static_cast<std::int32_t>(games.size())) return &games[static_cast<std::size_t>(index)];
    engine::Debug::LogError(std::string("ActivityBehaviour.Init: ") + whose + " has no game " + std::to_string(index));
    return nullptr;
}

// The type of the game being played, whose template the activity shows: in home mode the
// active cell's (an LpGame cell's own game, an LpActivity cell's game run_index, nothing
// for other cells), otherwise the store's active game of the activity.
std::optional<std::string> PlayedGameType(const ActivityInfo& activity) {
    if (LoadingSceneManager::isHomeRedirect && LoadingSceneManager::isHomeRedirect()) {
        const HomeCellData* cell = HomeDataCenter::IsLive() ? HomeDataCenter::Instance()->GetActiveCellData() : nullptr;
        if (!cell) return std::nullopt;
        if (cell->type == HCellType::LpGame) {
            const auto payload = cell->MapData<HLpGame>();
            return payload ? std::optional(payload->game_data.game_type) : std::nullopt;
        }
        if (cell->type != HCellType::LpActivity) return std::nullopt;
        const auto payload = cell->MapData<HLpActivity>();
        // The game pointer leads into payload, so payload has to outlive it; the type is copied
        // into the result before both go.
        const GameData* game =
            payload ? GameAt(payload->activity_info.game_data, cell->run_index, "the cell") : nullptr;
        return game ? std::optional(game->game_type) : std::nullopt;
    }
    const GameData* game =
        GameAt(activity.game_data, ActivityDataManager::Instance()->GetActiveIndex().gameIndex, "the activity");
    return game ? std::optional(game->game_type) : std::nullopt;
}

} // namespace

void ActivityBehaviour::Init(ActivityInfo activityInfo) {
    if (_activePrefab) engine::Object::Destroy(_activePrefab.get());
    _activePrefab = nullptr;
    const auto mode = PlayerDataManager::Instance()->unitInfoType;
    engine::Debug::LogWarning("Activity mode: " + engine::EnumName(mode));
    // Must come before the move below, which empties activityInfo.
    const std::optional<std::string> type = PlayedGameType(activityInfo);
    const std::string prefab = type ? GameConfig::Instance()->GetGamePrefab(*type) : std::string();
    // Stored before CreatePrefab, which reads the activity from this field; it is kept even when
    // no template is found for the game.
    _activityInfo = std::move(activityInfo);
    if (!prefab.empty()) CreatePrefab(prefab);
}

void ActivityBehaviour::CreatePrefab(const std::string& prefabPath) {
    engine::Debug::Log("Prefab" + prefabPath + "baseCanvas " + (baseCanvas ? baseCanvas->name() : std::string()));
    const engine::ObjectTemplate original = engine::ObjectTemplate::Find(prefabPath);
    if (!original) {
        engine::Debug::LogError("CreatePrefab: no object template " + prefabPath);
        return;
    }
    engine::GameObject* created =
        engine::Object::Instantiate(original, baseCanvas ? baseCanvas->transform() : nullptr);
    _activePrefab = created;
    auto* game = created ? created->GetComponent<ActivityBehaviour>() : nullptr;
    // The comparison with this keeps a component from starting itself without end. Init is
    // virtual, so a game's own override receives its copy of the activity.
    if (game && game != this && _activityInfo) game->Init(*_activityInfo);
    // A game driven by the lesson's video takes its content from the active activity itself.
    if (created && !game)
        if (auto* driven = created->GetComponent<IActivityEvent>()) driven->Init();
}
