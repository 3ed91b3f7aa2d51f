#include "engine/physics3d/Collision.h"

#include "engine/physics3d/Collider.h"
#include "engine/physics3d/Rigidbody.h"

namespace engine {

Collision::Collision(Collider* other, std::vector<ContactPoint> contacts, Vector3 relativeVelocity, Vector3 impulse)
    : collider_(other), contacts_(std::move(contacts)), relativeVelocity_(relativeVelocity), impulse_(impulse) {}

Rigidbody* Collision::rigidbody() const {
    Collider* c = collider();
    return c ? c->attachedRigidbody() : nullptr;
}

GameObject* Collision::gameObject() const {
    Collider* c = collider();
    return c ? c->gameObject() : nullptr;
}

Transform* Collision::transform() const {
    Collider* c = collider();
    return c ? c->transform() : nullptr;
}

} // namespace engine
