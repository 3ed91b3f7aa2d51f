/*
 * Builds a Bullet sphere from a centre and a radius; both setters call ShapeChanged because either
 * value alters the result.
 */
#include "engine/physics3d/SphereCollider.h"

#include "engine/physics3d/BulletMath.h"

#include <btBulletCollisionCommon.h>

#include <algorithm>
#include <cmath>

namespace engine {

void SphereCollider::center(Vector3 value) {
    center_ = value;
    ShapeChanged();
}

void SphereCollider::radius(float value) {
    radius_ = value;
    ShapeChanged();
}

std::unique_ptr<btCollisionShape> SphereCollider::BuildShape(Vector3 scale, btTransform& localPose) const {
    // The offset scales per axis, the radius by the largest magnitude: scale (2, -3, 1) turns
    // radius 0.5 into 1.5.
    const float largest = std::max({std::abs(scale.x), std::abs(scale.y), std::abs(scale.z)});
    localPose = btTransform(btQuaternion::getIdentity(), internal::ToBt(Vector3::Scale(center_, scale)));
    return std::make_unique<btSphereShape>(std::abs(radius_) * largest);
}

} // namespace engine
