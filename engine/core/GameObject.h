#pragma once
#include "engine/core/Component.h"
#include "engine/core/FunctionRef.h"
#include "engine/core/Scene.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace engine {

class Transform;
namespace internal {
class TagRegistry;
}

// A node of a scene: name, tag, layer, own active flag, a transform and its
// components. Objects are created into the scene being built (a scene
// builder or a template) or else into the active scene, and are owned by the
// engine: app code keeps Ref<GameObject>, never an owning pointer.
class GameObject final : public Object {
public:
    static GameObject* Create(std::string name = "New Game Object");
    // An object whose transform is of a type derived from Transform.
    template <typename TTransform>
        requires std::is_base_of_v<Transform, TTransform>
    static GameObject* CreateWith(std::string name) {
        return CreateWithTransform(std::move(name), std::make_unique<TTransform>());
    }
    ~GameObject() override;

    const std::string& name() const { return name_; }
    void name(std::string value) { name_ = std::move(value); }
    const std::string& tag() const { return tag_; }
    void tag(std::string value);
    bool CompareTag(std::string_view value) const { return tag_ == value; }
    int32_t layer() const { return layer_; }
    // The layer decides which cameras show the object and what hits it: a change moves
    // ChangeStamp::Settings.
    void layer(int32_t value);

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool value);

    Transform* transform() const { return transform_; }
    Scene scene() const { return Scene(sceneHandle_); }

    // Adds a component; Awake and OnEnable run inside this call when the
    // object is active in the hierarchy.
    template <typename T>
        requires std::is_base_of_v<Component, T>
    T* AddComponent() {
        auto component = std::make_unique<T>();
        T* raw = component.get();
        Attach(std::move(component));
        return raw;
    }

    template <typename T>
    T* GetComponent() const {
        internal::FirstOfType<T> visitor;
        VisitOwnComponents(visitor);
        return visitor.found;
    }
    template <typename T>
    std::vector<T*> GetComponents() const {
        internal::AllOfType<T> visitor;
        VisitOwnComponents(visitor);
        return std::move(visitor.found);
    }
    // This object and its descendants, depth first, this object first.
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        internal::FirstOfType<T> visitor;
        VisitComponentsInChildren(includeInactive, visitor);
        return visitor.found;
    }
    template <typename T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        internal::AllOfType<T> visitor;
        VisitComponentsInChildren(includeInactive, visitor);
        return std::move(visitor.found);
    }
    // This object and its ancestors, nearest first.
    template <typename T>
    T* GetComponentInParent(bool includeInactive = false) const {
        internal::FirstOfType<T> visitor;
        VisitComponentsInParents(includeInactive, visitor);
        return visitor.found;
    }
    template <typename T>
    std::vector<T*> GetComponentsInParent(bool includeInactive = false) const {
        internal::AllOfType<T> visitor;
        VisitComponentsInParents(includeInactive, visitor);
        return std::move(visitor.found);
    }

    // Active objects of the loaded scenes, in the order VisitLoadedObjects
    // meets them. Find takes a name, or a path of names separated by "/" (a
    // leading "/" asks for a root object); the tag lookups read the engine's
    // file of active objects by tag instead of walking the scenes.
    static GameObject* Find(std::string_view nameOrPath);
    // Every object Find could answer, in that order (Find gives the first).
    static std::vector<GameObject*> FindAll(std::string_view nameOrPath);
    static GameObject* FindWithTag(std::string_view tag);
    static GameObject* FindGameObjectWithTag(std::string_view tag) { return FindWithTag(tag); }
    static std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag);

    // Visitors behind the lookups; each stops (and returns true) when the
    // visitor returns true.
    bool VisitOwnComponents(FunctionRef<bool(Component*)> visit) const;
    bool VisitComponentsInChildren(bool includeInactive, FunctionRef<bool(Component*)> visit) const;
    bool VisitComponentsInParents(bool includeInactive, FunctionRef<bool(Component*)> visit) const;
    // This object and its descendants, depth first.
    bool VisitTree(bool includeInactive, FunctionRef<bool(GameObject*)> visit);
    // Every object of the loaded scenes (then the persistent one), roots in
    // scene order, each searched depth first.
    static bool VisitLoadedObjects(bool includeInactive, FunctionRef<bool(GameObject*)> visit);
    // The object's position in that order: its scene's, then its sibling
    // index at every level from the root; compares as the visit meets objects.
    std::vector<int32_t> SceneOrder() const;

private:
    friend class Engine;
    friend class Transform;
    friend class Object;
    friend class SceneManager;
    friend class internal::TagRegistry;

    GameObject(std::string name, std::unique_ptr<Transform> transform);
    static GameObject* CreateWithTransform(std::string name, std::unique_ptr<Transform> transform);
    void Attach(std::unique_ptr<Component> component);

    // Recomputes activeInHierarchy for this object and its descendants and
    // runs the life-cycle steps of the components whose state changed.
    void RefreshHierarchyState();
    bool ComputeActiveInHierarchy() const;
    void SetSceneRecursive(int handle);

    std::string name_;
    std::string tag_ = "Untagged";
    int32_t layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    int sceneHandle_ = 0;
    Transform* transform_ = nullptr;
    std::vector<std::unique_ptr<Component>> components_;
    // The tag registry's list this object is filed in (none while it is
    // inactive or destroyed) and its place in that list.
    std::vector<GameObject*>* tagList_ = nullptr;
    std::size_t tagSlot_ = 0;
};

template <typename T>
T* Component::GetComponent() const {
    return gameObject_->GetComponent<T>();
}
template <typename T>
std::vector<T*> Component::GetComponents() const {
    return gameObject_->GetComponents<T>();
}
template <typename T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return gameObject_->GetComponentInChildren<T>(includeInactive);
}
template <typename T>
std::vector<T*> Component::GetComponentsInChildren(bool includeInactive) const {
    return gameObject_->GetComponentsInChildren<T>(includeInactive);
}
template <typename T>
T* Component::GetComponentInParent(bool includeInactive) const {
    return gameObject_->GetComponentInParent<T>(includeInactive);
}
template <typename T>
std::vector<T*> Component::GetComponentsInParent(bool includeInactive) const {
    return gameObject_->GetComponentsInParent<T>(includeInactive);
}

template <typename T>
T* Object::FindObjectOfType(bool includeInactive) {
    internal::FirstOfType<T> visitor;
    VisitSceneComponents(includeInactive, visitor);
    return visitor.found;
}

template <typename T>
std::vector<T*> Object::FindObjectsOfType(bool includeInactive) {
    internal::AllOfType<T> visitor;
    VisitSceneComponents(includeInactive, visitor);
    return std::move(visitor.found);
}

} // namespace engine
