#pragma once
#include "engine/core/Component.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

#include <cstdint>
#include <optional>

namespace engine {

namespace internal {
struct BodySlot;
class PhysicsWorld;
} // namespace internal

enum class ForceMode { Force = 0, Acceleration = 5, Impulse = 1, VelocityChange = 2 };

// Axes a body may not move along or turn about (world axes); combine with |.
enum class RigidbodyConstraints : int32_t {
    None = 0,
    FreezePositionX = 2,
    FreezePositionY = 4,
    FreezePositionZ = 8,
    FreezeRotationX = 16,
    FreezeRotationY = 32,
    FreezeRotationZ = 64,
    FreezePosition = 14,
    FreezeRotation = 112,
    FreezeAll = 126,
};
constexpr RigidbodyConstraints operator|(RigidbodyConstraints a, RigidbodyConstraints b) {
    return static_cast<RigidbodyConstraints>(static_cast<int32_t>(a) | static_cast<int32_t>(b));
}
constexpr bool HasConstraint(RigidbodyConstraints set, RigidbodyConstraints flag) {
    return (static_cast<int32_t>(set) & static_cast<int32_t>(flag)) == static_cast<int32_t>(flag);
}

// A simulated body: the colliders of its object and of the children without
// a body of their own make its shape. The body is in the world while its
// object is active. Each fixed step it starts from its transform when that
// was written directly, and writes its simulated placement back after the
// step. Drag slows the velocity by the factor 1 / (1 + dt × drag) per step.
// The centre of mass is the transform's position.
class Rigidbody : public Component {
public:
    ~Rigidbody() override;

    Vector3 velocity() const;
    void velocity(Vector3 value);
    // Radians per second, world axes.
    Vector3 angularVelocity() const;
    void angularVelocity(Vector3 value);
    bool useGravity() const { return useGravity_; }
    void useGravity(bool value);
    // A kinematic body is moved only by its transform and MovePosition/MoveRotation.
    bool isKinematic() const { return isKinematic_; }
    void isKinematic(bool value);
    float mass() const { return mass_; }
    void mass(float value);
    float drag() const { return drag_; }
    void drag(float value) { drag_ = value; }
    float angularDrag() const { return angularDrag_; }
    void angularDrag(float value) { angularDrag_ = value; }
    RigidbodyConstraints constraints() const { return constraints_; }
    void constraints(RigidbodyConstraints value);

    // The body's placement in the world; setting it teleports the body and its transform.
    Vector3 position() const;
    void position(Vector3 value);
    Quaternion rotation() const;
    void rotation(Quaternion value);

    void AddForce(Vector3 force, ForceMode mode = ForceMode::Force);
    // A force at a world point: it also turns the body about its centre of mass.
    void AddForceAtPosition(Vector3 force, Vector3 position, ForceMode mode = ForceMode::Force);
    void AddTorque(Vector3 torque, ForceMode mode = ForceMode::Force);
    // Moves the body at the next step: a kinematic body travels there with
    // the matching velocity (pushing what is in the way), a dynamic one jumps.
    void MovePosition(Vector3 position);
    void MoveRotation(Quaternion rotation);

    bool IsSleeping() const;
    void WakeUp();

private:
    friend class internal::PhysicsWorld;
    void SyncLifeState() override;
    void DisableForDestroy() override;
    // Applies the settings to the body in the world (when there is one).
    void PushSettings();

    Vector3 velocity_;
    Vector3 angularVelocity_;
    bool useGravity_ = true;
    bool isKinematic_ = false;
    float mass_ = 1.0f;
    float drag_ = 0.0f;
    float angularDrag_ = 0.05f;
    RigidbodyConstraints constraints_ = RigidbodyConstraints::None;
    std::optional<Vector3> pendingPosition_;
    std::optional<Quaternion> pendingRotation_;
    internal::BodySlot* slot_ = nullptr;
};

} // namespace engine
