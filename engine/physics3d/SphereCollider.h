#pragma once
#include "engine/physics3d/Collider.h"

namespace engine {

// A sphere around the centre; the largest axis of the scale sizes the radius.
class SphereCollider : public Collider {
public:
    Vector3 center() const { return center_; }
    void center(Vector3 value);
    float radius() const { return radius_; }
    void radius(float value);

private:
    std::unique_ptr<btCollisionShape> BuildShape(Vector3 scale, btTransform& localPose) const override;

    Vector3 center_;
    float radius_ = 0.5f;
};

} // namespace engine
