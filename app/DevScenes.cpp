#include "app/DevScenes.h"
#include "app/AppServices.h"

#include "devtools/DevScenes.h"
#include "games/quiz/word_walk/WordWalkScene.h"
#include "games/runner/jetpack/JetpackScene.h"

#include "backend/storage/PlayerDataManager.h"

#include "engine/app/BuildSettings.h"
#include "engine/core/SceneManager.h"
#include "engine/json/JsonValue.h"

namespace vorlex {

bool IsTestBuild() {
    const engine::JsonValue& flag = engine::BuildSettings::All().value("test_build", engine::JsonValue());
    return flag.is_boolean() && flag.get<bool>();
}

void RegisterDevScenes() {
    if (!IsTestBuild()) return;
    for (const DevScenes::Entry& entry : DevScenes::All()) engine::SceneManager::RegisterScene(entry.name, entry.build);
    // The jetpack game, until a scene of the app hosts it.
    engine::SceneManager::RegisterScene(JetpackScene::kSceneName, &JetpackScene::Build);
    // The word walk's free play, which no cell or lesson opens: its scene as the playground plays it.
    RegisterSceneWithServices("WordWalkFreePlay", [](engine::Scene scene) {
        PlayerDataManager::Instance()->unitInfoType = ActivityUnitInfoType::PLAYGROUND;
        WordWalkScene::Build(scene);
    });
}

} // namespace vorlex
