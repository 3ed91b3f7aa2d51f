/*
 * Turns a capsule's settings and its object's scale into a Bullet capsule. The setters store the
 * value as given and report the change through ShapeChanged; negative sizes and out-of-range
 * directions are only dealt with in BuildShape.
 */
#include "engine/physics3d/CapsuleCollider.h"

#include "engine/physics3d/BulletMath.h"

#include <btBulletCollisionCommon.h>

#include <algorithm>
#include <cmath>

namespace engine {

// Height 2 with radius 0.5 leaves 1 between the cap centres; a height below the diameter leaves 0,
// which is a sphere.
std::unique_ptr<btCollisionShape> MakeCapsuleShape(float radius, float height, int direction) {
    // Bullet's height is the distance between the centres of the end caps.
    const float between = std::max(0.0f, height - 2.0f * radius);
    switch (direction) {
    case 0: return std::make_unique<btCapsuleShapeX>(radius, between);
    case 2: return std::make_unique<btCapsuleShapeZ>(radius, between);
    default: return std::make_unique<btCapsuleShape>(radius, between);
    }
}

void CapsuleCollider::center(Vector3 value) {
    center_ = value;
    ShapeChanged();
}

void CapsuleCollider::radius(float value) {
    radius_ = value;
    ShapeChanged();
}

void CapsuleCollider::height(float value) {
    height_ = value;
    ShapeChanged();
}

void CapsuleCollider::direction(int value) {
    direction_ = value;
    ShapeChanged();
}

std::unique_ptr<btCollisionShape> CapsuleCollider::BuildShape(Vector3 scale, btTransform& localPose) const {
    // Clamped because it indexes scale below.
    const int axis = std::clamp(direction_, 0, 2);
    const float along = std::abs(scale[axis]);
    // The cross-section must stay round, so the larger of the two other scales widens it; for axis
    // 1 these are z and x.
    const float across = std::max(std::abs(scale[(axis + 1) % 3]), std::abs(scale[(axis + 2) % 3]));
    localPose = btTransform(btQuaternion::getIdentity(), internal::ToBt(Vector3::Scale(center_, scale)));
    return MakeCapsuleShape(std::abs(radius_) * across, std::abs(height_) * along, axis);
}

} // namespace engine
