/*
 * Turns what the runner meets, told apart by tag, into damage, a collected word, a pickup or the
 * finish. A pickup may start one of four timed boosts: StartBoost applies the effect, and a
 * countdown kept for that boost takes it back through EndBoost. The boost flags steer the other
 * methods, so a giant runner smashes what would hurt it and a flying one answers a jump with an
 * animation. The speed boost and the flight both write the shared scroll speeds and currentSpeed.
 */
#include "games/runner/runner/PlayerManager.h"
#include "games/runner/runner/Footsteps.h"
#include "games/runner/runner/GameManager.h"
#include "games/runner/runner/ItemHandle.h"
#include "games/runner/runner/Moveleft.h"
#include "games/runner/runner/RunnerTags.h"

#include "learning/IntroPopUp.h"
#include "speech/tts/TtsManager.h"

#include "foundation/sound/SoundManager.h"
#include "foundation/ui/CZParallax.h"
#include "foundation/utility/QuorTweenEctensions.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/media/components/Animator.h"
#include "engine/media/components/AudioSource.h"
#include "engine/media/components/ParticleSystem.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/Collision2D.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/platform/FeedbackPlayer.h"

namespace RunningGame {
namespace {

constexpr const char* kIsAction = "IsAction";
constexpr const char* kDragUpState = "DragUp";
constexpr const char* kDragIdleState = "DragIdle";
constexpr engine::Vector3 kMagnetFull{0.35f, 0.35f, 0.0f};
constexpr engine::Vector3 kMagnetPulse{0.3f, 0.3f, 0.0f};
constexpr float kMagnetGrow = 1.0f;
constexpr float kMagnetBeat = 0.25f;

void Scale(engine::Transform* transform, engine::Vector3 from, engine::Vector3 to, float seconds) {
    QuorTweenEctensions::TweenTranfrom(transform, Quor::Ttype::Scale, EasingType::Linear, from, to, seconds, 0.0f,
                                       nullptr);
}

} // namespace

// A missing manager counts as a run that is off, so a countdown then ends without waiting.
bool PlayerManager::RunOn() const { return manager && manager->gameStart; }

void PlayerManager::SetupCharacter(engine::GameObject* character) {
    currentCharacter = character;
    if (manager) DressCharacter(character, manager->CharacterSelection(), manager->gameData.theme);
    // The reference is stored before the object is hidden, since BeginBoost needs it to show the
    // jetpack again.
    airJetPack = engine::GameObject::FindWithTag(RunnerTags::kJetPackObject);
    if (airJetPack) airJetPack->SetActive(false);
}

void PlayerManager::Leap() {
    // In flight the shared jump is bypassed: this override adds only the drag-up animation and the
    // sound.
    if (!IsAirBoost) return RunnerBody::Leap();
    DragUp();
    PlayClip(jumpingFX1);
}

void PlayerManager::OnTriggerEnter2D(engine::Collider2D* other) {
    engine::GameObject* what = other ? other->gameObject() : nullptr;
    // Pickups and words are switched off when taken, so a second contact with the same object
    // stops here and is not counted twice.
    if (!what || !what->activeInHierarchy()) return;
    const std::string& tag = what->tag();
    if (RunnerTags::Hurts(tag)) return Hurt(what);
    if (tag == RunnerTags::kItem) return CollectItems(what);
    if (tag == RunnerTags::kWord) return TakeWord(what);
    // The flag is set before the coroutine starts, so touching the finish again during the delay
    // cannot end the game a second time.
    if (tag == RunnerTags::kFinish && !finishing_) {
        finishing_ = true;
        StartCoroutine(Finish());
    }
}

void PlayerManager::Hurt(engine::GameObject* what) {
    // Size is tested before speed, so a runner with both boosts still smashes the object. Neither
    // case costs stamina, but with speed alone the object stays in place.
    if (IsScaleUp) {
        PlayClip(shatterSFX);
        StartCoroutine(Bang());
        what->SetActive(false);
        return;
    }
    if (IsBoosting) return;
    PlayClip(obstacleFX);
    PlayClip(dmgSFX);
    if (manager) {
        manager->DecreaseStamina(GameManager::kHitStamina);
        manager->ShakeStaminaBar();
    }
    Play(dmgFX);
    HitFeedBack();
    ShakeCamera();
}

void PlayerManager::TakeWord(engine::GameObject* word) {
    GetItemFeedBack();
    const auto* handle = word->GetComponent<ItemHandle>();
    const std::string text = handle ? handle->objName : std::string();
    TtsManager::Instance()->Speak(text);
    if (auto* popUp = IntroPopUp::Instance()) popUp->PlayAnimationCommand(text, kWordPopUpY, nullptr);
    if (manager) {
        manager->IncreaseStamina(GameManager::kWordStamina);
        manager->CollectItem(text);
    }
    PlayClip(itemFX, kItemVolume);
    word->SetActive(false);
}

engine::IEnumerator PlayerManager::Bang() {
    if (!bangFX) co_return;
    bangFX->gameObject()->SetActive(true);
    co_await engine::WaitForSeconds(kBangSeconds);
    bangFX->gameObject()->SetActive(false);
}

engine::IEnumerator PlayerManager::Finish() {
    // The run stays on during this second; the manager hears of the end only afterwards.
    co_await engine::WaitForSeconds(kFinishDelay);
    MotionAnimation();
    if (manager) manager->EndGame();
}

void PlayerManager::CollectItems(engine::GameObject* item) {
    GetItemFeedBack();
    item->SetActive(false);
    Play(particleFx);
    PlayClip(itemFX, kItemVolume);
    // All pickups share one tag, so the object's name decides the kind and must match the constant
    // exactly. An unknown name still gives the feedback and disappears, but has no other effect.
    const std::string& name = item->name();
    if (name == RunnerTags::kCoin) {
        if (manager) manager->IncreaseCoin();
    } else if (name == RunnerTags::kBooster) {
        StartBoost(Boost::Booster);
    } else if (name == RunnerTags::kScaleUp) {
        StartBoost(Boost::ScaleUp);
    } else if (name == RunnerTags::kMagnet) {
        StartBoost(Boost::Magnet);
    } else if (name == RunnerTags::kJetPack) {
        StartBoost(Boost::JetPack);
    }
}

float PlayerManager::Duration(Boost boost) const {
    switch (boost) {
    case Boost::Booster: return timeToBoost;
    case Boost::ScaleUp: return timeToScaleUp;
    case Boost::Magnet: return timeToMagnet;
    case Boost::JetPack: return timeToJumpPack;
    }
    // Reached only by a value outside the enumerators; a duration of zero makes the countdown end
    // at once.
    return 0.0f;
}

void PlayerManager::StartBoost(Boost boost) {
    BeginBoost(boost);
    engine::Coroutine& running = countdowns_[static_cast<std::size_t>(boost)];
    // The old countdown has to stop, or it would end the renewed boost early. Time is restarted,
    // not added: a second booster taken 2 s after the first ends the boost 6 s after the first, as
    // 3.5 s runs for four whole seconds.
    if (running) StopCoroutine(running);
    running = StartCoroutine(Countdown(boost));
}

engine::IEnumerator PlayerManager::Countdown(Boost boost) {
    // Whole seconds of game time: a boost lasts its duration raised to the next second.
    float remaining = Duration(boost);
    // With 3.5 the remainder goes 2.5, 1.5, 0.5, -0.5, which makes four waits; 5.0 makes five. A
    // run that stops is noticed at the next whole second, and EndBoost is still called.
    while (remaining > 0.0f && RunOn()) {
        co_await engine::WaitForSeconds(1.0f);
        remaining -= 1.0f;
    }
    EndBoost(boost);
}

void PlayerManager::BeginBoost(Boost boost) {
    switch (boost) {
    case Boost::Booster:
        // Leaving here keeps the speed saved by the first booster; saving again would store the
        // boosted speed as the one to return to.
        if (IsBoosting) return;
        IsBoosting = true;
        currentSpeed = CZParallax::GlobalSpeed;
        // The player tag is away until EndBoost, so a comparison with it fails while the boost
        // lasts.
        gameObject()->tag(RunnerTags::kUntagged);
        Play(particleSmoke);
        Moveleft::SetScrollSpeeds(kBoostSpeed);
        if (anim) anim->SetTrigger(kIsAction);
        PlayClip(boostSpeedSFX);
        return;
    case Boost::ScaleUp:
        IsScaleUp = true;
        Play(smokeFX);
        transform()->localScale({kGiantScale, kGiantScale, kGiantScale});
        return;
    case Boost::Magnet:
        IsMagnet = true;
        if (!magneter) return;
        magneter->SetActive(true);
        // Only one magnet routine may drive the scale. A shrink left running would also switch the
        // magnet off at its end.
        if (magnetRoutine_) StopCoroutine(magnetRoutine_);
        magnetRoutine_ = StartCoroutine(MagnetGrow());
        return;
    case Boost::JetPack:
        // The jump values of before the first jetpack come back at the flight's end.
        if (!IsAirBoost) {
            // A second jetpack in flight would find the flight's own values here, and saving those
            // would lose the normal jump.
            savedJumpForce_ = jumpForce;
            savedMaxJump_ = maxJump;
        }
        IsAirBoost = true;
        if (airJetPack) airJetPack->SetActive(true);
        if (manager) manager->ActiveFlyingCollider(true);
        DragIdle();
        // From a parallax speed of 1.0, the parallax goes to 1.15, while currentSpeed and
        // Moveleft's speed become 1.3. EndBoost later passes currentSpeed to both the flight's and
        // the booster's final speed change.
        CZParallax::GlobalSpeed += kFlightSpeedUp;
        currentSpeed = CZParallax::GlobalSpeed + kFlightSpeedUp;
        Moveleft::GlobalSpeed = currentSpeed;
        jumpForce = kFlightJumpForce;
        maxJump = kFlightMaxJump;
        return;
    }
}

void PlayerManager::EndBoost(Boost boost) {
    // The countdown calling this is about to finish, so its handle is dropped and StartBoost will
    // not try to stop it later.
    countdowns_[static_cast<std::size_t>(boost)] = {};
    switch (boost) {
    case Boost::Booster:
        IsBoosting = false;
        gameObject()->tag(RunnerTags::kPlayer);
        // A boost that outlives the run leaves the scroll speed alone, so the course is not set
        // moving again.
        if (RunOn()) Moveleft::SetScrollSpeeds(currentSpeed);
        return;
    case Boost::ScaleUp:
        IsScaleUp = false;
        Play(smokeFX);
        transform()->localScale(engine::Vector3::one());
        return;
    case Boost::Magnet:
        if (!magneter || !magneter->activeSelf()) return;
        IsMagnet = false;
        if (magnetRoutine_) StopCoroutine(magnetRoutine_);
        magnetRoutine_ = StartCoroutine(MagnetShrink());
        return;
    case Boost::JetPack:
        if (!RunOn()) return;
        IsAirBoost = false;
        jumpForce = savedJumpForce_;
        maxJump = savedMaxJump_;
        RunAnimation();
        Run();
        if (manager) manager->ActiveFlyingCollider(false);
        Moveleft::SetScrollSpeeds(currentSpeed);
        if (airJetPack) airJetPack->SetActive(false);
        return;
    }
}

// Grows the magnet from nothing in 1 s, then beats between 0.35 and 0.3 every half second. Each
// wait matches the length of its tween, so no two overlap. EndBoost clears IsMagnet and also stops
// the routine.
engine::IEnumerator PlayerManager::MagnetGrow() {
    engine::Transform* magnet = magneter->transform();
    Scale(magnet, engine::Vector3::zero(), kMagnetFull, kMagnetGrow);
    co_await engine::WaitForSeconds(kMagnetGrow);
    while (IsMagnet) {
        Scale(magnet, kMagnetFull, kMagnetPulse, kMagnetBeat);
        co_await engine::WaitForSeconds(kMagnetBeat);
        Scale(magnet, kMagnetPulse, kMagnetFull, kMagnetBeat);
        co_await engine::WaitForSeconds(kMagnetBeat);
    }
}

engine::IEnumerator PlayerManager::MagnetShrink() {
    engine::Transform* magnet = magneter->transform();
    // Starts from the scale of the moment, because the beat may be interrupted anywhere between
    // its two sizes.
    Scale(magnet, magnet->localScale(), engine::Vector3::zero(), kMagnetGrow);
    co_await engine::WaitForSeconds(kMagnetGrow);
    // Hidden only after the tween's full second; sooner would cut the shrinking short.
    magneter->SetActive(false);
}

void PlayerManager::Update() { UpdateFootsteps(); }

// Flight counts as being off the floor, even if the body touches it.
void PlayerManager::UpdateFootsteps() { Footsteps::Keep(audio_.get(), onFloor && !IsAirBoost, RunOn()); }

void PlayerManager::DragUp() {
    if (anim) anim->Play(kDragUpState);
}

void PlayerManager::DragIdle() {
    if (anim) anim->Play(kDragIdleState);
}

void PlayerManager::CutFlight() {
    // Only the jetpack object is hidden; IsAirBoost and the flight's jump values are left as they
    // are.
    if (airJetPack) airJetPack->SetActive(false);
}

} // namespace RunningGame
