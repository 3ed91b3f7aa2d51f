#pragma once
#include "engine/core/AsyncOperation.h"
#include "engine/core/Event.h"
#include "engine/core/Scene.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

enum class LoadSceneMode { Single, Additive };

// Scenes are built by builder functions registered by name; the order of
// registration is the build order (index 0 is the first scene). A builder
// creates the scene's objects and sets their fields; Awake and OnEnable run
// for all of them once the builder is done.
class SceneManager {
public:
    using SceneBuilder = std::function<void(Scene)>;

    // Returns the scene's build index.
    static int RegisterScene(std::string name, SceneBuilder builder);
    static int sceneCountInBuildSettings();
    // -1 when no scene of that name is registered.
    static int GetBuildIndexByName(std::string_view name);
    static std::string GetSceneNameByBuildIndex(int buildIndex);
    static bool SceneExists(std::string_view name) { return GetBuildIndexByName(name) >= 0; }

    // Takes effect at the end of the frame. Single mode unloads every loaded
    // scene (not the persistent one) first: all their OnDisable/OnDestroy run
    // before the new scene's Awake.
    static void LoadScene(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single);
    static void LoadScene(int buildIndex, LoadSceneMode mode = LoadSceneMode::Single);
    // The load reaches progress 0.9 at the end of the frame; it activates
    // then, or at the end of the first frame in which allowSceneActivation is
    // true. Later loads wait behind a held one. nullptr (and a logged error)
    // for an unknown scene.
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string_view name,
                                                          LoadSceneMode mode = LoadSceneMode::Single);
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(int buildIndex,
                                                          LoadSceneMode mode = LoadSceneMode::Single);
    static std::shared_ptr<AsyncOperation> UnloadSceneAsync(std::string_view name);
    static std::shared_ptr<AsyncOperation> UnloadSceneAsync(Scene scene);

    static Scene GetActiveScene();
    static bool SetActiveScene(Scene scene);
    static Scene GetSceneByName(std::string_view name);
    static Scene GetSceneByBuildIndex(int buildIndex);
    // Loaded scenes, in load order (the persistent scene is not counted).
    static int sceneCount();
    static Scene GetSceneAt(int index);

    static Event<Scene, LoadSceneMode>& sceneLoaded();
    static Event<Scene>& sceneUnloaded();
    static Event<Scene, Scene>& activeSceneChanged();

private:
    friend class Engine;
    friend class Object;
    friend class GameObject;
    static std::shared_ptr<AsyncOperation> Enqueue(int buildIndex, LoadSceneMode mode);
    static void ProcessPending();
    static void Activate(int buildIndex, LoadSceneMode mode);
    static void UnloadNow(int handle);
};

// Completes at the end of the frame; there are no unused assets to free yet.
std::shared_ptr<AsyncOperation> UnloadUnusedAssets();

} // namespace engine
