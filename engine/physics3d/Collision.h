#pragma once
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

#include <vector>

namespace engine {

class Collider;
class GameObject;
class Rigidbody;
class Transform;

// One point where two colliders touch, seen from the receiving side: the
// normal points from the other collider towards this one.
struct ContactPoint {
    Vector3 point;
    Vector3 normal;
    // Negative while the shapes overlap.
    float separation = 0.0f;
    Ref<Collider> thisCollider;
    Ref<Collider> otherCollider;
};

// What a collision message tells the receiver about the other side. The
// other collider is valid during the message (an exit raised by its
// destruction included); keep a Ref<Collider> to hold on to it.
class Collision {
public:
    Collision() = default;
    Collision(Collider* other, std::vector<ContactPoint> contacts, Vector3 relativeVelocity, Vector3 impulse);

    Collider* collider() const { return collider_; }
    Rigidbody* rigidbody() const;
    GameObject* gameObject() const;
    Transform* transform() const;
    const std::vector<ContactPoint>& contacts() const { return contacts_; }
    int contactCount() const { return static_cast<int>(contacts_.size()); }
    ContactPoint GetContact(int index) const { return contacts_.at(static_cast<std::size_t>(index)); }
    // The other side's velocity minus this side's, just before the step that made the contact.
    Vector3 relativeVelocity() const { return relativeVelocity_; }
    // The total impulse the step applied to this side to resolve the contact.
    Vector3 impulse() const { return impulse_; }

private:
    Collider* collider_ = nullptr;
    std::vector<ContactPoint> contacts_;
    Vector3 relativeVelocity_;
    Vector3 impulse_;
};

} // namespace engine
