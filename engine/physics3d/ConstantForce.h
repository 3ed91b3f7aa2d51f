#pragma once
#include "engine/core/MonoBehaviour.h"
#include "engine/math/Vector3.h"

namespace engine {

// Pushes the object's Rigidbody with a force and a torque (world axes) every
// fixed step while enabled.
class ConstantForce : public MonoBehaviour {
public:
    Vector3 force() const { return force_; }
    void force(Vector3 value) { force_ = value; }
    Vector3 torque() const { return torque_; }
    void torque(Vector3 value) { torque_ = value; }

protected:
    void FixedUpdate() override;

private:
    Vector3 force_;
    Vector3 torque_;
};

} // namespace engine
