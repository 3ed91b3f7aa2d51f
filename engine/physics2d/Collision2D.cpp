/*
 * Answers each query through one of the two stored colliders, so both must still be valid when it
 * is called.
 */
#include "engine/physics2d/Collision2D.h"

#include "engine/physics2d/Collider2D.h"

namespace engine {

Rigidbody2D* Collision2D::rigidbody() const { return collider_->attachedRigidbody(); }
Rigidbody2D* Collision2D::otherRigidbody() const { return otherCollider_->attachedRigidbody(); }
GameObject* Collision2D::gameObject() const { return collider_->gameObject(); }
Transform* Collision2D::transform() const { return collider_->transform(); }

} // namespace engine
