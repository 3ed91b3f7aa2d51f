#pragma once
#include "engine/core/Coroutine.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/physics2d/ICollisionHandler2D.h"

#include <memory>
#include <string>
#include <vector>

class SlowMotion;
class SoundControl;

namespace engine {
class Animator;
class AudioClip;
class AudioSource;
class FeedbackPlayer;
class GameObject;
class ParticleSystem;
class Rigidbody2D;
class Transform;
} // namespace engine

namespace RunningGameV1 {

class GameManagerV1;
class SpawnObject;

// The older runner's body: it jumps on a tap (again in the air, up to maxJump), is knocked back
// and stunned by a trap, slowed by an obstacle, and collects words: each counts towards the
// set's count, is shown and spoken, and gives a speed boost of 3 s; a new word a moment of slow
// motion.
class PlayerManagerV1 : public engine::MonoBehaviour, public engine::ICollisionHandler2D {
public:
    static constexpr float kMaxBoost = 3.0f;
    static constexpr float kBoostSpeed = 2.0f;
    static constexpr float kRunSpeed = 1.0f;
    static constexpr float kKnockBackSpeed = -1.0f;
    static constexpr float kKnockBackJump = 15.0f;
    static constexpr float kKnockBack = 0.5f;
    static constexpr float kTrapDelay = 1.25f;
    static constexpr float kTouchReset = 1.5f;
    static constexpr float kWordDelay = 1.0f;
    static constexpr float kNewWordBoostSound = 1.0f;
    static constexpr float kOldWordBoostSound = 0.5f;
    static constexpr float kWordPopUpY = -120.0f;
    static constexpr float kVoiceBoost = 3.0f;
    static constexpr const char* kIsRun = "IsRun";

    // Set in the scene.
    engine::Ref<GameManagerV1> manager;
    engine::Ref<SpawnObject> spawner;
    engine::Ref<SlowMotion> slowMotion;
    engine::Ref<SoundControl> soundControl;
    int jumpForce = 8;
    int maxJump = 2;
    engine::Ref<engine::Transform> feet;
    engine::Ref<engine::ParticleSystem> jumpFX, dmgFX, particleFx, particleSmoke;
    engine::Ref<engine::FeedbackPlayer> JumpFeedback, LandingFeedback, hitFeedback, getItemFeedback;
    std::shared_ptr<engine::AudioClip> footStep_city, footStep_jungle, footStep_space;
    std::shared_ptr<engine::AudioClip> dovoDmgSFX, piraDmgSFX, frilloDmgSFX, dmgSFX;
    std::shared_ptr<engine::AudioClip> boostSpeedSFX, JumpingFX1, JumpingFX2;

    // The run's state.
    bool isGrounded = false;
    bool onFloor = false;
    int jumpCount = 0;
    engine::Ref<engine::Animator> anim;
    bool isStun = false;
    bool IsTouchingTheTrap = false;
    int coinCount = 0;
    std::vector<std::string> item_box;
    float timeToBoost = 0.0f;
    bool IsTouching = false;
    bool isEndGame = false;

    // The mascot copy the manager made: its animator, its hurt sound and the theme's footsteps.
    void SetupCharacter(engine::GameObject* character);
    void Jump();
    void CountIncrease();
    // The knock-back of a trap.
    void SetupSituation();
    void TouchReset();
    void BoostSpeed();
    void OnSpeakFinish();
    // Every pooled thing and platform destroyed.
    void DestroyOBJ();
    int GetCoinCount() const { return coinCount; }

    void RunAnimation();
    void Run();
    void MotionAnimation();
    void SadAnimation();
    void StopSfx();
    void StopSmoke();
    void JumpingFeedBack();
    void ShakeCamera();
    void HitFeedBack();
    void GetItemFeedBack();

protected:
    void Start() override;
    void Update() override;
    void OnCollisionEnter2D(const engine::Collision2D& collision) override;
    void OnTriggerEnter2D(engine::Collider2D* other) override;

private:
    void Hit(engine::GameObject* trap);
    void Slowed();
    void TakeWord(engine::GameObject* word);
    void Speak(const std::string& word, const std::string& message, const std::string& voice);
    void PlayClip(const std::shared_ptr<engine::AudioClip>& clip);
    bool RunOn() const;
    engine::IEnumerator KnockBack();
    engine::IEnumerator Untouch();
    engine::IEnumerator AfterWord(std::string word, std::string message, std::string voice);
    engine::IEnumerator BoostSound(float delay);

    engine::Ref<engine::Rigidbody2D> body_;
    engine::Ref<engine::AudioSource> audio_;
};

} // namespace RunningGameV1
