/*
 * Moves the ball boy in timed legs, each a WalkStage call that faces him along the way, tweens him
 * to a destination, turns him to an end angle and then runs a callback. RandomDestination and
 * Prepare send him to the marker near the board; MoveToGetTheBall then leads on to MoveToPlayer
 * and MoveToStartPos through those callbacks, and the ball goes from the court to his hands and
 * back on the way. The legs follow the clock and not his arrival, so a changed duration shifts
 * every step after it.
 */
#include "playroom/games/basketball/BallBoyController.h"
#include "playroom/games/basketball/Basketball.h"
#include "playroom/games/basketball/BasketballBoard.h"
#include "playroom/games/basketball/Goal.h"

#include "playroom/games/trampoline/SceneSwitches.h"

#include "foundation/utility/QuorTweenEctensions.h"
#include "learning/WaitExtention.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Random.h"
#include "engine/media/components/Animator.h"

#include <cmath>

namespace Basketball {
namespace {

constexpr float kTurn = 0.25f;      // seconds of turning, towards the way or the end angle
constexpr float kAfterTurn = 0.5f;  // the look-at routine's rest after turning
constexpr std::int32_t kCheers = 5; // cheering animations: blend 0 to 4

} // namespace

// The marker gives only x and z. The height is the fetch height, so a marker lying on the floor
// does not pull him down to it.
void BallBoyController::Start() {
    startPos = transform()->position();
    if (playerPosition) {
        const engine::Vector3 at = playerPosition->position();
        playerPos = {at.x, Goal::kFetchY, at.z};
    }
}

// A spot within 2 units of the board, sideways.
void BallBoyController::RandomDestination() {
    if (!basketballBoard || !target) return;
    const float boardX = basketballBoard->transform()->position().x;
    // minX is the larger end here: a board at x 0.5 gives minX 2.5 and maxX -1.5, which is why
    // maxX is passed to Range first.
    minX = boardX + kNearBoard;
    maxX = boardX - kNearBoard;
    engine::Vector3 at = target->position();
    at.x = engine::Random::Range(maxX, minX);
    target->position(at);
}

void BallBoyController::Prepare() {
    if (target) WalkStage(target->position(), 1, kWalk, kFacing, nullptr);
}

void BallBoyController::MoveToGetTheBall(engine::Vector3 destination) {
    WalkStage(destination, 1, kWalk, kFacing, [this] {
        // The real ball is hidden and put back at its start before the one in his hands appears,
        // so the two are not seen together.
        if (basketball) basketball->ResetBasketball(nullptr);
        SceneSwitches::Show(basketballTemp, true);
        MoveToPlayer();
    });
}

// The ball, back at its start point, is shown once it is handed over; the shot's goal is over.
void BallBoyController::MoveToPlayer() {
    WalkStage(playerPos, 2, kWalk, kFacing, [this] {
        if (goal) goal->GetGoalStatus(false);
        SceneSwitches::Show(basketballTemp, false);
        if (basketball) basketball->gameObject()->SetActive(true);
        MoveToStartPos();
    });
}

void BallBoyController::MoveToStartPos() { WalkStage(startPos, 1, kHome, kHomeFacing, nullptr); }

// The tween takes duration seconds and the closing turn another kTurn before the callback runs:
// fetching takes 0.75 + 0.25 = 1 second, carrying the same, going home 0.25 + 0.25 = 0.5.
void BallBoyController::WalkStage(engine::Vector3 destination, std::int32_t stage, float duration, float angle,
                                  std::function<void()> callback) {
    StartCoroutine(LookAt(destination));
    WalkAnimation(stage);
    engine::Transform* at = transform();
    QuorTweenEctensions::TweenTranfrom(at, Quor::Ttype::Position, EasingType::Linear, at->position(), destination,
                                       duration, 0.0f, nullptr);
    WaitExtention::Wait(this, duration, [this, angle, callback = std::move(callback)] {
        IdleAnimation();
        StartCoroutine(Rotate(angle, nullptr));
        WaitExtention::Wait(this, kTurn, callback);
    });
}

engine::IEnumerator BallBoyController::LookAt(engine::Vector3 point) {
    for (float elapsed = 0.0f; elapsed < kTurn; elapsed += engine::Time::deltaTime()) {
        const engine::Vector3 from = transform()->position();
        // Standing right on the point leaves no direction to look in, so that frame is skipped.
        // His own height is used, which turns him without tilting.
        if (engine::Vector3{point.x - from.x, 0.0f, point.z - from.z}.magnitude() > 0.0f)
            transform()->LookAt({point.x, from.y, point.z});
        co_await engine::NextFrame{};
    }
    co_await engine::WaitForSeconds(kAfterTurn);
}

engine::IEnumerator BallBoyController::Rotate(float angle, std::function<void()> callback) {
    const engine::Quaternion to = engine::Quaternion::Euler(0.0f, angle, 0.0f);
    for (float elapsed = 0.0f; elapsed < kTurn; elapsed += engine::Time::deltaTime()) {
        transform()->rotation(engine::Quaternion::Slerp(transform()->rotation(), to, elapsed));
        co_await engine::NextFrame{};
    }
    if (callback) callback();
}

void BallBoyController::WalkAnimation(std::int32_t stage) {
    if (!anim) return;
    anim->SetFloat("WalkBlend", static_cast<float>(stage));
    anim->Play("Walking");
}

void BallBoyController::HappyAnimation() {
    if (!anim) return;
    anim->SetFloat("CheerUpBlend", static_cast<float>(engine::Random::Range(0, kCheers)));
    anim->Play("CheerUp");
}

void BallBoyController::IdleAnimation() {
    if (anim) anim->Play("Idle");
}

} // namespace Basketball
