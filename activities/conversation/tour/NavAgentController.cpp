/*
 * Runs a walk in phases: SetDestination starts the agent, Update waits until the character is
 * close, turns it to the final rotation, then stops and reports arrival. _isStartWalking switches
 * Update's work on and off, and a _startRotationTime of 0 means the turn has not begun.
 */
#include "activities/conversation/tour/NavAgentController.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

void NavAgentController::Awake() {
    _animator = GetComponentInChildren<engine::Animator>();
    _agent = GetComponent<engine::NavMeshAgent>();
    _obstacle = GetComponent<engine::NavMeshObstacle>();
}

void NavAgentController::Start() {
    _startPosition = transform()->position();
    _startRotation = transform()->rotation();
    _targetPosition = _startPosition;
    IsStartWalking(false);
}

void NavAgentController::IsStartWalking(bool value) {
    _isStartWalking = value;
    // Agent and obstacle swap roles: a walker has its agent on and its obstacle off, a standing
    // character the reverse, except that a player keeps its agent.
    if (_agent) _agent->enabled(isPlayer || value);
    if (_obstacle) _obstacle->enabled(!value);
}

bool NavAgentController::SetDestination(engine::Vector3 position) {
    return SetDestination(position, nullptr, _startRotation);
}

bool NavAgentController::SetDestination(engine::Vector3 position, engine::GameObject* target,
                                        engine::Quaternion finalRotation) {
    // Comes first because the agent must be enabled before it is given a destination.
    IsStartWalking(true);
    _startRotationTime = 0.0f;
    _targetPosition = position;
    _finalRotation = finalRotation;
    _targetObject = target;
    const bool found = _agent && _agent->SetDestination(position);
    OnStartMove.Invoke(gameObject());
    return found;
}

void NavAgentController::Update() {
    if (!_isStartWalking) return;
    const engine::Vector3 at = transform()->position();
    if (engine::Vector3::Distance(at, _targetPosition) >= closeTargetLength) return;
    const float now = engine::Time::time();
    if (_startRotationTime <= 0.0f) _startRotationTime = now;
    // A RotationTime of 0 finishes the turn in one frame and avoids dividing by zero.
    const float fraction = RotationTime > 0.0f ? (now - _startRotationTime) / RotationTime : 1.0f;
    transform()->rotation(engine::Quaternion::Slerp(transform()->rotation(), _finalRotation, fraction));
    if (fraction < 1.0f) return;
    // The walk is fully closed before the event, so a listener can call SetDestination at once
    // without its new walk being stopped here.
    _targetObject.reset();
    _startRotationTime = 0.0f;
    IsStartWalking(false);
    OnReachTarget.Invoke(gameObject());
}

void NavAgentController::FixedUpdate() {
    if (_animator && _agent) _animator->SetFloat("speed", _agent->velocity().magnitude());
}
