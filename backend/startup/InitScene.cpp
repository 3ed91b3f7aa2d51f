/*
 * Passes control straight to the splash scene, keeping no state.
 */
#include "backend/startup/InitScene.h"

#include "engine/core/SceneManager.h"

void InitScene::Start() { engine::SceneManager::LoadScene("SplashScene"); }
