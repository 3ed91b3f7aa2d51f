#pragma once
#include "engine/core/MonoBehaviour.h"
#include "engine/math/Bounds.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine {

namespace internal {
class NavMeshWorld;
}

enum class NavMeshObstacleShape { Capsule = 0, Box = 1 };

// While enabled on an active object, its volume is cut out of the walkable
// area of the surfaces it stands on (widened by their agents' radius), so
// agents plan their paths around it. Moving it further than
// `carvingMoveThreshold` (or resizing it) cuts the area again.
class NavMeshObstacle : public MonoBehaviour {
public:
    ~NavMeshObstacle() override;

    NavMeshObstacleShape shape() const { return shape_; }
    void shape(NavMeshObstacleShape value);
    // In the object's own frame.
    Vector3 center() const { return center_; }
    void center(Vector3 value);
    // The box's size.
    Vector3 size() const { return size_; }
    void size(Vector3 value);
    // The capsule's radius and height.
    float radius() const { return radius_; }
    void radius(float value);
    float height() const { return height_; }
    void height(float value);
    float carvingMoveThreshold() const { return carvingMoveThreshold_; }
    void carvingMoveThreshold(float value) { carvingMoveThreshold_ = value; }

private:
    friend class internal::NavMeshWorld;
    void EnabledStateChanged(bool enabled) override;
    void Changed();

    NavMeshObstacleShape shape_ = NavMeshObstacleShape::Box;
    Vector3 center_;
    Vector3 size_ = Vector3::one();
    float radius_ = 0.5f;
    float height_ = 2.0f;
    float carvingMoveThreshold_ = 0.1f;
    // The placement its cut was made at.
    Vector3 cutPosition_;
    Quaternion cutRotation_;
    Bounds cutBounds_;
    bool hasCut_ = false;
    // Enabled or resized since its last cut.
    bool cutDirty_ = true;
};

} // namespace engine
