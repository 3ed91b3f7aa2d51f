#include "app/DevScenes.h"

#include "app/AppServices.h"
#include "app/DevSceneStart.h"

#include "devtools/DevScenes.h"
#include "games/quiz/word_walk/WordWalkScene.h"
#include "games/runner/jetpack/JetpackScene.h"
#include "playroom/room/flat/FlatPlayroom.h"
#include "stories/list/S3Test.h"

#include "backend/scenes/SceneName.h"
#include "backend/storage/PlayerDataManager.h"

#include "engine/app/BuildSettings.h"
#include "engine/core/GameObject.h"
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
    // The jetpack game, until a scene of the app hosts it; with the app's services, so that it fetches
    // its set from the server as the app's own game scenes do.
    RegisterSceneWithServices(JetpackScene::kSceneName, [](engine::Scene scene) {
        JetpackScene::Build(scene);
        engine::GameObject::Create("DevSceneStart")->AddComponent<DevSceneStart>();
    });
    // The storage link helper of the story list: a link typed in shows its accelerated form.
    RegisterSceneWithServices(S3Test::kSceneName, &S3Test::Build);
    // The flat playroom, which nothing in the app opens: its character and things to drag about.
    RegisterSceneWithServices(engine::EnumName(SceneName::PlayRoom), &PlayRoom::FlatPlayroom::Build);
    // The word walk's free play, which no cell or lesson opens: its scene as the playground plays it.
    RegisterSceneWithServices("WordWalkFreePlay", [](engine::Scene scene) {
        PlayerDataManager::Instance()->unitInfoType = ActivityUnitInfoType::PLAYGROUND;
        WordWalkScene::Build(scene);
    });
}

} // namespace vorlex
