#pragma once
#include "games/runner/runner/RunnerData.h"

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/physics2d/ICollisionHandler2D.h"

#include <memory>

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

namespace RunningGame {

// What the two runners' bodies share: the jump on a tap (again in the air, up to maxJump), the
// landing on the ground and on one-way platforms, the mascot's animator, hurt sound and the
// theme's footsteps, and the one-line animations, effects and feedbacks.
class RunnerBody : public engine::MonoBehaviour, public engine::ICollisionHandler2D {
public:
    // Set in the scene.
    int jumpForce = 8;
    int maxJump = 2;
    engine::Ref<engine::Transform> feet;
    engine::Ref<engine::ParticleSystem> jumpFX, dmgFX, particleFx, particleSmoke;
    engine::Ref<engine::FeedbackPlayer> JumpFeedback, LandingFeedback, hitFeedback, getItemFeedback;
    std::shared_ptr<engine::AudioClip> footStep_city, footStep_jungle, footStep_space;
    std::shared_ptr<engine::AudioClip> dovoDmgSFX, piraDmgSFX, frilloDmgSFX, dmgSFX;
    std::shared_ptr<engine::AudioClip> boostSpeedSFX, jumpingFX1, jumpingFX2;

    // The run's state.
    bool isGrounded = false;
    bool onFloor = false;
    int jumpCount = 0;
    engine::Ref<engine::Animator> anim;

    void Jump();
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

    engine::Rigidbody2D* Body() const { return body_.get(); }
    engine::AudioSource* Footsteps() const { return audio_.get(); }

protected:
    void Start() override;
    void OnCollisionEnter2D(const engine::Collision2D& collision) override;

    // The mascot copy's animator, the set's mascot's hurt sound and the theme's footsteps; the
    // jetpack of the scene hidden.
    void DressCharacter(engine::GameObject* character, Character mascot, Theme theme);
    // What a jump shows and sounds: the jump's count on the animator, the dust at the feet and
    // the first or the second jump's sound.
    virtual void Leap();
    void PlayClip(const std::shared_ptr<engine::AudioClip>& clip, float volume = 1.0f);
    static void Play(const engine::Ref<engine::FeedbackPlayer>& feedback);
    static void Play(const engine::Ref<engine::ParticleSystem>& effect);

    engine::Ref<engine::Rigidbody2D> body_;
    engine::Ref<engine::AudioSource> audio_;
};

} // namespace RunningGame
