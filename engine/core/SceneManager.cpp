/*
 * Queues scene loads and unloads and carries them out later, in request order, when ProcessPending
 * runs. The public calls check a request, append it with a shared operation and return; Activate
 * and UnloadNow then do the work and fire the scene events. Both work on the current engine's
 * SceneState, whose loaded list also holds a scene that is still being built. Lookups therefore
 * test the loaded flag as well as the handle, name or index.
 */
#include "engine/core/SceneManager.h"

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/core/internal/SceneState.h"

namespace engine {
namespace {

internal::SceneState& S() { return Engine::Require().scenes(); }

void LogMissingScene(std::string_view what) {
    Debug::LogError("Scene '" + std::string(what) +
                    "' couldn't be loaded because it has not been added to the build settings.");
}

internal::SceneData* FindLoaded(int handle) {
    for (auto& s : S().loaded)
        if (s->handle == handle && s->loaded) return s.get();
    return nullptr;
}

} // namespace

int SceneManager::RegisterScene(std::string name, SceneBuilder builder) {
    auto& build = S().build;
    for (std::size_t i = 0; i < build.size(); ++i)
        if (build[i].name == name) {
            // A known name keeps its build index and only gets a new builder, so indices handed
            // out earlier stay right.
            build[i].builder = std::move(builder);
            return static_cast<int>(i);
        }
    build.push_back({std::move(name), std::move(builder)});
    return static_cast<int>(build.size()) - 1;
}

int SceneManager::sceneCountInBuildSettings() { return static_cast<int>(S().build.size()); }

int SceneManager::GetBuildIndexByName(std::string_view name) {
    const auto& build = S().build;
    for (std::size_t i = 0; i < build.size(); ++i)
        if (build[i].name == name) return static_cast<int>(i);
    return -1;
}

std::string SceneManager::GetSceneNameByBuildIndex(int buildIndex) {
    const auto& build = S().build;
    if (buildIndex < 0 || buildIndex >= static_cast<int>(build.size())) return {};
    return build[static_cast<std::size_t>(buildIndex)].name;
}

std::shared_ptr<AsyncOperation> SceneManager::Enqueue(int buildIndex, LoadSceneMode mode) {
    // A failed name lookup arrives here as -1, so unknown names and bad indices share this check,
    // and the callers log the error.
    if (buildIndex < 0 || buildIndex >= sceneCountInBuildSettings()) return nullptr;
    auto op = std::make_shared<internal::EngineOperation>();
    S().pending.push_back({internal::PendingSceneOp::Kind::Load, buildIndex, 0, mode, op});
    return op;
}

// This load is queued like an asynchronous one; only the operation is dropped, so the scene is not
// there yet on return.
void SceneManager::LoadScene(std::string_view name, LoadSceneMode mode) { LoadSceneAsync(name, mode); }

void SceneManager::LoadScene(int buildIndex, LoadSceneMode mode) { LoadSceneAsync(buildIndex, mode); }

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(std::string_view name, LoadSceneMode mode) {
    auto op = Enqueue(GetBuildIndexByName(name), mode);
    if (!op) LogMissingScene(name);
    return op;
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(int buildIndex, LoadSceneMode mode) {
    auto op = Enqueue(buildIndex, mode);
    if (!op) LogMissingScene("build index " + std::to_string(buildIndex));
    return op;
}

std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(std::string_view name) {
    return UnloadSceneAsync(GetSceneByName(name));
}

std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(Scene scene) {
    // The search covers just the loaded list, so the persistent scene, the staging area and a
    // scene still being built are refused here.
    if (!FindLoaded(scene.handle())) {
        Debug::LogError("Scene to unload is invalid");
        return nullptr;
    }
    if (sceneCount() <= 1) {
        Debug::LogError("Unloading the last loaded scene " + scene.name() + " is not supported.");
        return nullptr;
    }
    auto op = std::make_shared<internal::EngineOperation>();
    S().pending.push_back({internal::PendingSceneOp::Kind::Unload, -1, scene.handle(), LoadSceneMode::Single, op});
    return op;
}

std::shared_ptr<AsyncOperation> UnloadUnusedAssets() {
    auto op = std::make_shared<internal::EngineOperation>();
    Engine::Require().scenes().pending.push_back(
        {internal::PendingSceneOp::Kind::UnloadAssets, -1, 0, LoadSceneMode::Single, op});
    return op;
}

void SceneManager::ProcessPending() {
    auto& pending = S().pending;
    // Requests made while these run (a LoadScene in Awake) wait for the next frame.
    for (std::size_t n = pending.size(); n > 0 && !pending.empty(); --n) {
        auto& front = pending.front();
        if (front.kind == internal::PendingSceneOp::Kind::Load) {
            if (front.operation->progress() < 0.9f) front.operation->SetProgress(0.9f);
            // A held load stays at the front and ends the pass, so unloads queued behind it wait
            // too.
            if (!front.operation->allowSceneActivation()) return;
        }
        // The request leaves the queue before it runs, because builders and event handlers may
        // append new ones meanwhile.
        internal::PendingSceneOp op = std::move(front);
        pending.pop_front();
        switch (op.kind) {
        case internal::PendingSceneOp::Kind::Load: Activate(op.buildIndex, op.mode); break;
        case internal::PendingSceneOp::Kind::Unload: UnloadNow(op.handle); break;
        case internal::PendingSceneOp::Kind::UnloadAssets: break;
        }
        // The operation completes after the scene events have fired, so code waiting on it finds
        // the work done.
        op.operation->Complete();
    }
}

void SceneManager::Activate(int buildIndex, LoadSceneMode mode) {
    auto& s = S();
    // A copy, because the builder may register scenes while it runs, which can move the entries or
    // replace this very builder.
    const auto entry = s.build[static_cast<std::size_t>(buildIndex)];
    internal::SceneData& data = s.Add(entry.name, buildIndex);
    const Scene incoming(data.handle);
    const Scene previous(s.active);
    if (mode == LoadSceneMode::Single) {
        // Objects made while the outgoing scenes go land in the incoming one.
        s.active = data.handle;
        // Handles are collected first because UnloadNow erases from the list being walked. When B
        // replaces the active scene A, B is already active here, so UnloadNow(A) sees no change of
        // active scene. The events are then sceneUnloaded(A), activeSceneChanged(A, B) and
        // sceneLoaded(B), with one change reported instead of two.
        std::vector<int> outgoing;
        for (auto& scene : s.loaded)
            if (scene->handle != data.handle) outgoing.push_back(scene->handle);
        for (int handle : outgoing) UnloadNow(handle);
    }
    if (entry.builder) {
        internal::BuildTargetScope scope(s, data.handle);
        entry.builder(incoming);
    }
    // The flag is set before the roots wake, so their Awake code already finds this scene among
    // the loaded ones.
    data.loaded = true;
    // Waking one root may destroy another or add new ones, so the loop runs over a snapshot of
    // weak handles and skips those that have died.
    std::vector<Ref<GameObject>> roots;
    for (Transform* t : data.roots) roots.emplace_back(t->gameObject());
    for (auto& root : roots)
        if (root) root->RefreshHierarchyState();
    if (mode == LoadSceneMode::Single) s.activeSceneChanged.Invoke(previous, incoming);
    s.sceneLoaded.Invoke(incoming, mode);
}

void SceneManager::UnloadNow(int handle) {
    auto& s = S();
    internal::SceneData* data = FindLoaded(handle);
    // A queued unload may find its scene already gone, for example after a Single load ahead of
    // it; it then does nothing and fires no event.
    if (!data) return;
    const Scene leaving(handle);
    bool activeChanged = false;
    // The active role passes to the first other loaded scene before any object is destroyed. With
    // A active and B and C loaded after it, unloading A makes B active, and the events are
    // activeSceneChanged(A, B), then sceneUnloaded(A).
    if (s.active == handle) {
        for (auto& other : s.loaded)
            if (other->handle != handle && other->loaded) {
                s.active = other->handle;
                activeChanged = true;
                break;
            }
    }
    // The flag falls first, so lookups made during the teardown no longer find this scene. The
    // loop reads the root list afresh each time because destroying one object can change it.
    data->loaded = false;
    while (!data->roots.empty()) Object::DestroyImmediate(data->roots.front()->gameObject());
    for (auto it = s.loaded.begin(); it != s.loaded.end(); ++it)
        if ((*it)->handle == handle) {
            // The record is kept, not freed, so handlers of the events below can still read the
            // leaving scene's name and build index.
            s.unloaded.push_back(std::move(*it));
            s.loaded.erase(it);
            break;
        }
    if (activeChanged) s.activeSceneChanged.Invoke(leaving, Scene(s.active));
    s.sceneUnloaded.Invoke(leaving);
}

Scene SceneManager::GetActiveScene() { return Scene(S().active); }

bool SceneManager::SetActiveScene(Scene scene) {
    auto& s = S();
    if (!FindLoaded(scene.handle())) return false;
    // Choosing the scene that is already active succeeds without firing the event.
    if (s.active == scene.handle()) return true;
    const Scene previous(s.active);
    s.active = scene.handle();
    s.activeSceneChanged.Invoke(previous, scene);
    return true;
}

Scene SceneManager::GetSceneByName(std::string_view name) {
    for (auto& scene : S().loaded)
        if (scene->loaded && scene->name == name) return Scene(scene->handle);
    return {};
}

Scene SceneManager::GetSceneByBuildIndex(int buildIndex) {
    for (auto& scene : S().loaded)
        if (scene->loaded && scene->buildIndex == buildIndex) return Scene(scene->handle);
    return {};
}

int SceneManager::sceneCount() {
    int n = 0;
    for (auto& scene : S().loaded) n += scene->loaded;
    return n;
}

Scene SceneManager::GetSceneAt(int index) {
    // The index counts down on loaded scenes only. With A loaded, B being built and C loaded,
    // index 1 drops to 0 at A, skips B and returns C. A negative or too large index gives the
    // default handle.
    for (auto& scene : S().loaded)
        if (scene->loaded && index-- == 0) return Scene(scene->handle);
    return {};
}

Event<Scene, LoadSceneMode>& SceneManager::sceneLoaded() { return S().sceneLoaded; }
Event<Scene>& SceneManager::sceneUnloaded() { return S().sceneUnloaded; }
Event<Scene, Scene>& SceneManager::activeSceneChanged() { return S().activeSceneChanged; }

} // namespace engine
