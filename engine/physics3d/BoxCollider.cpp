/*
 * Builds a Bullet box from a centre and size under a given scale, and reports each change of
 * either through ShapeChanged.
 */
#include "engine/physics3d/BoxCollider.h"

#include "engine/physics3d/BulletMath.h"

#include <btBulletCollisionCommon.h>

#include <algorithm>
#include <cmath>

namespace engine {

void BoxCollider::center(Vector3 value) {
    center_ = value;
    ShapeChanged();
}

void BoxCollider::size(Vector3 value) {
    size_ = value;
    ShapeChanged();
}

std::unique_ptr<btCollisionShape> BoxCollider::BuildShape(Vector3 scale, btTransform& localPose) const {
    // Bullet takes half extents, and abs keeps them positive under a mirrored scale: size 2 at
    // scale -3 gives 3.
    const Vector3 half{std::abs(size_.x * scale.x) * 0.5f, std::abs(size_.y * scale.y) * 0.5f,
                       std::abs(size_.z * scale.z) * 0.5f};
    auto box = std::make_unique<btBoxShape>(internal::ToBt(half));
    // Bullet keeps its margin inside the box: thin boxes get a thinner one.
    box->setMargin(std::min(0.04f, std::min({half.x, half.y, half.z}) * 0.5f));
    // The centre keeps the sign of the scale, so mirroring moves the box to the other side.
    localPose = btTransform(btQuaternion::getIdentity(), internal::ToBt(Vector3::Scale(center_, scale)));
    return box;
}

} // namespace engine
