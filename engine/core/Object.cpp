/*
 * Gives each object its id and life flag, and carries out destruction, moves to the persistent
 * scene and placement of template copies. Destruction has two stages: marking clears life flags
 * and stops routines and delayed calls, then teardown runs the hooks and frees the memory. Destroy
 * marks at once and queues the teardown for ProcessDestruction, whereas DestroyImmediate does both
 * in one call. The queues hold raw pointers, so an object must leave its queue before it is freed.
 */
#include "engine/core/Object.h"

#include "engine/core/ChangeStamp.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/Transform.h"
#include "engine/core/internal/Destruction.h"
#include "engine/core/internal/Lifecycle.h"
#include "engine/core/internal/SceneState.h"
#include "engine/core/internal/TagRegistry.h"

#include <algorithm>
#include <atomic>

namespace engine {
namespace {

std::atomic<int32_t> nextInstanceId{1};

// A snapshot, inactive objects included, so callers can change the tree while going through it.
// The visitor returns false to keep the walk going.
std::vector<GameObject*> TreeOf(GameObject* root) {
    std::vector<GameObject*> out;
    root->VisitTree(true, [&](GameObject* go) {
        out.push_back(go);
        return false;
    });
    return out;
}

} // namespace

// lifeView_ shares the flag of life_ as read-only, and relies on life_ being declared before it.
// The flag lives on the heap, so holders can still read it after the object is freed.
Object::Object()
    : instanceId_(nextInstanceId.fetch_add(1)), life_(std::make_shared<bool>(true)), lifeView_(life_) {}

// Clearing the flag here covers objects freed without having been marked, as in the last step of
// DestroyEverything.
Object::~Object() {
    *life_ = false;
    // Taken out first: a released callback's captures may free other objects, or this one's list.
    const std::vector<std::weak_ptr<internal::OwnedCall>> owned = std::move(owned_);
    for (const auto& weak : owned)
        if (const std::shared_ptr<internal::OwnedCall> call = weak.lock()) call->Release();
}

// With 8 entries at capacity 8, 6 of them expired, the list shrinks to 2 and the new entry needs
// no reallocation.
void Object::Own(std::weak_ptr<internal::OwnedCall> call) const {
    // Callbacks that are gone leave the list before it grows, so a long-lived owner that binds a
    // callback for each request keeps a list as long as its pending ones.
    if (owned_.size() == owned_.capacity())
        std::erase_if(owned_, [](const std::weak_ptr<internal::OwnedCall>& weak) { return weak.expired(); });
    owned_.push_back(std::move(call));
}

void Object::MarkComponent(Component* component) {
    component->MarkDestroyed();
    ChangeStamp::HierarchyChanged();
    if (auto* b = dynamic_cast<MonoBehaviour*>(component)) {
        // RunDestroyHook and the behaviour's destructor report the same behaviour again, so
        // Destroyed has to accept repeats.
        Engine::Require().lifecycle().Destroyed(b);
        b->StopAllCoroutines();
        b->CancelInvoke();
    }
}

void Object::MarkTree(GameObject* root) {
    ChangeStamp::HierarchyChanged();
    for (GameObject* go : TreeOf(root)) {
        go->MarkDestroyed();
        internal::TagRegistry::Remove(*go);
        for (auto& c : go->components_)
            if (c->IsAlive()) MarkComponent(c.get());
    }
}

void Object::Destroy(Object* obj, float t) {
    if (!obj || !obj->IsAlive()) return;
    auto& destruction = Engine::Require().destruction();
    if (t > 0.0f) {
        // The object stays alive until the time is due. The life flag is stored beside the raw
        // pointer because the object may be freed earlier by other means.
        destruction.timed.push_back({obj->lifeFlag(), obj, Engine::Require().time().time + t});
        return;
    }
    if (auto* go = dynamic_cast<GameObject*>(obj)) {
        MarkTree(go);
        // Out of child enumeration and lookups at once; torn down at the end of the frame.
        go->transform_->Unlink();
        destruction.objects.push_back(go);
    } else if (auto* c = dynamic_cast<Component*>(obj)) {
        if (dynamic_cast<Transform*>(c)) {
            Debug::LogError("Destroying the transform component is not permitted. Destroy the game object instead.");
            return;
        }
        MarkComponent(c);
        // The component stays in its object's list until teardown; this flag tells it apart until
        // then.
        c->removed_ = true;
        destruction.components.push_back(c);
    }
}

void Object::DestroyImmediate(Object* obj) {
    if (!obj) return;
    auto& destruction = Engine::Require().destruction();
    if (auto* go = dynamic_cast<GameObject*>(obj)) {
        auto pending = std::find(destruction.objects.begin(), destruction.objects.end(), go);
        // A queued object is already marked, so it only leaves the queue and is torn down now. One
        // that is neither queued nor alive belongs to a teardown handled elsewhere, such as a
        // child of a queued root, and is left alone.
        if (pending != destruction.objects.end()) destruction.objects.erase(pending);
        else if (go->IsAlive()) MarkTree(go);
        else return;
        Teardown(go);
    } else if (auto* c = dynamic_cast<Component*>(obj)) {
        if (dynamic_cast<Transform*>(c)) {
            Destroy(c);  // logs the refusal
            return;
        }
        auto pending = std::find(destruction.components.begin(), destruction.components.end(), c);
        if (pending != destruction.components.end()) destruction.components.erase(pending);
        else if (c->IsAlive()) MarkComponent(c);
        else return;
        c->removed_ = true;
        TeardownComponent(c);
    }
}

void Object::Teardown(GameObject* root) {
    auto& destruction = Engine::Require().destruction();
    const std::vector<GameObject*> tree = TreeOf(root);
    std::vector<Component*> components;
    for (GameObject* go : tree) {
        // Cleared for the whole tree before any hook runs, so hooks see every object of it as
        // inactive.
        go->activeInHierarchy_ = false;
        for (auto& c : go->components_) components.push_back(c.get());
    }
    // Components of the tree that were destroyed on their own go with it.
    std::erase_if(destruction.components, [&](Component* c) {
        return std::find(components.begin(), components.end(), c) != components.end();
    });
    // Two passes, so every OnDisable in the tree has run before the first OnDestroy, and nothing
    // is freed until both are done.
    for (Component* c : components) c->DisableForDestroy();
    for (Component* c : components) c->RunDestroyHook();
    Free(root);
}

void Object::TeardownComponent(Component* component) {
    component->DisableForDestroy();
    component->RunDestroyHook();
    auto& list = component->gameObject_->components_;
    // Erasing the owning pointer frees the component; the argument must not be used after this.
    std::erase_if(list, [&](const std::unique_ptr<Component>& c) { return c.get() == component; });
}

void Object::Free(GameObject* root) {
    Transform* t = root->transform_;
    // Children linked under the root while its hooks ran are freed with it.
    while (!t->children_.empty()) Free(t->children_.back()->gameObject());
    // Unlinking also takes a child out of its parent's children_, which is what lets the loop
    // above end.
    t->Unlink();
    delete root;
}

void Object::ProcessDestruction() {
    Engine& engine = Engine::Require();
    auto& destruction = engine.destruction();
    const double now = engine.time().time;
    std::vector<internal::Destruction::Timed> due;
    std::erase_if(destruction.timed, [&](const internal::Destruction::Timed& entry) {
        // The object may already be freed, so only the shared flag is read and the entry is
        // dropped.
        if (!*entry.life) return true;
        if (!internal::DeadlineReached(now, entry.due)) return false;
        due.push_back(entry);
        return true;
    });
    // The flag is checked again because an earlier entry can take a later one with it: when a
    // parent and its child are both due, destroying the parent marks the child.
    for (auto& entry : due)
        if (*entry.life) Destroy(entry.object);
    // Teardown hooks may destroy more; those go in the same pass.
    while (!destruction.objects.empty() || !destruction.components.empty()) {
        if (!destruction.components.empty()) {
            Component* c = destruction.components.front();
            // Taken off the queue before teardown, since hooks can add to the queue or call
            // DestroyImmediate on the same component.
            destruction.components.erase(destruction.components.begin());
            TeardownComponent(c);
            continue;
        }
        GameObject* go = destruction.objects.front();
        destruction.objects.erase(destruction.objects.begin());
        Teardown(go);
    }
}

void Object::DestroyEverything() {
    auto& scenes = Engine::Require().scenes();
    auto& destruction = Engine::Require().destruction();
    auto everyScene = [&](auto&& f) {
        for (auto& s : scenes.loaded) f(*s);
        f(scenes.persistent);
        f(scenes.staging);
    };
    // Teardown hooks may create new objects; a few rounds take those too.
    for (int round = 0; round < 8; ++round) {
        // Only a round that starts with empty queues and meets no root ends the work early;
        // otherwise another round looks for what the hooks left behind.
        bool any = !destruction.objects.empty() || !destruction.components.empty();
        everyScene([&](internal::SceneData& s) {
            while (!s.roots.empty()) {
                any = true;
                DestroyImmediate(s.roots.front()->gameObject());
            }
        });
        // Everything goes now, so pending delays no longer matter.
        destruction.timed.clear();
        ProcessDestruction();
        if (!any) return;
    }
    // Whatever the hooks keep creating is freed without further hooks.
    everyScene([&](internal::SceneData& s) {
        while (!s.roots.empty()) Free(s.roots.front()->gameObject());
    });
}

void Object::DontDestroyOnLoad(Object* obj) {
    GameObject* go = dynamic_cast<GameObject*>(obj);
    if (!go)
        if (auto* c = dynamic_cast<Component*>(obj)) go = c->gameObject();
    if (!go || !go->IsAlive()) return;
    if (go->transform_->parent_) {
        Debug::LogWarning("DontDestroyOnLoad only works for root GameObjects or components on root GameObjects.");
        return;
    }
    auto& scenes = Engine::Require().scenes();
    // Already persistent: relinking would gain nothing.
    if (go->sceneHandle_ == scenes.persistent.handle) return;
    go->transform_->Unlink();
    go->transform_->LinkTo(nullptr, scenes.persistent.handle);
    go->RefreshHierarchyState();
}

void Object::VisitSceneComponents(bool includeInactive, FunctionRef<bool(Component*)> visit) {
    // Passing the visitor's result on lets a true from one component end the walk over all scenes.
    GameObject::VisitLoadedObjects(includeInactive, [&](GameObject* go) { return go->VisitOwnComponents(visit); });
}

GameObject* Object::Place(GameObject* built, Transform* parent, bool worldPositionStays) {
    if (!built) return nullptr;
    built->name(built->name() + "(Clone)");
    Transform* t = built->transform_;
    if (parent) {
        t->SetParent(parent, worldPositionStays);
    } else {
        auto& scenes = Engine::Require().scenes();
        // Moves the copy as a root to the scene that takes new objects, and only then refreshes
        // its active state, so hooks find it in its final place.
        t->Unlink();
        t->LinkTo(nullptr, scenes.CreationTarget());
        built->RefreshHierarchyState();
    }
    return built;
}

GameObject* Object::Instantiate(const ObjectTemplate& original) { return Place(original.Build(), nullptr, false); }

GameObject* Object::Instantiate(const ObjectTemplate& original, Transform* parent, bool worldPositionStays) {
    return Place(original.Build(), parent, worldPositionStays);
}

GameObject* Object::Instantiate(const ObjectTemplate& original, const Vector3& position, const Quaternion& rotation,
                                Transform* parent) {
    GameObject* built = original.Build();
    if (!built) return nullptr;
    // Set as local values before the copy has its parent, so they count as world values. With an
    // unrotated, unscaled parent at (10, 0, 0), a position of (12, 0, 0) ends as local (2, 0, 0).
    built->transform_->localPosition(position);
    built->transform_->localRotation(rotation);
    // Placed at the world position and rotation before anything wakes up.
    return Place(built, parent, true);
}

} // namespace engine
