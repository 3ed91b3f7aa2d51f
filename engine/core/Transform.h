#pragma once
#include "engine/core/ChangeStamp.h"
#include "engine/core/Component.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

#include <cstring>
#include <string_view>
#include <vector>

namespace engine {

enum class Space { World, Self };

// Places an object and links it to its parent and its ordered children.
// RectTransform (UI) derives from it; GameObject::CreateWith<T> makes an
// object with a derived transform.
class Transform : public Component {
public:
    Transform() = default;

    // Hierarchy.
    Transform* parent() const { return parent_; }
    void parent(Transform* value) { SetParent(value, true); }
    // Re-parents under value (nullptr: root of the object's scene). With
    // worldPositionStays the world placement is kept, else the local one.
    void SetParent(Transform* value, bool worldPositionStays = true);
    Transform* root() const;
    // True for the ancestor itself too.
    bool IsChildOf(const Transform* ancestor) const;

    int childCount() const { return static_cast<int>(children_.size()); }
    Transform* GetChild(int index) const;
    const std::vector<Transform*>& children() const { return children_; }
    // Index among the parent's children (or among the scene's root objects).
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    // A child by name, or a descendant by a "/"-separated path of names;
    // inactive children included.
    Transform* Find(std::string_view path) const;

    // Placement.
    Vector3 localPosition() const { return localPosition_; }
    void localPosition(Vector3 value) { Place(localPosition_, value); }
    Quaternion localRotation() const { return localRotation_; }
    void localRotation(Quaternion value) { Place(localRotation_, value); }
    Vector3 localScale() const { return localScale_; }
    void localScale(Vector3 value) { Place(localScale_, value); }
    Vector3 localEulerAngles() const { return localRotation_.eulerAngles(); }
    void localEulerAngles(Vector3 value) { Place(localRotation_, Quaternion::Euler(value)); }

    Vector3 position() const;
    void position(Vector3 value);
    Quaternion rotation() const;
    void rotation(Quaternion value);
    Vector3 eulerAngles() const { return rotation().eulerAngles(); }
    void eulerAngles(Vector3 value) { rotation(Quaternion::Euler(value)); }
    // The world scale, ignoring the skew that rotated parents can add.
    Vector3 lossyScale() const;

    Vector3 right() const { return rotation() * Vector3::right(); }
    Vector3 up() const { return rotation() * Vector3::up(); }
    Vector3 forward() const { return rotation() * Vector3::forward(); }

    Matrix4x4 localToWorldMatrix() const;
    Matrix4x4 worldToLocalMatrix() const { return localToWorldMatrix().inverse(); }

    Vector3 TransformPoint(Vector3 point) const;
    Vector3 InverseTransformPoint(Vector3 point) const;
    Vector3 TransformDirection(Vector3 direction) const { return rotation() * direction; }
    Vector3 InverseTransformDirection(Vector3 direction) const {
        return Quaternion::Inverse(rotation()) * direction;
    }

    // Turns the forward axis towards the target (world space).
    void LookAt(Vector3 worldPosition, Vector3 worldUp = Vector3::up());
    void LookAt(const Transform& target, Vector3 worldUp = Vector3::up()) { LookAt(target.position(), worldUp); }
    void Rotate(Vector3 eulers, Space relativeTo = Space::Self);
    void Rotate(float x, float y, float z, Space relativeTo = Space::Self) { Rotate(Vector3{x, y, z}, relativeTo); }
    void Rotate(Vector3 axis, float angle, Space relativeTo = Space::Self);
    void Translate(Vector3 translation, Space relativeTo = Space::Self);
    void Translate(float x, float y, float z, Space relativeTo = Space::Self) {
        Translate(Vector3{x, y, z}, relativeTo);
    }

    // Where the drawn things of a part of the tree last changed, as stamps of ChangeStamp::Any
    // at the time: this object's own (its local placement, or the look of one of its
    // components) and that of this object or any below it. A drawing of an object's subtree
    // stands while its stamp below and those here of the objects above it stand, and while the
    // tree and the settings do (ChangeStamp::Hierarchy, ChangeStamp::Settings).
    std::uint64_t changedHere() const { return changedHere_; }
    std::uint64_t changedBelow() const { return changedBelow_; }
    // Notes such a change of this object, after the stamp it moved.
    void NoteChange();

private:
    friend class GameObject;
    friend class Object;
    friend class SceneManager;

    std::vector<Transform*>& Siblings() const;
    // Every write of the local placement goes through here: a value that
    // differs (in any bit) moves the placement stamp.
    template <typename V>
    void Place(V& field, V value) {
        if (std::memcmp(&field, &value, sizeof(V)) == 0) return;
        field = value;
        ChangeStamp::PlacementChanged();
        NoteChange();
    }
    // Unlinks from the parent's children or the scene's roots.
    void Unlink();
    // Links as the last child of newParent, or as the last root of the scene.
    void LinkTo(Transform* newParent, int sceneHandle);

    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    Vector3 localPosition_ = Vector3::zero();
    Quaternion localRotation_ = Quaternion::identity();
    Vector3 localScale_ = Vector3::one();
    std::uint64_t changedHere_ = 0;
    std::uint64_t changedBelow_ = 0;
};

} // namespace engine
