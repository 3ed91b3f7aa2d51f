#pragma once
#include <btBulletCollisionCommon.h>

namespace engine::internal {

// The child of a compound shape a ray or sweep result names (-1 for none).
inline int ChildIndex(const btCollisionWorld::LocalShapeInfo* info) { return info ? info->m_triangleIndex : -1; }

// A result's normal in world axes, at unit length.
inline btVector3 WorldNormal(const btCollisionObject& object, const btVector3& normal, bool inWorldSpace) {
    return (inWorldSpace ? normal : object.getWorldTransform().getBasis() * normal).normalized();
}

} // namespace engine::internal
