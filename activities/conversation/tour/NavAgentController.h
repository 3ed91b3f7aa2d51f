#pragma once
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/media/components/Animator.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshObstacle.h"

// Walks a character of the town on the navigation area: to a target, then a
// turn to the final rotation once it is close; the walk animation follows the
// agent's speed.
class NavAgentController : public engine::MonoBehaviour {
public:
    float closeTargetLength = 0.5f;
    float RotationTime = 1.0f;
    // The agent stays enabled while standing.
    bool isPlayer = false;
    engine::Event<engine::GameObject*> OnReachTarget;
    engine::Event<engine::GameObject*> OnStartMove;

    bool IsStartWalking() const { return _isStartWalking; }
    void IsStartWalking(bool value);

    // False when the agent finds no way there.
    bool SetDestination(engine::Vector3 position);
    bool SetDestination(engine::Vector3 position, engine::GameObject* target, engine::Quaternion finalRotation);
    void BackToStartPosition() { SetDestination(_startPosition); }

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void FixedUpdate() override;

private:
    engine::Ref<engine::Animator> _animator;
    engine::Ref<engine::NavMeshAgent> _agent;
    engine::Ref<engine::NavMeshObstacle> _obstacle;
    engine::Vector3 _targetPosition{};
    engine::Quaternion _finalRotation = engine::Quaternion::identity();
    engine::Ref<engine::GameObject> _targetObject;
    engine::Vector3 _startPosition{};
    engine::Quaternion _startRotation = engine::Quaternion::identity();
    float _startRotationTime = 0.0f;
    bool _isStartWalking = false;
};
