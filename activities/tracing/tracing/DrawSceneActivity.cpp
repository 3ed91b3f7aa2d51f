/*
 * Passes the activity's information to the base class, hides the loading screen at the start and
 * tells the prefab's DrawActivity that it runs in a scene; leaving loads the learning path scene.
 */
#include "activities/tracing/tracing/DrawSceneActivity.h"
#include "activities/tracing/tracing/DrawActivity.h"

#include "backend/scenes/LoadingSceneManager.h"

void DrawSceneActivity::Init(ActivityInfo activityInfo) { ActivityBehaviour::Init(std::move(activityInfo)); }

void DrawSceneActivity::StartActivity(bool) {
    if (auto* loading = LoadingSceneManager::Instance()) loading->Hide();
    if (!_activePrefab) return;
    if (auto* activity = _activePrefab->GetComponent<DrawActivity>()) activity->IsinScene(true);
}

void DrawSceneActivity::BackToMainMenu() {
    if (auto* loading = LoadingSceneManager::Instance()) loading->LoadScene(SceneName::newLearningPath);
}
