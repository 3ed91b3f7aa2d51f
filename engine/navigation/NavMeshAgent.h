#pragma once
#include "engine/core/MonoBehaviour.h"
#include "engine/math/Vector3.h"

namespace engine {

class NavMeshPath;
namespace internal {
class NavMeshWorld;
}

// Walks its object over the navigation mesh. Enabled on an active object,
// the agent stands on the mesh at the point nearest its object (within a
// metre across and two up or down; else it is not on the mesh until it is
// warped there or a surface appears under it) and moves its transform every
// frame, after Update and before LateUpdate, in scaled time: a time scale of
// 0 holds it. It steers around other agents and through the corners of its
// path, speeding up and slowing down at `acceleration`, and stops once it is
// within `stoppingDistance` of its destination. A disabled agent neither
// moves nor holds its place on the mesh.
class NavMeshAgent : public MonoBehaviour {
public:
    ~NavMeshAgent() override;

    // Finds a path to the point and walks it; false (and nothing changes)
    // when the agent is not on the mesh or no path leads towards the point.
    // A partial path is walked to its end, which becomes the destination.
    bool SetDestination(Vector3 target);
    // Walks to the end of a calculated path; false for an invalid path or an
    // agent that is not on the mesh.
    bool SetPath(const NavMeshPath& path);
    // Where the current path ends (the agent's position while it has none).
    Vector3 destination() const;
    void destination(Vector3 value) { SetDestination(value); }
    // Puts the agent on the mesh at the point (its path dropped); false when
    // the point is on no mesh: the object is moved there and is then not on the mesh.
    bool Warp(Vector3 position);

    float speed() const { return speed_; }
    void speed(float value);
    // Degrees a second the agent turns towards where it walks.
    float angularSpeed() const { return angularSpeed_; }
    void angularSpeed(float value) { angularSpeed_ = value; }
    float acceleration() const { return acceleration_; }
    void acceleration(float value);
    float stoppingDistance() const { return stoppingDistance_; }
    void stoppingDistance(float value) { stoppingDistance_ = value; }
    float radius() const { return radius_; }
    void radius(float value);
    float height() const { return height_; }
    void height(float value);
    // Whether the agent turns its object towards where it walks.
    bool updateRotation() const { return updateRotation_; }
    void updateRotation(bool value) { updateRotation_ = value; }
    // Stopped, the agent keeps its path and stands; cleared, it walks on.
    bool isStopped() const { return isStopped_; }
    void isStopped(bool value);

    // The distance left along the path to the destination; 0 without a path.
    float remainingDistance() const;
    Vector3 velocity() const;
    bool isOnNavMesh() const;

private:
    friend class internal::NavMeshWorld;
    void EnabledStateChanged(bool enabled) override;

    // Whether it stands on a polygon of the mesh as it is now.
    bool OnMesh() const;
    // Walks to the end of a found path.
    void WalkTo(Vector3 end);
    // Stands on the mesh at the point nearest position; false when none is near.
    bool Place(Vector3 position);
    void Unplace();
    // Asks the crowd to walk to the destination.
    void RequestMove();
    // Stops dead where the agent stands.
    void Halt();
    void PushParameters();
    // Before the crowd's step: a transform moved by other code takes the agent along.
    void FollowTransform();
    // After the crowd's step: the transform follows the agent; arrival stops it.
    void ApplyStep(float deltaTime);
    bool walking() const { return hasPath_ && !arrived_ && !isStopped_; }

    float speed_ = 3.5f;
    float angularSpeed_ = 120.0f;
    float acceleration_ = 8.0f;
    float stoppingDistance_ = 0.0f;
    float radius_ = 0.5f;
    float height_ = 2.0f;
    bool updateRotation_ = true;
    bool isStopped_ = false;

    int crowdIndex_ = -1;
    bool hasPath_ = false;
    bool arrived_ = false;
    float arrivedDistance_ = 0.0f;
    Vector3 destination_;
    Vector3 written_; // where the agent last put its transform
};

} // namespace engine
