/*
 * Steers the goalkeeper from frame to frame according to the current ball's published position.
 * Update ends in CheckGoal, which first deals with a scored ball, then with a ball that is out or
 * held, then with the skills, and only then walks or saves. isOut ends the keeper's play for a
 * ball and sends it back to the middle, because the ball then reports a point at x 0. Animation
 * events change the speed and play the sounds.
 */
#include "playroom/games/soccer/GoalKeeper.h"
#include "playroom/games/soccer/Ball.h"
#include "playroom/games/soccer/SoccerGameManager.h"
#include "playroom/games/soccer/SoccerSkills.h"
#include "playroom/games/soccer/SoccerTimer.h"
#include "playroom/games/soccer/Stick.h"

#include "playroom/games/frame/PlayroomGameFrame.h"
#include "playroom/games/trampoline/SceneSwitches.h"

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Random.h"
#include "engine/media/components/Animator.h"
#include "engine/media/components/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace SoccerGame {
namespace {

constexpr float kJumpSaveOver = 0.5f;
constexpr float kNearMiddle = 0.75f;
constexpr float kDashWithSpeedSkill = 1.2f;

} // namespace

GoalKeeper::GoalKeeper() {
    RegisterAnimationEvent("SpeedIncrease", [this] { SpeedIncrease(); });
    RegisterAnimationEvent("NormalSpeed", [this] { NormalSpeed(); });
    RegisterAnimationEvent("MoveSoundEffect", [this] { MoveSoundEffect(); });
    RegisterAnimationEvent("SlideSaveSoundEffect", [this] { SlideSaveSoundEffect(); });
    RegisterAnimationEvent("JumpSaveSoundEffect", [this] { JumpSaveSoundEffect(); });
}

GoalKeeper* GoalKeeper::Current() {
    if (!IsLive() && !engine::Object::FindObjectOfType<GoalKeeper>()) return nullptr;
    return Instance();
}

void GoalKeeper::Start() {
    tempSpd = speed;
    centerPos = transform()->position();
    Idle();
}

void GoalKeeper::Update() {
    const bool timeUp = timer && timer->TimeUp();
    // The exact comparison with 0 can succeed because MoveTowards lands on its target exactly.
    // isCelebrate keeps the celebration from restarting every frame.
    if (transform()->position().x == 0.0f && timeUp && !isCelebrate) {
        isCelebrate = true;
        Celebrate();
    }
    // Dance starts the music; the ball's kick clears isDance, and the music stops here on the next
    // update.
    if (!isDance && musicFX && musicFX->isPlaying()) musicFX->Stop();
    CheckGoal();
}

void GoalKeeper::CheckGoal() {
    const Ball* ball = Ball::Current();
    if (!ball) return;
    if (ball->Goal()) {
        // Returning here skips all movement, so the keeper stays where it is while the scored ball
        // is current.
        isOut = true;
        return;
    }
    // This may set isOut, which the checks below depend on, so it has to come first.
    CheckBallDistance();
    const engine::Vector3 b = ball->BallPos();
    if (const Stick* stick = Stick::Instance(); stick && stick->isStick) {
        if (isOut) return;
        if (!isSpeak) {
            isSpeak = true;
            MissComment();
        }
        auto over = [this] {
            jumpSaveLeft = jumpSaveRight = false;
            isOut = true;
            isRanDirection = false;
            outPending_ = false;
        };
        // Without a jump save under way the play ends at once; otherwise the jump gets half a
        // second to finish.
        if (!jumpSaveLeft && !jumpSaveRight) return over();
        // This runs every frame while the ball is held. std::exchange returns the old flag, so
        // only the first frame starts the coroutine.
        if (!std::exchange(outPending_, true)) StartCoroutine(Delay(kJumpSaveOver, over));
        return;
    }
    if (isOut) return;
    // Blindness is tested before bait, so it wins when both are active. Bait or a touched ball
    // leaves the keeper standing.
    if (blind && blind->IsBlind()) return BlindSkill();
    if ((bait && bait->IsBait()) || isTouchTheBall) return;
    if (b.x > -distance && b.x < -kInner) {
        MoveLeft();
    } else if (b.x > kInner && b.x < distance) {
        MoveRight();
    } else if (b.x < -kInner && b.x > -kReach && b.x < -distance) {
        // The depth is compared with minus the reach, so a ball anywhere before the goal counts.
        if (b.z > -distance) {
            if (b.y < height && b.x < distance) SaveLeft();
            else JumpSaveLeft();
        }
    } else if (b.x > kInner && b.x > distance && b.x < kReach && b.z > distance) {
        if (b.y < height && b.x > distance) SaveRight();
        else JumpSaveRight();
    }
    // None of the branches above returns, so the keeper also slides towards the ball during a
    // save, and in the middle zone where no new animation is chosen.
    MoveTowards(Clamped(b.x), speed);
}

