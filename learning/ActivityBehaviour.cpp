#include "learning/ActivityBehaviour.h"

#include "backend/startup/GameConfig.h"
#include "backend/storage/PlayerDataManager.h"
#include "learning/ActivityDataManager.h"

#include "engine/core/Debug.h"
#include "engine/core/Object.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/text/EnumNames.h"

void ActivityBehaviour::Init(ActivityInfo activityInfo) {
    if (_activePrefab) engine::Object::Destroy(_activePrefab.get());
    _activePrefab = nullptr;
    const auto mode = PlayerDataManager::Instance()->unitInfoType;
    engine::Debug::LogWarning("Activity mode: " + engine::EnumName(mode));
    const std::int32_t game = ActivityDataManager::Instance()->GetActiveIndex().gameIndex;
    const bool known = game >= 0 && game < static_cast<std::int32_t>(activityInfo.game_data.size());
    const std::string prefab =
        known ? GameConfig::Instance()->GetGamePrefab(activityInfo.game_data[static_cast<std::size_t>(game)].game_type)
              : std::string();
    _activityInfo = std::move(activityInfo);
    if (!known) engine::Debug::LogError("ActivityBehaviour.Init: the activity has no game " + std::to_string(game));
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
    if (game && game != this && _activityInfo) game->Init(*_activityInfo);
}
