#pragma once
#include "engine/math/Vector2.h"

#include <utility>
#include <vector>

namespace engine {

class Collider2D;
class GameObject;
class Rigidbody2D;
class Transform;

// A point where two colliders touch. The normal points from the other
// collider towards the one receiving the message (up for a body landing on
// the ground); separation is negative while the shapes overlap.
struct ContactPoint2D {
    Vector2 point;
    Vector2 normal;
    float separation = 0.0f;
};

// What OnCollisionEnter2D / Stay2D / Exit2D receive: collider is the incoming
// one (the other object's), otherCollider the receiver's own. Exit messages
// carry no contacts. Valid during the call only.
class Collision2D {
public:
    Collision2D(Collider2D* collider, Collider2D* otherCollider, std::vector<ContactPoint2D> contacts,
                Vector2 relativeVelocity)
        : collider_(collider), otherCollider_(otherCollider), contacts_(std::move(contacts)),
          relativeVelocity_(relativeVelocity) {}

    Collider2D* collider() const { return collider_; }
    Collider2D* otherCollider() const { return otherCollider_; }
    Rigidbody2D* rigidbody() const;
    Rigidbody2D* otherRigidbody() const;
    GameObject* gameObject() const;
    Transform* transform() const;

    const std::vector<ContactPoint2D>& contacts() const { return contacts_; }
    int contactCount() const { return static_cast<int>(contacts_.size()); }
    ContactPoint2D GetContact(int index) const { return contacts_.at(static_cast<std::size_t>(index)); }
    // The incoming collider's velocity relative to the receiver's, as the
    // step began to resolve the contact.
    Vector2 relativeVelocity() const { return relativeVelocity_; }

private:
    Collider2D* collider_;
    Collider2D* otherCollider_;
    std::vector<ContactPoint2D> contacts_;
    Vector2 relativeVelocity_;
};

} // namespace engine
