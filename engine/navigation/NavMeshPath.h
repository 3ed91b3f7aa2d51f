#pragma once
#include "engine/math/Vector3.h"

#include <vector>

namespace engine {

enum class NavMeshPathStatus { PathComplete = 0, PathPartial = 1, PathInvalid = 2 };

// A path over the navigation mesh: its corners from the start to the end,
// and whether it reaches the asked target. A partial path ends at the point
// nearest the target that can be reached. Reusable: a new calculation
// replaces what it held.
class NavMeshPath {
public:
    const std::vector<Vector3>& corners() const { return corners_; }
    NavMeshPathStatus status() const { return status_; }
    void ClearCorners() {
        corners_.clear();
        status_ = NavMeshPathStatus::PathInvalid;
    }

private:
    friend class NavMesh;
    std::vector<Vector3> corners_;
    NavMeshPathStatus status_ = NavMeshPathStatus::PathInvalid;
};

} // namespace engine
