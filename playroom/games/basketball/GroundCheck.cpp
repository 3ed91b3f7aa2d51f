/*
 * Turns the first floor contact of a throw into a counted shot, then decides from the goal's state
 * whether the ball boy fetches, and moves the tutorial on at the second shot.
 */
#include "playroom/games/basketball/GroundCheck.h"
#include "playroom/games/basketball/BallBoyController.h"
#include "playroom/games/basketball/Basketball.h"
#include "playroom/games/basketball/BasketballGameManager.h"
#include "playroom/games/basketball/Goal.h"
#include "playroom/games/basketball/Tutorial.h"

#include "playroom/games/trampoline/SceneSwitches.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics3d/Collision.h"

namespace Basketball {

void GroundCheck::OnCollisionEnter(const engine::Collision& collision) {
    if (!collision.gameObject() || !collision.gameObject()->CompareTag("Player")) return;
    // The sound is tested ahead of the latch below, so later bounces of the same shot sound too.
    if (collision.relativeVelocity().magnitude() > kBounceSpeed) SceneSwitches::PlayOnce(basketballBounce);
    if (isGround || !basketball) return;
    // Stays set until a caller clears it through IsGrounded(false); until then no contact counts
    // again.
    isGround = true;
    ++basketball->shootedCount;
    if (!(goal && goal->GetGoalStatus()) && ballBoy) {
        const engine::Vector3 ball = basketball->transform()->position();
        ballBoy->MoveToGetTheBall({ball.x, Goal::kFetchY, ball.z});
    }
    auto* manager = BasketballGameManager::Instance();
    if (basketball->shootedCount == kTutorialShots && manager && manager->TutorialRunning() && tutorial)
        tutorial->Step3();
}

} // namespace Basketball
