#pragma once
#include "playroom/characters/ICharacterAnimationEvent.h"

#include "foundation/core/Singleton.h"

#include "engine/core/Coroutine.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/media/components/AnimationEventReceiver.h"

#include <cstdint>
#include <functional>
#include <memory>

class Bait;
class BallSpeedUp;
class Blind;
class ScaleDown;
class SlowDown;
namespace engine {
class Animator;
class AudioClip;
class GameObject;
class ParticleSystem;
} // namespace engine

namespace SoccerGame {

class Timer;

// The goalkeeper: it follows the waiting ball along the goal line within its limits, slides or
// jumps for a shot past its reach, walks back to the middle after each shot and answers the
// skills; its clips call SpeedIncrease, NormalSpeed and the sound handlers.
class GoalKeeper : public Singleton<GoalKeeper>,
                   public ICharacterAnimationEvent,
                   public engine::AnimationEventReceiver {
public:
    static constexpr float kInner = 0.9f;     // the ball's x within which the keeper only follows
    static constexpr float kReach = 5.0f;     // beyond it the keeper does not dive
    static constexpr float kPastGoal = 10.0f; // a ball beyond this z is over
    static constexpr float kWalkBack = 7.0f;  // units a second back to the middle
    static constexpr float kBlindSpeed = 5.0f;

    GoalKeeper();

    // Set in the scene.
    engine::Ref<BallSpeedUp> speedUp;
    engine::Ref<SlowDown> slowDown;
    engine::Ref<ScaleDown> scaleDown;
    engine::Ref<Blind> blind;
    engine::Ref<Bait> bait;
    engine::Ref<Timer> timer;
    float speed = 3.0f;
    float dash = 6.0f;
    float distance = 2.0f;
    float height = 1.2f;
    engine::Ref<engine::GameObject> limitLeft, limitRight;
    std::shared_ptr<engine::AudioClip> confuseSFX, moveSFX, slideSFX, jumpSFX;
    engine::Ref<engine::ParticleSystem> musicFX;
    engine::Ref<engine::Animator> charAnimation;

    // Set in code.
    float tempSpd = 0.0f;
    std::int32_t dir = 0;
    engine::Vector3 centerPos;
    bool isSpeak = false, isOut = false, isCenter = false, isTouchTheBall = false, isRanDirection = false,
         isCelebrate = false, isDance = false, jumpSaveLeft = false, jumpSaveRight = false;

    // The keeper of the scene, or none.
    static GoalKeeper* Current();

    float Speed() const { return speed; }
    bool IsSpeak() const { return isSpeak; }
    bool IsDance() const { return isDance; }
    engine::Vector3 Center() const { return centerPos; }

    void CheckGoal();
    void CheckBallDistance();
    void SetupVoiceOver();
    void BlindSkill();
    void ResetValue();
    void Idle() { Animate("Idle"); }
    void Celebrate() { Animate("Celebrate"); }
    void MoveLeft() { Animate("MoveLeft"); }
    void MoveRight() { Animate("MoveRight"); }
    void SaveLeft() { Animate("SaveLeft"); }
    void SaveRight() { Animate("SaveRight"); }
    void JumpSaveLeft();
    void JumpSaveRight();
    void HappyAnimation() { Animate("Happy"); }
    void Dance();
    void PlaySoundConfuse();
    void SpeedIncrease();
    void NormalSpeed();
    void MoveSoundEffect();
    void SlideSaveSoundEffect();
    void JumpSaveSoundEffect();
    void BaitSkill() {}
    engine::IEnumerator Delay(float time, std::function<void()> callback);

protected:
    void Start() override;
    void Update() override;

private:
    void Animate(const char* state);
    void MissComment();
    void MoveTowards(float x, float unitsPerSecond);
    float Clamped(float x) const;
    bool outPending_ = false;
};

} // namespace SoccerGame
