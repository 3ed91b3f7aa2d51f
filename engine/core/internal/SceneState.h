#pragma once
#include "engine/core/AsyncOperation.h"
#include "engine/core/Event.h"
#include "engine/core/SceneManager.h"
#include "engine/core/internal/TagRegistry.h"

#include <deque>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class Transform;
}

namespace engine::internal {

// An operation the engine completes itself.
class EngineOperation : public AsyncOperation {
public:
    using AsyncOperation::Complete;
    using AsyncOperation::SetProgress;
};

struct SceneData {
    int handle = 0;
    std::string name;
    int buildIndex = -1;
    bool loaded = false;
    std::vector<Transform*> roots;
};

struct PendingSceneOp {
    enum class Kind { Load, Unload, UnloadAssets } kind;
    int buildIndex = -1;
    int handle = 0;
    LoadSceneMode mode = LoadSceneMode::Single;
    std::shared_ptr<EngineOperation> operation;
};

struct SceneState {
    struct BuildEntry {
        std::string name;
        SceneManager::SceneBuilder builder;
    };

    SceneState();
    // A scene that is loaded or being built, the persistent or the staging scene.
    SceneData* Find(int handle);
    const SceneData* FindAny(int handle) const;
    SceneData& Add(std::string name, int buildIndex);
    // Where new objects go: the scene or template being built, else the active scene.
    int CreationTarget() const { return buildTargets.empty() ? active : buildTargets.back(); }

    std::vector<BuildEntry> build;
    std::vector<std::unique_ptr<SceneData>> loaded;  // load order
    std::vector<std::unique_ptr<SceneData>> unloaded;  // kept so that old handles still name their scene
    SceneData persistent;
    SceneData staging;  // never activated: templates are built here
    int active = 0;
    int nextHandle = 1;
    std::vector<int> buildTargets;
    std::deque<PendingSceneOp> pending;
    TagRegistry tagged; // the active objects by tag, for the tag lookups

    Event<Scene, LoadSceneMode> sceneLoaded;
    Event<Scene> sceneUnloaded;
    Event<Scene, Scene> activeSceneChanged;
};

// New objects go to the given scene while it lives.
class BuildTargetScope {
public:
    BuildTargetScope(SceneState& state, int handle) : state_(state) { state_.buildTargets.push_back(handle); }
    ~BuildTargetScope() { state_.buildTargets.pop_back(); }
    BuildTargetScope(const BuildTargetScope&) = delete;
    BuildTargetScope& operator=(const BuildTargetScope&) = delete;

private:
    SceneState& state_;
};

} // namespace engine::internal