void GoalKeeper::CheckBallDistance() {
    const Ball* ball = Ball::Current();
    if (!ball) return;
    const engine::Vector3 b = ball->BallPos();
    const float left = limitLeft ? limitLeft->transform()->position().x : -kReach;
    const float right = limitRight ? limitRight->transform()->position().x : kReach;
    // Reaching either side limit, or passing the goal's depth without scoring, counts as a miss.
    if (b.x <= left || b.x >= right || (b.z > kPastGoal && !ball->Goal())) SetupVoiceOver();
    if (!isOut) return;
    const float x = transform()->position().x;
    // The walking animation plays only beyond 0.75 from the middle. Idle waits for exactly 0, and
    // is left out after time so that it does not replace the celebration.
    if (x < -kNearMiddle) MoveRight();
    else if (x > kNearMiddle) MoveLeft();
    else if (x == 0.0f && !(timer && timer->TimeUp())) Idle();
    MoveTowards(Clamped(b.x), kWalkBack);
}

void GoalKeeper::SetupVoiceOver() {
    isOut = true;
    const Ball* ball = Ball::Current();
    // isSpeak is shared with the held-ball case in CheckGoal, so a ball gets one miss comment
    // between the two.
    if (isSpeak || (ball && ball->Goal())) return;
    isSpeak = true;
    MissComment();
}

void GoalKeeper::MissComment() {
    auto* manager = SoccerGameManager::Instance();
    if (!manager) return;
    manager->RandomVoice(PlayroomGameFrame::ChinesePresentation() ? manager->outVoiceListChinese
                                                                  : manager->outVoiceList);
}

// Blindfolded the keeper follows the ball or mirrors it, by a draw made once a ball.
void GoalKeeper::BlindSkill() {
    const Ball* ball = Ball::Current();
    if (!ball) return;
    const engine::Vector3 b = ball->BallPos();
    if (!isRanDirection) {
        isRanDirection = true;
        // The upper bound is exclusive, so the draw gives 0 or 1.
        dir = engine::Random::Range(0, 2);
        speed = kBlindSpeed;
    }
    const bool follows = dir == 1;
    // For a ball at x -1, a following keeper runs left towards -1, while a mirroring one runs
    // right towards 1.
    if ((b.x < 0.0f) == follows && b.x != 0.0f) MoveLeft();
    else if (b.x != 0.0f) MoveRight();
    MoveTowards(follows ? Clamped(b.x) : -Clamped(b.x), speed);
}

void GoalKeeper::ResetValue() {
    jumpSaveLeft = jumpSaveRight = false;
    isRanDirection = false;
    outPending_ = false;
}

void GoalKeeper::JumpSaveLeft() {
    jumpSaveLeft = true;
    Animate("JumpSaveLeft");
}

void GoalKeeper::JumpSaveRight() {
    jumpSaveRight = true;
    Animate("JumpSaveRight");
}

void GoalKeeper::Dance() {
    isDance = true;
    SceneSwitches::PlayFx(musicFX);
    Animate(engine::Random::Range(0, 2) == 0 ? "Dance1" : "Dance2");
}

void GoalKeeper::PlaySoundConfuse() { SceneSwitches::PlayOnce(confuseSFX); }

void GoalKeeper::SpeedIncrease() {
    if (slowDown && slowDown->IsSlowDown()) return;
    // With the speed skill active the dash is divided by 1.2: a dash of 6 becomes 5. While slowed
    // down, the speed is left untouched here and in NormalSpeed.
    speed = speedUp && speedUp->StatusSkillSpeed() ? dash / kDashWithSpeedSkill : dash;
}

void GoalKeeper::NormalSpeed() {
    if (slowDown && slowDown->IsSlowDown()) return;
    speed = tempSpd;
}

void GoalKeeper::MoveSoundEffect() { SceneSwitches::PlayOnce(moveSFX); }
void GoalKeeper::SlideSaveSoundEffect() { SceneSwitches::PlayOnce(slideSFX); }
void GoalKeeper::JumpSaveSoundEffect() { SceneSwitches::PlayOnce(jumpSFX); }

engine::IEnumerator GoalKeeper::Delay(float time, std::function<void()> callback) {
    co_await engine::WaitForSeconds(time);
    if (callback) callback();
}

void GoalKeeper::Animate(const char* state) {
    if (charAnimation) charAnimation->Play(state);
}

float GoalKeeper::Clamped(float x) const {
    const float left = limitLeft ? limitLeft->transform()->position().x : -kReach;
    const float right = limitRight ? limitRight->transform()->position().x : kReach;
    // std::clamp needs left to be no greater than right, so the limit objects must not be swapped.
    return std::clamp(x, left, right);
}

void GoalKeeper::MoveTowards(float x, float unitsPerSecond) {
    engine::Vector3 at = transform()->position();
    const float step = unitsPerSecond * engine::Time::deltaTime();
    const float gap = x - at.x;
    // At 3 units per second and a frame of 1/60 second the step is 0.05: a gap of -2 moves the
    // keeper by -0.05, and a gap of -0.03 puts it right on the target instead of past it.
    at.x = std::abs(gap) <= step ? x : at.x + std::copysign(step, gap);
    transform()->position(at);
}

} // namespace SoccerGame
