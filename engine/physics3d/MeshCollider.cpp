#include "engine/physics3d/MeshCollider.h"

#include "engine/physics3d/BulletMath.h"

#include <btBulletCollisionCommon.h>

namespace engine {

void MeshCollider::points(std::vector<Vector3> value) {
    points_ = std::move(value);
    ShapeChanged();
}

std::unique_ptr<btCollisionShape> MeshCollider::BuildShape(Vector3 scale, btTransform& localPose) const {
    auto hull = std::make_unique<btConvexHullShape>();
    for (const Vector3& p : points_) hull->addPoint(internal::ToBt(Vector3::Scale(p, scale)), false);
    // No margin around the hull, so that its bounds and hits lie on the points' hull.
    hull->setMargin(0.0f);
    hull->recalcLocalAabb();
    localPose = btTransform::getIdentity();
    return hull;
}

} // namespace engine
