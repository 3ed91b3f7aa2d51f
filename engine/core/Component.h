#pragma once
#include "engine/core/ComponentKind.h"
#include "engine/core/Object.h"

#include <cstdint>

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

    // Whether the component is of the tagged type whose bit is given (see ComponentKind.h).
    bool HasKind(std::uint64_t bit) const { return (kinds_ & bit) != 0; }

protected:
    Component() = default;
    // Tells that the look of what the component draws changed: moves ChangeStamp::Look and
    // notes the change on its object (Transform::NoteChange).
    void LookChanged();
    // Called by the constructor of a type that declares itself a tagged kind.
    template <typename T>
    void TagKind() {
        kinds_ |= internal::KindBit<T>();
    }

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
    std::uint64_t kinds_ = 0;
    // Destroyed on its own (not with its object): no longer listed by it.
    bool removed_ = false;
};

namespace internal {

// The component as a T, or null (also for null): one bit test for tagged
// kinds, else dynamic_cast.
template <typename T>
T* CastTo(Component* c) {
    if constexpr (TaggedKind<T>) return c && c->HasKind(KindBit<T>()) ? static_cast<T*>(c) : nullptr;
    else return dynamic_cast<T*>(c);
}
template <typename T>
const T* CastTo(const Component* c) {
    return CastTo<T>(const_cast<Component*>(c));
}

// Visitors behind the typed lookups: the first component of type T, or all of them.
template <typename T>
struct FirstOfType {
    T* found = nullptr;
    bool operator()(Component* c) { return (found = CastTo<T>(c)) != nullptr; }
};
template <typename T>
struct AllOfType {
    std::vector<T*> found;
    bool operator()(Component* c) {
        if (T* t = CastTo<T>(c)) found.push_back(t);
        return false;
    }
};

} // namespace internal
} // namespace engine
