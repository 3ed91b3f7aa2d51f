#pragma once
#include "backend/scenes/GraphicLoading.h"
#include "backend/scenes/SceneName.h"

#include "engine/core/AsyncOperation.h"
#include "engine/core/Coroutine.h"
#include "engine/core/Event.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneManager.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

// Every switch from one scene to another goes through here: the loading
// canvas covers the screen, what the old scene held is released, the new
// scene loads asynchronously for at least waitOnLoadEnd seconds, and the
// canvas stays up until the new scene calls Hide. The first manager that
// wakes is the shared instance and is kept across scene changes.
class LoadingSceneManager : public engine::MonoBehaviour {
public:
    static LoadingSceneManager* Instance() { return instance.get(); }
    // The active scene as a SceneName; raises std::invalid_argument for a scene of another name.
    static SceneName GetCurrentScene();

    SceneName CurrentScene() const { return _scene; }
    bool IsLoading() const { return isLoading_; }

    // False when the build holds no such scene: the switch is refused with the
    // "not available" handling and the screen stays as it was.
    bool LoadScene(SceneName scene, engine::LoadSceneMode mode = engine::LoadSceneMode::Single,
                   const std::string& displayTitle = {});
    // Single mode with the caller's title and a downloaded icon.
    void LoadScene(SceneName scene, const std::string& title, const std::string& iconUri);
    // At once, without the loading screen; the scene loaded is the value's own name.
    void LoadSceneSkipTransition(SceneName scene);
    // Takes the loading screen away, or queues the callback while a load runs.
    void Hide(std::function<void()> onHidden = {});
    // The clean-up before every switch.
    void HelpFunction();
    // Whether the running load has gone as far as its mode needs.
    bool DoneLoading() const;

    // Raised by LoadScene just before the load routine starts.
    static inline engine::Event<> OnStartLoadScene;
    // Whether the home page redirects to a cell; the home subsystem plugs in
    // here. Unset answers false.
    static inline std::function<bool()> isHomeRedirect;

    engine::ObjectTemplate canvasLoadingScene;  // set in the scene
    float waitOnLoadEnd = 2.0f;
    float fadeDuration = 0.5f;
    engine::LoadSceneMode loadSceneMode = engine::LoadSceneMode::Single;
    // The engine has no global background-loading priority; it is given to each load.
    int loadThreadPriority = 0;                  // set in the scene
    engine::Ref<LoadingScreen::GraphicLoading> graphicLoading;
    std::shared_ptr<engine::AsyncOperation> operation;
    std::optional<engine::Event<>> callback;
    float cnt = 0.0f;

protected:
    void Awake() override;
    void Update() override;

private:
    engine::IEnumerator LoadRoutine(std::string sceneName, std::shared_ptr<engine::AsyncOperation> previous);

    SceneName _scene = SceneName::Login;
    bool isLoading_ = false;

    static inline engine::Ref<LoadingSceneManager> instance;
};

// The facade most callers use; the same object as LoadingSceneManager::Instance.
struct LoadingScreenManager {
    static LoadingSceneManager* Instance() { return LoadingSceneManager::Instance(); }
};
