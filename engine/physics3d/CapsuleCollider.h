#pragma once
#include "engine/physics3d/Collider.h"

namespace engine {

// A capsule around the centre along one local axis (direction 0 = x, 1 = y,
// 2 = z); height is its whole length, end caps included, and never less
// than its diameter.
class CapsuleCollider : public Collider {
public:
    Vector3 center() const { return center_; }
    void center(Vector3 value);
    float radius() const { return radius_; }
    void radius(float value);
    float height() const { return height_; }
    void height(float value);
    int direction() const { return direction_; }
    void direction(int value);

private:
    std::unique_ptr<btCollisionShape> BuildShape(Vector3 scale, btTransform& localPose) const override;

    Vector3 center_;
    float radius_ = 0.5f;
    float height_ = 2.0f;
    int direction_ = 1;
};

// The Bullet capsule along an axis; shared with the character controller.
std::unique_ptr<btCollisionShape> MakeCapsuleShape(float radius, float height, int direction);

} // namespace engine
