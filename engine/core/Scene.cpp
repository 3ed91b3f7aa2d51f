/*
 * Answers questions about scenes by looking an integer handle up in the current engine's records
 * on each call. Name and build index are also found for unloaded scenes, while the other queries
 * first require IsValid, which rejects those. SceneState owns the records and hands out the
 * handles.
 */
#include "engine/core/Scene.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/internal/SceneState.h"

namespace engine {
namespace {

const internal::SceneData* Data(int handle) {
    Engine* engine = Engine::Current();
    return engine ? engine->scenes().FindAny(handle) : nullptr;
}

} // namespace

bool Scene::IsValid() const {
    Engine* engine = Engine::Current();
    // Find also knows the staging area, so that handle has to be ruled out separately.
    return engine && handle_ != engine->scenes().staging.handle && engine->scenes().Find(handle_) != nullptr;
}

std::string Scene::name() const {
    const auto* d = Data(handle_);
    return d ? d->name : std::string();
}

int Scene::buildIndex() const {
    const auto* d = Data(handle_);
    return d ? d->buildIndex : -1;
}

// IsValid comes first: once it holds, Data finds the same record and cannot give nullptr.
bool Scene::isLoaded() const { return IsValid() && Data(handle_)->loaded; }

int Scene::rootCount() const { return IsValid() ? static_cast<int>(Data(handle_)->roots.size()) : 0; }

std::vector<GameObject*> Scene::GetRootObjects() const {
    std::vector<GameObject*> out;
    if (!IsValid()) return out;
    for (Transform* t : Data(handle_)->roots) out.push_back(t->gameObject());
    return out;
}

namespace internal {

SceneState::SceneState() {
    persistent.handle = nextHandle++;
    persistent.name = "DontDestroyOnLoad";
    persistent.loaded = true;
    staging.handle = nextHandle++;
    // The start scene goes into the loaded list and so counts as a scene; the persistent and
    // staging ones are separate members outside it.
    SceneData& start = Add("", -1);
    start.loaded = true;
    active = start.handle;
}

SceneData& SceneState::Add(std::string name, int buildIndex) {
    auto data = std::make_unique<SceneData>();
    data->handle = nextHandle++;
    data->name = std::move(name);
    data->buildIndex = buildIndex;
    loaded.push_back(std::move(data));
    // Each record has its own allocation, so this reference stays good while the list grows.
    return *loaded.back();
}

SceneData* SceneState::Find(int handle) {
    if (handle == persistent.handle) return &persistent;
    if (handle == staging.handle) return &staging;
    for (auto& s : loaded)
        if (s->handle == handle) return s.get();
    return nullptr;
}

const SceneData* SceneState::FindAny(int handle) const {
    if (const SceneData* s = const_cast<SceneState*>(this)->Find(handle)) return s;
    for (auto& s : unloaded)
        if (s->handle == handle) return s.get();
    return nullptr;
}

} // namespace internal
} // namespace engine
