#pragma once
#include "engine/physics3d/Collider.h"

namespace engine {

// A box of the given size around the centre, in the object's local frame.
class BoxCollider : public Collider {
public:
    Vector3 center() const { return center_; }
    void center(Vector3 value);
    Vector3 size() const { return size_; }
    void size(Vector3 value);

private:
    std::unique_ptr<btCollisionShape> BuildShape(Vector3 scale, btTransform& localPose) const override;

    Vector3 center_;
    Vector3 size_ = Vector3::one();
};

} // namespace engine
