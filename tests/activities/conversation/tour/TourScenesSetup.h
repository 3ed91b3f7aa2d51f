#pragma once
#include "app/AppScenes.h"
#include "backend/startup/GameConfig.h"
#include "backend/storage/ChildrenGameData.h"
#include "backend/storage/ChildrenProfile.h"
#include "backend/storage/LocalDataPlayer.h"

#include <memory>

namespace tour_testing {

// A signed-in child and the app's scenes, the town registered for the tour's game type.
inline void UseTourScenes() {
    auto child = std::make_shared<ChildrenProfile>();
    child->_id = "kid";
    LocalDataPlayer::ChildrenProfile(child);
    LocalDataPlayer::ChildrenGameData(std::make_shared<ChildrenGameData>());
    vorlex::RegisterAppScenes();
    GameConfig::Instance()->configData.sceneConfig.insert_or_assign("CHR", SceneConfig{"CHR", {"EmptyScene1"}, ""});
}

} // namespace tour_testing
