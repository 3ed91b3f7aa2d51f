#pragma once
#include "engine/core/Behaviour.h"
#include "engine/math/Bounds.h"
#include "engine/math/Vector2.h"
#include "engine/physics2d/internal/Pose2D.h"
#include "engine/physics2d/internal/Shape2D.h"

#include <cstdint>
#include <vector>

class b2Body;
class b2Fixture;

namespace engine {

class Rigidbody2D;
namespace internal {
class ContactTracker2D;
class World2D;
} // namespace internal

// The base of the 2D colliders. An enabled collider on an active object takes
// part in the simulation: on the nearest Rigidbody2D of its object or its
// parents, or else as a static collider of its own that follows its
// transform. Its shape follows the transform's scale and, under a body, its
// placement relative to that body. Trigger and collision messages go to the
// ICollisionHandler2D behaviours of its object and of its body's object.
class Collider2D : public Behaviour {
public:
    ~Collider2D() override;

    // A trigger reports overlaps and does not push; triggers report against
    // every other collider, bodies of any type or none.
    bool isTrigger() const { return isTrigger_; }
    void isTrigger(bool value);
    // The shape's centre in the object's own space.
    Vector2 offset() const { return offset_; }
    void offset(Vector2 value) { offset_ = value; }
    // Lets a PlatformEffector2D on the same object decide its contacts.
    bool usedByEffector() const { return usedByEffector_; }
    void usedByEffector(bool value) { usedByEffector_ = value; }

    // The body the collider moves with (from the next step on): the nearest
    // Rigidbody2D of its object or parents.
    Rigidbody2D* attachedRigidbody() const;
    // The world box around the shape at the transform's current placement;
    // zero-sized at the object's position when the shape is empty.
    Bounds bounds() const;
    // Whether the world point lies in the shape (false while the collider is
    // not in the simulation).
    bool OverlapPoint(Vector2 point) const;

protected:
    Collider2D() = default;
    // Appends the collider's pieces, described in its own space (offset
    // included), placed through the frame.
    virtual void BuildShapes(const internal::ShapeFrame& frame, std::vector<internal::Shape2D>& out) const = 0;

private:
    friend class internal::ContactTracker2D;
    friend class internal::World2D;

    void SyncLifeState() override;
    void DisableForDestroy() override;
    void RunDestroyHook() override;

    // Where the collider's own space sits in its body (the frame of the
    // shapes) and, for a collider with no body, the pose of its own static body.
    internal::ShapeFrame BodyFrame() const;
    std::vector<internal::Shape2D> BodyShapes() const;
    // Puts the fixtures on the body of `rigidbody`, or on a static body of
    // the collider's own when it is null.
    void Attach(Rigidbody2D* rigidbody);
    void Detach();
    // Brings an attached collider in line with its transform: its own body's
    // placement, the fixtures' shapes, the layer and the trigger flag.
    void SyncShapes();
    // A moved or reshaped collider wakes what rests on it (Box2D leaves sleeping bodies be).
    void WakeTouching();
    void CreateFixtures(std::vector<internal::Shape2D> shapes);
    void DestroyFixtures();

    bool isTrigger_ = false;
    bool usedByEffector_ = false;
    Vector2 offset_;

    bool registered_ = false;
    bool attached_ = false;
    Rigidbody2D* rigidbody_ = nullptr;
    b2Body* body_ = nullptr;  // the rigidbody's, or the collider's own static body
    std::vector<b2Fixture*> fixtures_;
    std::vector<internal::Shape2D> shapes_;  // what the fixtures were built from
    int32_t layer_ = 0;                      // the layer the fixtures were filtered with
    internal::PoseWatch ownBodyPose_;         // where the own static body was placed from
};

} // namespace engine
