/*
 * Resolves what was hit when asked, not when the hit was made: rigidbody() and transform() follow
 * the stored collider reference at each call, and both give null when it is empty.
 */
#include "engine/physics3d/RaycastHit.h"

#include "engine/physics3d/Collider.h"
#include "engine/physics3d/Rigidbody.h"

namespace engine {

RaycastHit::RaycastHit(Collider* collider, Vector3 point, Vector3 normal, float distance)
    : collider_(collider), point_(point), normal_(normal), distance_(distance) {}

Rigidbody* RaycastHit::rigidbody() const {
    Collider* c = collider();
    return c ? c->attachedRigidbody() : nullptr;
}

Transform* RaycastHit::transform() const {
    if (Rigidbody* body = rigidbody()) return body->transform();
    Collider* c = collider();
    return c ? c->transform() : nullptr;
}

} // namespace engine
