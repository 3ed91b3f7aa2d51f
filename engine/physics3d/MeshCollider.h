#pragma once
#include "engine/physics3d/Collider.h"

#include <vector>

namespace engine {

// The convex hull of a list of local points. Only convex shapes are
// simulated, so `convex` is kept for the settings that name it and is
// always treated as on.
class MeshCollider : public Collider {
public:
    const std::vector<Vector3>& points() const { return points_; }
    void points(std::vector<Vector3> value);
    bool convex() const { return convex_; }
    void convex(bool value) { convex_ = value; }

private:
    std::unique_ptr<btCollisionShape> BuildShape(Vector3 scale, btTransform& localPose) const override;

    std::vector<Vector3> points_;
    bool convex_ = true;
};

} // namespace engine
