/*
 * Switches scenes by key press or after a delay, in both cases through SwitchTo, which logs an
 * error when there is no loading manager. Findmemoryleaks records the scene it leaves so that a
 * later key press can return to it. NextScene starts one timed switch when it starts.
 */
#include "devtools/TestMemory.h"

#include "backend/scenes/LoadingSceneManager.h"

#include "engine/app/Input.h"
#include "engine/core/Debug.h"

#include <stdexcept>

namespace TestMemory {

namespace {

void SwitchTo(SceneName scene) {
    if (LoadingSceneManager* manager = LoadingSceneManager::Instance()) manager->LoadSceneSkipTransition(scene);
    else engine::Debug::LogError("[TestMemory] no LoadingSceneManager to switch scenes");
}

} // namespace

void Findmemoryleaks::Update() {
    if (!engine::Input::GetKey(engine::KeyCode::LeftControl)) return;
    if (engine::Input::GetKeyDown(engine::KeyCode::Space)) {
        engine::Debug::LogWarning("In");
        try {
            currentScene = LoadingSceneManager::GetCurrentScene();
        } catch (const std::invalid_argument&) {
            currentScene.reset();  // a scene outside the app's list cannot be returned to
        }
        SwitchTo(SceneName::EmptyScene1);
    } else if (engine::Input::GetKeyDown(engine::KeyCode::Z)) {
        isReady = false;
        // Without a recorded scene, because none was left yet or the last one was not in the list,
        // the key switches nothing.
        if (currentScene) SwitchTo(*currentScene);
    }
}

void NextScene::Start() { StartCoroutine(Wait()); }

engine::IEnumerator NextScene::Wait() {
    co_await engine::WaitForSeconds(static_cast<float>(delayTime));
    SwitchTo(Scene);
}

} // namespace TestMemory
