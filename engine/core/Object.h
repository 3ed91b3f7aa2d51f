#pragma once
#include "engine/core/FunctionRef.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace engine {
namespace internal {
// The body of a callback bound to an object (engine/core/OwnerBound.h), which the object releases
// when it is freed.
class OwnedCall {
public:
    virtual void Release() = 0;

protected:
    ~OwnedCall() = default;
};
} // namespace internal

class Component;
class GameObject;
class ObjectTemplate;
class Transform;
struct Vector3;
struct Quaternion;

// Base of everything that lives in a scene: game objects and their components.
// Each has an instance id and a life flag that Ref<T> watches; the flag turns
// false as soon as the object is destroyed (the actual teardown of a deferred
// Destroy follows at the end of the frame).
class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    int32_t GetInstanceID() const { return instanceId_; }
    // False once Destroy or DestroyImmediate was called for it (or its owner).
    bool IsAlive() const { return *life_; }
    const std::shared_ptr<const bool>& lifeFlag() const { return lifeView_; }
    // Keeps a callback bound to this object (engine/core/OwnerBound.h): released, with what it
    // captured, when the object is freed.
    void Own(std::weak_ptr<internal::OwnedCall> call) const;

    // Deferred destruction: the object counts as destroyed at once, its
    // OnDisable/OnDestroy run at the end of the frame (or after t seconds of
    // scaled time). Destroying a game object takes its children and components.
    static void Destroy(Object* obj, float t = 0.0f);
    static void DestroyImmediate(Object* obj);
    // Moves a root object (or the root object of a component) to the persistent scene.
    static void DontDestroyOnLoad(Object* obj);

    // Builds a copy of the template: named "<root name>(Clone)", placed at the
    // root of the active scene, or under parent keeping the template's local
    // placement (or its world placement when worldPositionStays), or at a given
    // world position and rotation.
    static GameObject* Instantiate(const ObjectTemplate& original);
    static GameObject* Instantiate(const ObjectTemplate& original, Transform* parent,
                                   bool worldPositionStays = false);
    static GameObject* Instantiate(const ObjectTemplate& original, const Vector3& position,
                                   const Quaternion& rotation, Transform* parent = nullptr);

    // The first component of type T (any class or interface; see
    // internal::CastTo) in the loaded scenes, in scene order, depth first; inactive
    // objects only when includeInactive.
    template <typename T>
    static T* FindObjectOfType(bool includeInactive = false);
    template <typename T>
    static std::vector<T*> FindObjectsOfType(bool includeInactive = false);

    // Visits every component of the loaded scenes in scene order until the
    // visitor returns true.
    static void VisitSceneComponents(bool includeInactive, FunctionRef<bool(Component*)> visit);

protected:
    void MarkDestroyed() { *life_ = false; }

private:
    friend class Engine;
    friend class SceneManager;
    // Counts a tree as destroyed: life flags off, behaviours leave the frame
    // hooks, their routines and delayed calls stop.
    static void MarkTree(GameObject* root);
    static void MarkComponent(Component* component);
    // OnDisable for the whole tree, then OnDestroy, then frees it.
    static void Teardown(GameObject* root);
    static void TeardownComponent(Component* component);
    static void Free(GameObject* root);
    // End of frame: timed destroys that are due, then every pending teardown.
    static void ProcessDestruction();
    // Engine shutdown: every object of every scene.
    static void DestroyEverything();
    static GameObject* Place(GameObject* built, Transform* parent, bool worldPositionStays);

    int32_t instanceId_;
    std::shared_ptr<bool> life_;
    std::shared_ptr<const bool> lifeView_;
    mutable std::vector<std::weak_ptr<internal::OwnedCall>> owned_;
};

} // namespace engine
