#include "engine/core/GameObject.h"

#include "engine/core/ChangeStamp.h"
#include "engine/core/Engine.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/core/internal/SceneState.h"
#include "engine/core/internal/TagRegistry.h"

#include <algorithm>

namespace engine {
namespace {

internal::TagRegistry& Tagged() { return Engine::Require().scenes().tagged; }

} // namespace

GameObject::GameObject(std::string name, std::unique_ptr<Transform> transform) : name_(std::move(name)) {
    transform_ = transform.get();
    transform_->gameObject_ = this;
    components_.push_back(std::move(transform));
}

GameObject::~GameObject() {
    internal::TagRegistry::Remove(*this);
    // Later components may refer to earlier ones (the transform is first).
    while (!components_.empty()) components_.pop_back();
}

GameObject* GameObject::Create(std::string name) { return CreateWithTransform(std::move(name), std::make_unique<Transform>()); }

GameObject* GameObject::CreateWithTransform(std::string name, std::unique_ptr<Transform> transform) {
    auto& scenes = Engine::Require().scenes();
    auto* go = new GameObject(std::move(name), std::move(transform));
    go->sceneHandle_ = scenes.CreationTarget();
    scenes.Find(go->sceneHandle_)->roots.push_back(go->transform_);
    go->activeInHierarchy_ = go->ComputeActiveInHierarchy();
    Tagged().Update(*go);
    return go;
}

void GameObject::tag(std::string value) {
    if (tag_ == value) return;
    internal::TagRegistry::Remove(*this);
    tag_ = std::move(value);
    Tagged().Update(*this);
}

void GameObject::layer(int32_t value) {
    if (layer_ == value) return;
    layer_ = value;
    ChangeStamp::SettingsChanged();
}

void GameObject::Attach(std::unique_ptr<Component> component) {
    Component* raw = component.get();
    raw->gameObject_ = this;
    components_.push_back(std::move(component));
    ChangeStamp::HierarchyChanged();
    if (IsAlive()) raw->SyncLifeState();
}

void GameObject::SetActive(bool value) {
    if (activeSelf_ == value) return;
    activeSelf_ = value;
    RefreshHierarchyState();
}

bool GameObject::ComputeActiveInHierarchy() const {
    if (!activeSelf_) return false;
    if (Transform* p = transform_->parent()) return p->gameObject()->activeInHierarchy_;
    const auto* scene = Engine::Require().scenes().Find(sceneHandle_);
    return scene && scene->loaded;
}

void GameObject::RefreshHierarchyState() {
    if (!IsAlive() || ComputeActiveInHierarchy() == activeInHierarchy_) return;
    ChangeStamp::HierarchyChanged();
    // Depth first, each object's children read when its own turn has come: hooks may change the tree
    // while it is walked, and an object that an earlier hook created under a later object of the walk
    // (an OnEnable building a child of its sibling) takes its state with that object. An object whose
    // state stays leaves its children as they are.
    std::vector<Ref<GameObject>> todo{Ref<GameObject>(this)};
    std::vector<Ref<Component>> components;
    while (!todo.empty()) {
        GameObject* go = todo.back().get();
        todo.pop_back();
        if (!go) continue;
        const bool now = go->ComputeActiveInHierarchy();
        if (now == go->activeInHierarchy_) continue;
        go->activeInHierarchy_ = now;
        Tagged().Update(*go);
        components.clear();
        for (auto& c : go->components_)
            if (!c->removed_) components.emplace_back(c.get());
        for (auto& c : components)
            if (c) c->SyncLifeState();
        if (!go->IsAlive()) continue;
        const std::vector<Transform*>& children = go->transform_->children();
        for (auto it = children.rbegin(); it != children.rend(); ++it) todo.emplace_back((*it)->gameObject());
    }
}

void GameObject::SetSceneRecursive(int handle) {
    sceneHandle_ = handle;
    ChangeStamp::HierarchyChanged();
    for (Transform* child : transform_->children()) child->gameObject()->SetSceneRecursive(handle);
}

std::vector<int32_t> GameObject::SceneOrder() const {
    std::vector<int32_t> order;
    const Transform* t = transform_;
    for (; t->parent(); t = t->parent()) order.push_back(t->GetSiblingIndex());
    order.push_back(t->GetSiblingIndex());
    // Loaded scenes in load order, then the persistent scene.
    const auto& loaded = Engine::Require().scenes().loaded;
    int32_t scene = 0;
    while (scene < static_cast<int32_t>(loaded.size()) &&
           loaded[static_cast<std::size_t>(scene)]->handle != sceneHandle_)
        ++scene;
    order.push_back(scene);
    return {order.rbegin(), order.rend()};
}

bool GameObject::VisitOwnComponents(FunctionRef<bool(Component*)> visit) const {
    for (const auto& c : components_)
        if (!c->removed_ && visit(c.get())) return true;
    return false;
}

bool GameObject::VisitTree(bool includeInactive, FunctionRef<bool(GameObject*)> visit) {
    if (!includeInactive && !activeInHierarchy_) return false;
    if (visit(this)) return true;
    for (Transform* child : transform_->children())
        if (child->gameObject()->VisitTree(includeInactive, visit)) return true;
    return false;
}

bool GameObject::VisitComponentsInChildren(bool includeInactive, FunctionRef<bool(Component*)> visit) const {
    return const_cast<GameObject*>(this)->VisitTree(includeInactive,
                                                    [&](GameObject* go) { return go->VisitOwnComponents(visit); });
}

bool GameObject::VisitComponentsInParents(bool includeInactive, FunctionRef<bool(Component*)> visit) const {
    for (const GameObject* go = this; go;) {
        if ((includeInactive || go->activeInHierarchy_) && go->VisitOwnComponents(visit)) return true;
        Transform* p = go->transform_->parent();
        go = p ? p->gameObject() : nullptr;
    }
    return false;
}

bool GameObject::VisitLoadedObjects(bool includeInactive, FunctionRef<bool(GameObject*)> visit) {
    auto& scenes = Engine::Require().scenes();
    auto visitScene = [&](internal::SceneData& scene) {
        if (!scene.loaded) return false;
        const std::vector<Transform*> roots = scene.roots;
        for (Transform* root : roots)
            if (root->gameObject()->VisitTree(includeInactive, visit)) return true;
        return false;
    };
    for (auto& scene : scenes.loaded)
        if (visitScene(*scene)) return true;
    return visitScene(scenes.persistent);
}

namespace {

// True when the object's name and its ancestors' names match the path's
// parts from the end; a leading "/" asks for the top part to be a root.
bool MatchesPath(GameObject* go, std::string_view path) {
    const bool rooted = !path.empty() && path.front() == '/';
    if (rooted) path.remove_prefix(1);
    Transform* t = go->transform();
    while (true) {
        const std::size_t slash = path.rfind('/');
        const std::string_view part = slash == std::string_view::npos ? path : path.substr(slash + 1);
        if (!t || t->gameObject()->name() != part) return false;
        if (slash == std::string_view::npos) return !rooted || t->parent() == nullptr;
        path = path.substr(0, slash);
        t = t->parent();
    }
}

} // namespace

GameObject* GameObject::Find(std::string_view nameOrPath) {
    GameObject* found = nullptr;
    VisitLoadedObjects(false, [&](GameObject* go) {
        if (MatchesPath(go, nameOrPath)) found = go;
        return found != nullptr;
    });
    return found;
}

std::vector<GameObject*> GameObject::FindAll(std::string_view nameOrPath) {
    std::vector<GameObject*> found;
    VisitLoadedObjects(false, [&](GameObject* go) {
        if (MatchesPath(go, nameOrPath)) found.push_back(go);
        return false;
    });
    return found;
}

namespace {

// True when VisitLoadedObjects reaches the object: it and every ancestor are
// active in the hierarchy (a hook may run while a subtree's flags are being
// brought up to date) and its scene is loaded.
bool ReachedByVisit(const GameObject* go) {
    if (!go->scene().isLoaded()) return false;
    for (const Transform* t = go->transform(); t; t = t->parent())
        if (!t->gameObject()->activeInHierarchy()) return false;
    return true;
}

// The filed objects of the tag that the visit reaches, in the order it meets them.
std::vector<GameObject*> TaggedInSceneOrder(std::string_view tag) {
    std::vector<GameObject*> reached;
    for (GameObject* go : Tagged().Filed(tag))
        if (ReachedByVisit(go)) reached.push_back(go);
    if (reached.size() < 2) return reached;
    std::vector<std::pair<std::vector<int32_t>, GameObject*>> placed;
    placed.reserve(reached.size());
    for (GameObject* go : reached) placed.emplace_back(go->SceneOrder(), go);
    std::sort(placed.begin(), placed.end());
    for (std::size_t i = 0; i < placed.size(); ++i) reached[i] = placed[i].second;
    return reached;
}

} // namespace

GameObject* GameObject::FindWithTag(std::string_view tag) {
    const std::vector<GameObject*> found = TaggedInSceneOrder(tag);
    return found.empty() ? nullptr : found.front();
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(std::string_view tag) { return TaggedInSceneOrder(tag); }

} // namespace engine
