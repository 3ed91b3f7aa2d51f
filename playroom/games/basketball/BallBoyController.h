#pragma once
#include "playroom/characters/ICharacterAnimationEvent.h"

#include "engine/core/Coroutine.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

#include <cstdint>
#include <functional>

namespace engine {
class Animator;
class Camera;
class GameObject;
class Transform;
} // namespace engine

namespace Basketball {

class BasketballBoard;
class Basketball;
class Goal;
class GroundCheck;

// The ball boy: while a shot flies he walks to a spot near the board, then fetches the ball where
// it fell, carries it back to the thrower and returns to his place. His animation events do
// nothing.
class BallBoyController : public engine::MonoBehaviour, public ICharacterAnimationEvent {
public:
    static constexpr float kWalk = 0.75f, kHome = 0.25f;
    static constexpr float kFacing = 180.0f, kHomeFacing = 208.0f;
    static constexpr float kNearBoard = 2.0f;

    // Set in the scene.
    engine::Ref<GroundCheck> groundCheck;
    engine::Ref<Goal> goal;
    engine::Ref<Basketball> basketball;
    engine::Ref<BasketballBoard> basketballBoard;
    engine::Ref<engine::Camera> cam;
    engine::Ref<engine::Transform> target;          // a marker near the board
    engine::Ref<engine::GameObject> basketballTemp; // the ball in his hands
    engine::Ref<engine::Transform> playerPosition;  // a marker at the thrower's place
    engine::Ref<engine::Animator> anim;

    // Set in code.
    float minX = 0.0f, maxX = 0.0f;
    engine::Vector3 startPos, playerPos;

    void Prepare();
    void RandomDestination();
    void MoveToGetTheBall(engine::Vector3 destination);
    void MoveToPlayer();
    void MoveToStartPos();
    void WalkStage(engine::Vector3 destination, std::int32_t stage, float duration, float angle,
                   std::function<void()> callback);
    engine::IEnumerator LookAt(engine::Vector3 point);
    engine::IEnumerator Rotate(float angle, std::function<void()> callback);
    void WalkAnimation(std::int32_t stage);
    void HappyAnimation();
    void IdleAnimation();

protected:
    void Start() override;
};

} // namespace Basketball
