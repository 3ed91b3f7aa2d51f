/*
 * Adds the force and torque anew each fixed step; without a Rigidbody it does nothing.
 */
#include "engine/physics3d/ConstantForce.h"

#include "engine/physics3d/Rigidbody.h"

namespace engine {

void ConstantForce::FixedUpdate() {
    Rigidbody* body = GetComponent<Rigidbody>();
    if (!body) return;
    body->AddForce(force_);
    body->AddTorque(torque_);
}

} // namespace engine
