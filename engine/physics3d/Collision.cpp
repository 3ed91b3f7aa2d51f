/*
 * Holds one side's view of a contact. The body, object and transform are looked up through the
 * other collider at each call rather than stored, and are null for a default-constructed
 * Collision.
 */
#include "engine/physics3d/Collision.h"

#include "engine/physics3d/Collider.h"
#include "engine/physics3d/Rigidbody.h"

namespace engine {

Collision::Collision(Collider* other, std::vector<ContactPoint> contacts, Vector3 relativeVelocity, Vector3 impulse)
    : collider_(other), contacts_(std::move(contacts)), relativeVelocity_(relativeVelocity), impulse_(impulse) {}

Rigidbody* Collision::rigidbody() const {
    return collider_ ? collider_->attachedRigidbody() : nullptr;
}

GameObject* Collision::gameObject() const {
    return collider_ ? collider_->gameObject() : nullptr;
}

Transform* Collision::transform() const {
    return collider_ ? collider_->transform() : nullptr;
}

} // namespace engine
