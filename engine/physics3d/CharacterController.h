#pragma once
#include "engine/core/Ref.h"
#include "engine/physics3d/Collider.h"

#include <cstdint>

namespace engine {

class CharacterController;
class GameObject;
class Rigidbody;
class Transform;

// Which parts of the controller's capsule touched something during a Move.
enum class CollisionFlags : int32_t { None = 0, Sides = 1, Above = 2, Below = 4 };
constexpr CollisionFlags operator|(CollisionFlags a, CollisionFlags b) {
    return static_cast<CollisionFlags>(static_cast<int32_t>(a) | static_cast<int32_t>(b));
}
constexpr bool HasFlag(CollisionFlags set, CollisionFlags flag) {
    return (static_cast<int32_t>(set) & static_cast<int32_t>(flag)) != 0;
}

// A collider a character controller ran into while moving.
struct ControllerColliderHit {
    Ref<CharacterController> controller;
    Ref<Collider> collider;
    Vector3 point;
    Vector3 normal;
    // The direction and length of the Move that met it.
    Vector3 moveDirection;
    float moveLength = 0.0f;

    GameObject* gameObject() const;
    Transform* transform() const;
    Rigidbody* rigidbody() const;
};

// Behaviours on a controller's object implement this to hear of each
// collider the controller hits during Move (the ground included).
class IControllerColliderHitHandler {
public:
    virtual ~IControllerColliderHitHandler() = default;
    virtual void OnControllerColliderHit(const ControllerColliderHit& hit) = 0;
};

// An upright capsule moved by Move rather than by the simulation: it slides
// along what it meets, climbs steps up to stepOffset while on the ground,
// walks up slopes up to slopeLimit degrees and is stopped by steeper ones,
// and keeps skinWidth between itself and other colliders. Triggers do not
// stop it (they report it). It never joins a Rigidbody.
class CharacterController : public Collider {
public:
    // Moves by motion (world units), returning which parts touched something.
    CollisionFlags Move(Vector3 motion);

    bool isGrounded() const { return HasFlag(collisionFlags_, CollisionFlags::Below); }
    CollisionFlags collisionFlags() const { return collisionFlags_; }
    // The distance the last Move covered over the frame's delta time.
    Vector3 velocity() const { return velocity_; }

    Vector3 center() const { return center_; }
    void center(Vector3 value);
    float radius() const { return radius_; }
    void radius(float value);
    float height() const { return height_; }
    void height(float value);
    float stepOffset() const { return stepOffset_; }
    void stepOffset(float value) { stepOffset_ = value; }
    float slopeLimit() const { return slopeLimit_; }
    void slopeLimit(float value) { slopeLimit_ = value; }
    float skinWidth() const { return skinWidth_; }
    void skinWidth(float value) { skinWidth_ = value; }

private:
    struct Sweep;

    std::unique_ptr<btCollisionShape> BuildShape(Vector3 scale, btTransform& localPose) const override;
    bool JoinsBody() const override { return false; }

    Vector3 center_;
    float radius_ = 0.5f;
    float height_ = 2.0f;
    float stepOffset_ = 0.3f;
    float slopeLimit_ = 45.0f;
    float skinWidth_ = 0.08f;
    CollisionFlags collisionFlags_ = CollisionFlags::None;
    Vector3 velocity_;
};

} // namespace engine
