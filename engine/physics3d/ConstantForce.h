#pragma once
#include "engine/core/MonoBehaviour.h"
#include "engine/math/Vector3.h"

namespace engine {

// Pushes the object's Rigidbody every fixed step while enabled: forces and
// torques in world axes, and relative ones in the body's own axes.
class ConstantForce : public MonoBehaviour {
public:
    Vector3 force() const { return force_; }
    void force(Vector3 value) { force_ = value; }
    Vector3 relativeForce() const { return relativeForce_; }
    void relativeForce(Vector3 value) { relativeForce_ = value; }
    Vector3 torque() const { return torque_; }
    void torque(Vector3 value) { torque_ = value; }
    Vector3 relativeTorque() const { return relativeTorque_; }
    void relativeTorque(Vector3 value) { relativeTorque_ = value; }

protected:
    void FixedUpdate() override;

private:
    Vector3 force_;
    Vector3 relativeForce_;
    Vector3 torque_;
    Vector3 relativeTorque_;
};

} // namespace engine
