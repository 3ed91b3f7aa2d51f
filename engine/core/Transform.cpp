/*
 * Computes world placement from local values by recursing through parent_, and turns world writes
 * back into local ones, which go through Place so that the change stamps move. World values are
 * not cached, so reading one walks up to the root. Re-parenting runs Unlink and then LinkTo; both
 * pick the list to edit through Siblings, which is the parent's children or, for a parentless
 * object, the roots of its scene.
 */
#include "engine/core/Transform.h"

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/internal/SceneState.h"

#include <algorithm>

namespace engine {
namespace {

// A zero divisor yields 0 instead of infinity or NaN, so a parent flattened on one axis still
// leaves finite local values.
float SafeDivide(float a, float b) { return b == 0.0f ? 0.0f : a / b; }

Vector3 DivideScale(Vector3 a, Vector3 b) {
    return {SafeDivide(a.x, b.x), SafeDivide(a.y, b.y), SafeDivide(a.z, b.z)};
}

} // namespace

std::vector<Transform*>& Transform::Siblings() const {
    if (parent_) return parent_->children_;
    return Engine::Require().scenes().Find(gameObject()->sceneHandle_)->roots;
}

void Transform::Unlink() {
    // A root whose scene is already gone has no list to leave, and Siblings would dereference null
    // for it. parent_ is cleared only after the erase because Siblings reads it.
    if (parent_ || Engine::Require().scenes().Find(gameObject()->sceneHandle_)) std::erase(Siblings(), this);
    parent_ = nullptr;
    ChangeStamp::HierarchyChanged();
}

void Transform::LinkTo(Transform* newParent, int sceneHandle) {
    parent_ = newParent;
    // The scene handle must change before Siblings is called: a new root is appended to the roots
    // of the scene that the handle names, which would otherwise be the old one.
    if (gameObject()->sceneHandle_ != sceneHandle) gameObject()->SetSceneRecursive(sceneHandle);
    Siblings().push_back(this);
    ChangeStamp::HierarchyChanged();
}

void Transform::NoteChange() {
    const std::uint64_t stamp = ChangeStamp::Any();
    changedHere_ = stamp;
    // Stops at the first ancestor already carrying this stamp, since the walk that marked it
    // carried on upward from there.
    for (Transform* t = this; t && t->changedBelow_ != stamp; t = t->parent_) t->changedBelow_ = stamp;
}

void Transform::SetParent(Transform* value, bool worldPositionStays) {
    if (value == parent_ || !IsAlive() || (value && !value->IsAlive())) return;
    // IsChildOf counts the object itself, so this refuses self-parenting too; a cycle would make
    // the upward walks endless.
    if (value && value->IsChildOf(this)) {
        Debug::LogError("Cannot make \"" + gameObject()->name() + "\" a child of itself or of its own descendant.");
        return;
    }
    // The world placement is read before Unlink, while parent_ still leads through the old parent.
    const Vector3 worldPosition = position();
    const Quaternion worldRotation = rotation();
    const Vector3 worldScale = lossyScale();
    const int scene = value ? value->gameObject()->sceneHandle_ : gameObject()->sceneHandle_;
    Unlink();
    LinkTo(value, scene);
    if (worldPositionStays) {
        position(worldPosition);
        rotation(worldRotation);
        // A world scale of 2 under a parent of world scale 4 becomes a local scale of 0.5.
        Place(localScale_, value ? DivideScale(worldScale, value->lossyScale()) : worldScale);
    }
    gameObject()->RefreshHierarchyState();
}

Transform* Transform::root() const {
    const Transform* t = this;
    while (t->parent_) t = t->parent_;
    return const_cast<Transform*>(t);
}

bool Transform::IsChildOf(const Transform* ancestor) const {
    for (const Transform* t = this; t; t = t->parent_)
        if (t == ancestor) return true;
    return false;
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= childCount()) {
        Debug::LogError("Transform child out of bounds");
        return nullptr;
    }
    return children_[static_cast<std::size_t>(index)];
}

int Transform::GetSiblingIndex() const {
    if (!IsAlive()) return 0;
    const auto& list = Siblings();
    auto it = std::find(list.begin(), list.end(), this);
    return it == list.end() ? 0 : static_cast<int>(it - list.begin());
}

