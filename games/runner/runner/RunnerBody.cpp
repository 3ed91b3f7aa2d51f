/*
 * Turns taps into jumps and contacts into landings. Jump raises the count and clears the grounded
 * flags, OnCollisionEnter2D sets the count back to 0, and both pass it on to the animator. The
 * animation, sound and feedback methods each forward one call and do nothing when their part is
 * unset.
 */
#include "games/runner/runner/RunnerBody.h"
#include "games/runner/runner/Footsteps.h"
#include "games/runner/runner/RunnerTags.h"

#include "foundation/sound/SoundManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/media/components/Animator.h"
#include "engine/media/components/AudioSource.h"
#include "engine/media/components/ParticleSystem.h"
#include "engine/physics2d/Collision2D.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/platform/FeedbackPlayer.h"

namespace RunningGame {
namespace {

constexpr const char* kBodyIsRun = "IsRun";
constexpr const char* kBodyJumpCount = "JumpCount";
constexpr const char* kBodyIsSad = "IsSad";
constexpr const char* kBodyRunState = "Run";

} // namespace

void RunnerBody::Start() {
    body_ = GetComponent<engine::Rigidbody2D>();
    audio_ = GetComponent<engine::AudioSource>();
    jumpCount = 0;
}

void RunnerBody::DressCharacter(engine::GameObject* character, Character mascot, Theme theme) {
    anim = character->GetComponentInChildren<engine::Animator>(true);
    if (anim) anim->SetBool(kBodyIsRun, false);
    // A mascot outside the three keeps whatever hurt sound was set before.
    switch (mascot) {
    case Character::DOVO: dmgSFX = dovoDmgSFX; break;
    case Character::PIRA: dmgSFX = piraDmgSFX; break;
    case Character::FRILLO: dmgSFX = frilloDmgSFX; break;
    }
    // This may run before Start, when audio_ is still empty.
    if (!audio_) audio_ = GetComponent<engine::AudioSource>();
    Footsteps::Dress(audio_.get(), theme, footStep_city, footStep_jungle, footStep_space);
}

void RunnerBody::Jump() {
    // With maxJump 2, the first tap takes the count to 1, the second to 2, and a third in the air
    // is ignored. If the body is grounded at the limit, the tap only clears the count and the next
    // one jumps.
    if (jumpCount >= maxJump) {
        if (!isGrounded) return;
        jumpCount = 0;
        if (anim) anim->SetInteger(kBodyJumpCount, 0);
        return;
    }
    if (!body_) body_ = GetComponent<engine::Rigidbody2D>();
    // The upward speed is replaced, not added to, so a second jump rises as strongly when the body
    // is already falling.
    if (body_) body_->velocity({body_->velocity().x, static_cast<float>(jumpForce)});
    JumpingFeedBack();
    // Counted before Leap, which shows the count and plays the first jump's sound when it is 1.
    ++jumpCount;
    Leap();
    isGrounded = false;
    onFloor = false;
}

void RunnerBody::Leap() {
    if (anim) anim->SetInteger(kBodyJumpCount, jumpCount);
    if (jumpFX && feet) jumpFX->transform()->position(feet->position());
    Play(jumpFX);
    PlayClip(jumpCount == 1 ? jumpingFX1 : jumpingFX2);
}

void RunnerBody::OnCollisionEnter2D(const engine::Collision2D& collision) {
    engine::GameObject* other = collision.gameObject();
    if (!other) return;
    const bool ground = other->CompareTag(RunnerTags::kGround);
    if (!ground && !other->CompareTag(RunnerTags::kOneWayPlatform)) return;
    jumpCount = 0;
    isGrounded = true;
    // A one-way platform counts as grounded but not as floor.
    onFloor = ground;
    if (anim) anim->SetInteger(kBodyJumpCount, 0);
}

void RunnerBody::PlayClip(const std::shared_ptr<engine::AudioClip>& clip, float volume) {
    if (clip) SoundManager::Current().PlaySound(clip, volume, false, false);
}

void RunnerBody::Play(const engine::Ref<engine::FeedbackPlayer>& feedback) {
    if (feedback) feedback->PlayFeedbacks();
}

void RunnerBody::Play(const engine::Ref<engine::ParticleSystem>& effect) {
    if (effect) effect->Play();
}

void RunnerBody::RunAnimation() {
    if (anim) anim->SetBool(kBodyIsRun, true);
}

void RunnerBody::Run() {
    // Plays the state at once by name, while RunAnimation and MotionAnimation only set and clear a
    // flag.
    if (anim) anim->Play(kBodyRunState);
}

void RunnerBody::MotionAnimation() {
    if (anim) anim->SetBool(kBodyIsRun, false);
}

void RunnerBody::SadAnimation() {
    if (anim) anim->SetTrigger(kBodyIsSad);
}

void RunnerBody::StopSfx() {
    if (audio_) audio_->Stop();
}

void RunnerBody::StopSmoke() {
    if (particleSmoke) particleSmoke->Stop();
}

void RunnerBody::JumpingFeedBack() { Play(JumpFeedback); }
void RunnerBody::ShakeCamera() { Play(LandingFeedback); }
void RunnerBody::HitFeedBack() { Play(hitFeedback); }
void RunnerBody::GetItemFeedBack() { Play(getItemFeedback); }

} // namespace RunningGame
