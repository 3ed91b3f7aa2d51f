#include "app/DevScenes.h"

#include "devtools/DevScenes.h"
#include "games/runner/jetpack/JetpackScene.h"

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
}

} // namespace vorlex
