#pragma once
#include "engine/core/Component.h"
#include "engine/math/Vector2.h"
#include "engine/physics2d/internal/Pose2D.h"

#include <optional>

class b2Body;
class b2World;

namespace engine {

namespace internal {
class World2D;
}

enum class RigidbodyType2D { Dynamic, Kinematic, Static };
enum class ForceMode2D { Force, Impulse };

enum class RigidbodyConstraints2D : int {
    None = 0,
    FreezePositionX = 1,
    FreezePositionY = 2,
    FreezePosition = 3,
    FreezeRotation = 4,
    FreezeAll = 7,
};
constexpr RigidbodyConstraints2D operator|(RigidbodyConstraints2D a, RigidbodyConstraints2D b) {
    return static_cast<RigidbodyConstraints2D>(static_cast<int>(a) | static_cast<int>(b));
}
constexpr RigidbodyConstraints2D operator&(RigidbodyConstraints2D a, RigidbodyConstraints2D b) {
    return static_cast<RigidbodyConstraints2D>(static_cast<int>(a) & static_cast<int>(b));
}
constexpr RigidbodyConstraints2D operator~(RigidbodyConstraints2D a) {
    return static_cast<RigidbodyConstraints2D>(~static_cast<int>(a) & static_cast<int>(RigidbodyConstraints2D::FreezeAll));
}

// A Box2D body that carries the colliders of its object and its children. It
// simulates while its object is active; writes to its transform move it
// before the next step (a teleport), and after each step it writes its pose
// back to the transform. Angles are in degrees, angular velocity in degrees
// per second; forces and torques are in Box2D's units (torque turns by radians).
class Rigidbody2D : public Component {
public:
    ~Rigidbody2D() override;

    RigidbodyType2D bodyType() const { return bodyType_; }
    void bodyType(RigidbodyType2D value);
    // A body that is not simulated leaves the world: no contacts, no triggers, no queries.
    bool simulated() const { return simulated_; }
    void simulated(bool value);

    Vector2 velocity() const;
    void velocity(Vector2 value);
    float angularVelocity() const;
    void angularVelocity(float value);
    // The body's position and rotation in the simulation (the transform's
    // until the next step once the transform was written).
    Vector2 position() const;
    void position(Vector2 value);
    float rotation() const;
    void rotation(float value);

    // Total mass, whatever the colliders' areas; 1 by default.
    float mass() const { return mass_; }
    void mass(float value);
    float gravityScale() const { return gravityScale_; }
    void gravityScale(float value);
    float drag() const { return drag_; }
    void drag(float value);
    float angularDrag() const { return angularDrag_; }
    void angularDrag(float value);
    // Frozen axes keep their coordinate through every step and lose their velocity.
    RigidbodyConstraints2D constraints() const { return constraints_; }
    void constraints(RigidbodyConstraints2D value);

    // Force acts over the next step; Impulse changes the velocity at once.
    // Both act only on dynamic bodies.
    void AddForce(Vector2 force, ForceMode2D mode = ForceMode2D::Force);
    void AddForceAtPosition(Vector2 force, Vector2 position, ForceMode2D mode = ForceMode2D::Force);
    void AddTorque(float torque, ForceMode2D mode = ForceMode2D::Force);
    // Moves the body to the position during the next step, sweeping through
    // what lies between (kinematic bodies push dynamic ones on the way).
    void MovePosition(Vector2 position);

    bool IsSleeping() const;
    bool IsAwake() const { return !IsSleeping(); }
    void WakeUp();

private:
    friend class internal::World2D;
    friend class Collider2D;

    void SyncLifeState() override;
    void DisableForDestroy() override;

    bool HasConstraint(RigidbodyConstraints2D c) const { return (constraints_ & c) == c; }
    void CreateBody(b2World& world);
    void DestroyBody();
    // Teleports the body when its transform was written since the last sync.
    void SyncFromTransform();
    // Scales the mass the colliders give to `mass` (Box2D's own comes from areas).
    void ApplyMass();
    void PrepareStep(float dt);
    void FinishStep();

    RigidbodyType2D bodyType_ = RigidbodyType2D::Dynamic;
    bool simulated_ = true;
    float mass_ = 1.0f;
    float gravityScale_ = 1.0f;
    float drag_ = 0.0f;
    float angularDrag_ = 0.05f;
    RigidbodyConstraints2D constraints_ = RigidbodyConstraints2D::None;
    // Kept while there is no body (an inactive object) and handed to the next one.
    Vector2 velocity_;
    float angularVelocity_ = 0.0f;

    b2Body* body_ = nullptr;
    bool massDirty_ = false;
    internal::PoseWatch pose_;
    float syncedAngle_ = 0.0f;  // the body's angle when it last met its transform
    std::optional<Vector2> moveTarget_;
    Vector2 velocityBeforeMove_;
    Vector2 frozenPosition_;
};

} // namespace engine