void Transform::SetSiblingIndex(int index) {
    if (!IsAlive()) return;
    auto& list = Siblings();
    auto it = std::find(list.begin(), list.end(), this);
    if (it == list.end()) return;
    list.erase(it);
    // Clamped after the removal, so the index means the final position: in A, B, C, moving A to 1
    // gives B, A, C, while 3 is cut to 2, the end.
    const int clamped = std::clamp(index, 0, static_cast<int>(list.size()));
    list.insert(list.begin() + clamped, const_cast<Transform*>(this));
    ChangeStamp::HierarchyChanged();
}

void Transform::SetAsLastSibling() {
    if (IsAlive()) SetSiblingIndex(static_cast<int>(Siblings().size()));
}

Transform* Transform::Find(std::string_view path) const {
    const Transform* current = this;
    // Each turn consumes one name: "a/b" looks for a child "a", then for "b" below it. The first
    // child with a matching name wins, with no return to a later namesake. An unmatched name gives
    // null, and an empty path gives this transform.
    while (current && !path.empty()) {
        const std::size_t slash = path.find('/');
        const std::string_view part = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        const Transform* next = nullptr;
        for (const Transform* child : current->children_)
            if (child->gameObject()->name() == part) {
                next = child;
                break;
            }
        current = next;
    }
    return const_cast<Transform*>(current);
}

Vector3 Transform::position() const { return parent_ ? parent_->TransformPoint(localPosition_) : localPosition_; }

void Transform::position(Vector3 value) {
    Place(localPosition_, parent_ ? parent_->InverseTransformPoint(value) : value);
}

Quaternion Transform::rotation() const { return parent_ ? parent_->rotation() * localRotation_ : localRotation_; }

void Transform::rotation(Quaternion value) {
    Place(localRotation_, parent_ ? Quaternion::Inverse(parent_->rotation()) * value : value);
}

Vector3 Transform::lossyScale() const {
    return parent_ ? Vector3::Scale(parent_->lossyScale(), localScale_) : localScale_;
}

Matrix4x4 Transform::localToWorldMatrix() const {
    const Matrix4x4 local = Matrix4x4::TRS(localPosition_, localRotation_, localScale_);
    return parent_ ? parent_->localToWorldMatrix() * local : local;
}

Vector3 Transform::TransformPoint(Vector3 point) const {
    const Vector3 inParent = localPosition_ + localRotation_ * Vector3::Scale(localScale_, point);
    return parent_ ? parent_->TransformPoint(inParent) : inParent;
}

Vector3 Transform::InverseTransformPoint(Vector3 point) const {
    const Vector3 inParent = parent_ ? parent_->InverseTransformPoint(point) : point;
    // Undoes TransformPoint in reverse order: ancestors first, then translation, rotation and
    // scale. An axis scaled to 0 comes back as 0.
    return DivideScale(Quaternion::Inverse(localRotation_) * (inParent - localPosition_), localScale_);
}

void Transform::LookAt(Vector3 worldPosition, Vector3 worldUp) {
    const Vector3 direction = worldPosition - position();
    if (direction.sqrMagnitude() > 0.0f) rotation(Quaternion::LookRotation(direction, worldUp));
}

void Transform::Rotate(Vector3 eulers, Space relativeTo) {
    const Quaternion turn = Quaternion::Euler(eulers);
    // Multiplying the turn on the right rotates about the object's own axes, on the left about the
    // world's.
    if (relativeTo == Space::Self) Place(localRotation_, localRotation_ * turn);
    else rotation(turn * rotation());
}

void Transform::Rotate(Vector3 axis, float angle, Space relativeTo) {
    const Quaternion turn = Quaternion::AngleAxis(angle, axis);
    if (relativeTo == Space::Self) Place(localRotation_, localRotation_ * turn);
    else rotation(turn * rotation());
}

void Transform::Translate(Vector3 translation, Space relativeTo) {
    // Self follows the object's rotation but not its scale, so a step of 1 stays 1 world unit
    // long.
    position(position() + (relativeTo == Space::Self ? TransformDirection(translation) : translation));
}

} // namespace engine
