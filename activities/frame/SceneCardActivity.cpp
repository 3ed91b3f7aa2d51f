/*
 * Passes the activity on to the base Init, or an empty one when a wrapper declines it in home
 * mode.
 */
#include "activities/frame/SceneCardActivity.h"

#include "backend/scenes/LoadingSceneManager.h"

void SceneCardActivity::Init(ActivityInfo activityInfo) {
    const bool homeMode = LoadingSceneManager::isHomeRedirect && LoadingSceneManager::isHomeRedirect();
    ActivityBehaviour::Init(homeMode && NoActivityInHomeMode() ? ActivityInfo{} : std::move(activityInfo));
}
