/*
 * Keeps an agent's transform in step with its slot in a Detour crowd. Place takes a slot and
 * Unplace gives it back; crowdIndex_ is -1 while there is none. A new destination passes through
 * WalkTo, which asks the crowd to move or, while stopped, just keeps the path for later.
 * FollowTransform carries outside moves into the crowd, and ApplyStep copies the crowd's result
 * back and detects arrival. Both rely on written_, the last position the agent set itself, to tell
 * its own moves from those of other code.
 */
#include "engine/navigation/NavMeshAgent.h"

#include "engine/core/Debug.h"
#include "engine/core/Transform.h"
#include "engine/navigation/NavMeshPath.h"
#include "engine/navigation/internal/DtVector.h"
#include "engine/navigation/internal/NavMeshWorld.h"

#include <DetourCrowd.h>
#include <DetourNavMeshQuery.h>

#include <algorithm>

namespace engine {
namespace {

using internal::DtVector;
using internal::NavMeshWorld;

// Within this distance of its destination an agent has arrived, whatever its
// stopping distance: the crowd slows agents down as they near their target,
// so the last few centimetres would take long, and the agent steps onto it.
constexpr float kArrivalDistance = 0.1f;

const dtQueryFilter& CrowdFilter() { return *NavMeshWorld::Get().crowd().getFilter(0); }

dtCrowdAgentParams ParamsOf(NavMeshAgent& agent) {
    dtCrowdAgentParams params{};
    params.radius = agent.radius();
    params.height = agent.height();
    params.maxAcceleration = agent.acceleration();
    params.maxSpeed = agent.speed();
    // Both ranges grow with the agent: the default radius of 0.5 gives 6 and 15 units.
    params.collisionQueryRange = agent.radius() * 12.0f;
    params.pathOptimizationRange = agent.radius() * 30.0f;
    params.updateFlags =
        DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OPTIMIZE_VIS | DT_CROWD_OPTIMIZE_TOPO | DT_CROWD_OBSTACLE_AVOIDANCE;
    params.obstacleAvoidanceType = 3; // the finest of the crowd's four avoidance settings
    // A raw pointer, so the slot must be given up before the agent is destroyed.
    params.userData = &agent;
    return params;
}

} // namespace

NavMeshAgent::~NavMeshAgent() {
    // Existing may give null, which lets an agent be destroyed after the world is gone.
    if (auto* world = NavMeshWorld::Existing()) world->Remove(*this);
}

void NavMeshAgent::EnabledStateChanged(bool enabled) {
    if (enabled) {
        NavMeshWorld::Get().Add(*this);
        return;
    }
    // The path is dropped here, so an agent enabled again stands still until it gets a new
    // destination.
    hasPath_ = false;
    if (auto* world = NavMeshWorld::Existing()) world->Remove(*this);
}

bool NavMeshAgent::Place(Vector3 position) {
    auto& world = NavMeshWorld::Get();
    Vector3 onMesh;
    if (!world.Nearest(position, NavMeshWorld::kQueryExtents, CrowdFilter(), onMesh)) return false;
    const dtCrowdAgentParams params = ParamsOf(*this);
    crowdIndex_ = world.crowd().addAgent(DtVector(onMesh).v, &params);
    if (crowdIndex_ < 0) {
        Debug::LogError("NavMeshAgent: the crowd is full; " + name() + " stands on no mesh");
        return false;
    }
    transform()->position(onMesh);
    // Recording the snapped point keeps FollowTransform from taking this move for one made by
    // other code.
    written_ = onMesh;
    return true;
}

void NavMeshAgent::Unplace() {
    if (crowdIndex_ < 0) return;
    if (auto* world = NavMeshWorld::Existing()) world->crowd().removeAgent(crowdIndex_);
    crowdIndex_ = -1;
}

void NavMeshAgent::PushParameters() {
    if (crowdIndex_ < 0) return;
    const dtCrowdAgentParams params = ParamsOf(*this);
    NavMeshWorld::Get().crowd().updateAgentParameters(crowdIndex_, &params);
}

bool NavMeshAgent::OnMesh() const {
    if (crowdIndex_ < 0) return false;
    auto& world = NavMeshWorld::Get();
    const dtCrowdAgent* agent = world.crowd().getAgent(crowdIndex_);
    // The polygon under the agent is checked again because the mesh can change after the agent was
    // placed.
    return agent->active && agent->state != DT_CROWDAGENT_STATE_INVALID &&
           world.query().isValidPolyRef(agent->corridor.getFirstPoly(), &CrowdFilter());
}

bool NavMeshAgent::isOnNavMesh() const {
    if (!isActiveAndEnabled()) return false;
    NavMeshWorld::Get().Ready();
    return OnMesh();
}

bool NavMeshAgent::SetDestination(Vector3 target) {
    if (!isOnNavMesh()) {
        Debug::LogWarning(
            "\"SetDestination\" can only be called on an active agent that has been placed on a NavMesh.");
        return false;
    }
    // The path is planned before any state changes, so a failure leaves the current walk as it
    // was. Only the last corner is kept; the crowd plans its own way there.
    std::vector<Vector3> corners;
    const Vector3 from = DtVector(NavMeshWorld::Get().crowd().getAgent(crowdIndex_)->npos).vector();
    if (NavMeshWorld::Get().FindPath(from, target, CrowdFilter(), corners) == NavMeshPathStatus::PathInvalid)
        return false;
    WalkTo(corners.back());
    return true;
}

bool NavMeshAgent::SetPath(const NavMeshPath& path) {
    if (path.status() == NavMeshPathStatus::PathInvalid || path.corners().empty() || !isOnNavMesh()) return false;
    WalkTo(path.corners().back());
    return true;
}

// Callers must have checked that the agent is on the mesh: Halt and RequestMove use crowdIndex_
// unchecked.
void NavMeshAgent::WalkTo(Vector3 end) {
    destination_ = end;
    hasPath_ = true;
    arrived_ = false;
    if (isStopped_) Halt();
    else RequestMove();
}

void NavMeshAgent::RequestMove() {
    auto& world = NavMeshWorld::Get();
    Vector3 onMesh;
    const dtPolyRef ref = world.Nearest(destination_, NavMeshWorld::kQueryExtents, CrowdFilter(), onMesh);
    // A refused request drops the path, so walking() doesn't stay true for an agent with no
    // target.
    if (!ref || !world.crowd().requestMoveTarget(crowdIndex_, ref, DtVector(onMesh).v)) {
        hasPath_ = false;
        Halt();
    }
}

void NavMeshAgent::Halt() {
    auto& crowd = NavMeshWorld::Get().crowd();
    crowd.resetMoveTarget(crowdIndex_);
    dtCrowdAgent* agent = crowd.getEditableAgent(crowdIndex_);
    // Clearing the target alone would let the agent coast, since the crowd changes velocity only
    // as fast as the acceleration limit allows.
    std::fill(std::begin(agent->vel), std::end(agent->vel), 0.0f);
    std::fill(std::begin(agent->nvel), std::end(agent->nvel), 0.0f);
    std::fill(std::begin(agent->dvel), std::end(agent->dvel), 0.0f);
}

Vector3 NavMeshAgent::destination() const { return hasPath_ ? destination_ : transform()->position(); }

bool NavMeshAgent::Warp(Vector3 position) {
    if (!isActiveAndEnabled()) return false;
    NavMeshWorld::Get().Ready();
    // The old slot must go first, because Place overwrites crowdIndex_ and the slot could then no
    // longer be freed.
    Unplace();
    hasPath_ = false;
    transform()->position(position);
    // Set before Place, which leaves written_ alone when it finds no mesh; the object then stays
    // at the requested position.
    written_ = position;
    return Place(position);
}

void NavMeshAgent::isStopped(bool value) {
    if (isStopped_ == value) return;
    isStopped_ = value;
    if (crowdIndex_ < 0) return;
    // walking() is false after arrival, so clearing the stop doesn't restart a finished walk.
    if (isStopped_) Halt();
    else if (walking()) RequestMove();
}

void NavMeshAgent::speed(float value) {
    speed_ = value;
    PushParameters();
}

void NavMeshAgent::acceleration(float value) {
    acceleration_ = value;
    PushParameters();
}

void NavMeshAgent::radius(float value) {
    radius_ = value;
    PushParameters();
}

void NavMeshAgent::height(float value) {
    height_ = value;
    PushParameters();
}

float NavMeshAgent::remainingDistance() const {
    if (!hasPath_ || crowdIndex_ < 0) return 0.0f;
    // Arrival leaves the crowd without a target, so the distance noted at that moment is returned
    // instead of planning a new path.
    if (arrived_) return arrivedDistance_;
    auto& world = NavMeshWorld::Get();
    const dtCrowdAgent* agent = world.crowd().getAgent(crowdIndex_);
    const Vector3 position = DtVector(agent->npos).vector();
    // With a valid target the crowd's own corridor already leads there, and its polygons can be
    // measured without planning.
    if (agent->targetState == DT_CROWDAGENT_TARGET_VALID)
        return world.PathLength(position, destination_, agent->corridor.getPath(), agent->corridor.getPathCount());
    // Stopped, or the crowd is still planning: the length of a path planned now.
    std::vector<Vector3> corners;
    world.FindPath(position, destination_, CrowdFilter(), corners);
    return NavMeshWorld::Length(corners);
}

Vector3 NavMeshAgent::velocity() const {
    if (crowdIndex_ < 0) return Vector3::zero();
    return DtVector(NavMeshWorld::Get().crowd().getAgent(crowdIndex_)->vel).vector();
}

void NavMeshAgent::FollowTransform() {
    if (crowdIndex_ < 0) return;
    const Vector3 position = transform()->position();
    // Compares squared lengths: shifts of up to 0.0001 units count as rounding, not as a move.
    // Anything larger takes a new slot at the new position and, if the agent was walking, asks
    // again for the same destination.
    if ((position - written_).sqrMagnitude() <= 1e-8f) return;
    Unplace();
    if (Place(position) && walking()) RequestMove();
}

void NavMeshAgent::ApplyStep(float deltaTime) {
    if (!OnMesh()) return;
    const dtCrowdAgent* agent = NavMeshWorld::Get().crowd().getAgent(crowdIndex_);
    const Vector3 position = DtVector(agent->npos).vector();
    transform()->position(position);
    written_ = position;
    // Height is left out so the agent turns about the vertical axis without tilting on slopes.
    // Below 0.01 units a second the direction means little, and at zero there is none, so the
    // rotation is kept.
    const Vector3 flat{agent->vel[0], 0.0f, agent->vel[2]};
    if (updateRotation_ && flat.sqrMagnitude() > 1e-4f) {
        // At the default 120 degrees a second, a step of 0.02 seconds turns it by at most 2.4
        // degrees.
        transform()->rotation(Quaternion::RotateTowards(transform()->rotation(), Quaternion::LookRotation(flat),
                                                        angularSpeed_ * deltaTime));
    }
    if (!walking() || agent->targetState != DT_CROWDAGENT_TARGET_VALID) return;
    const float remaining = remainingDistance();
    if (remaining > std::max(stoppingDistance_, kArrivalDistance)) return;
    arrived_ = true;
    // There are two ways to arrive. With a stopping distance of 2 and 1.9 left, the agent halts
    // where it is and goes on reporting 1.9. With a stopping distance of 0 and 0.08 left, it is
    // within kArrivalDistance only, so it is put on the destination and reports 0.
    if (remaining <= stoppingDistance_) {
        Halt();
        arrivedDistance_ = remaining;
        return;
    }
    // Taking a fresh slot at the destination also sheds the old velocity and move target, so no
    // Halt is needed here.
    Unplace();
    Place(destination_);
    arrivedDistance_ = 0.0f;
}

} // namespace engine
