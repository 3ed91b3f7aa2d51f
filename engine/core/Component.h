#pragma once
#include "engine/core/Object.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine {

class GameObject;
class Transform;

// Something attached to a game object. Lookups made through a component act
// on its game object.
class Component : public Object {
public:
    GameObject* gameObject() const { return gameObject_; }
    Transform* transform() const;

    const std::string& name() const;
    void name(std::string value);
    const std::string& tag() const;
    void tag(std::string value);
    bool CompareTag(std::string_view value) const;

    template <typename T>
    T* GetComponent() const;
    template <typename T>
    std::vector<T*> GetComponents() const;
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <typename T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <typename T>
    T* GetComponentInParent(bool includeInactive = false) const;
    template <typename T>
    std::vector<T*> GetComponentsInParent(bool includeInactive = false) const;

protected:
    Component() = default;

private:
    friend class Behaviour;
    friend class GameObject;
    friend class Engine;
    friend class Object;
    // Life-cycle steps the engine drives; only behaviours act on them.
    // Brings Awake/OnEnable/OnDisable in line with the object's state.
    virtual void SyncLifeState() {}
    // Teardown: first OnDisable (and stopping routines) for every component
    // of the destroyed tree, then OnDestroy.
    virtual void DisableForDestroy() {}
    virtual void RunDestroyHook() {}

    GameObject* gameObject_ = nullptr;
    // Destroyed on its own (not with its object): no longer listed by it.
    bool removed_ = false;
};

} // namespace engine
