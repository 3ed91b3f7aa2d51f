/*
 * Moves and animates a board piece. Character takes the game's calls and forwards them to its
 * CharacterAnim, which turns them into animator states and blend values; without a model the
 * forwards do nothing. MoveStartPosition does more: it greets or cheers, slides the figure to its
 * stand and then runs the caller's callback, so whatever follows in the turn hangs on that
 * callback.
 */
#include "playroom/games/boardgame/BoardCharacter.h"

#include "foundation/sound/SoundManager.h"
#include "foundation/utility/HelperExtension.h"
#include "foundation/utility/QuorSafetyAction.h"
#include "foundation/utility/QuorTweenEctensions.h"
#include "learning/RDSoundController.h"

#include "engine/core/GameObject.h"
#include "engine/core/OwnerBound.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Random.h"
#include "engine/media/components/Animator.h"

#include <array>
#include <utility>

namespace SnakeAndLadder {
namespace {

// A draw cheers when it is at most 50, so 51 of the 100 values from 0 to 99 pass. This counts on
// Range leaving out its upper bound, as the cheer index does too: an index of 3 would run past the
// arrays.
constexpr int kCheerUpTo = 50;
constexpr int kCheerDraws = 100;
constexpr int kCheers = 3;
// The cheers by the draw (0 to 2), for Dovo and for Pira.
constexpr std::array<const char*, 3> kDovoCheers{"DovoLaugh", "DovoOh", "DovoYahoo"};
constexpr std::array<const char*, 3> kPiraCheers{"PiraLaugh", "PiraOh", "PiraYahoo"};

void PlayClip(const std::shared_ptr<engine::AudioClip>& clip) {
    if (SoundManager* sound = SoundManager::Instance(); sound && clip) sound->PlaySound(clip);
}

} // namespace

void CharacterAnim::Awake() { characterAnimation.Init(GetComponent<engine::Animator>()); }

void CharacterAnim::PlayHello(bool isPlay) {
    // Greeting and cheering share the "funny" state; the blend value picks the variant, 1 here and
    // 0, 0.25 or 0.75 in PlayAnimationHappy.
    characterAnimation.Play("funny", isPlay);
    characterAnimation.SetFloat(AnimationControl::BlendRand01Key, 1.0f);
}

void CharacterAnim::PlayAnimationMove(bool isMove) {
    characterAnimation.Play("move", isMove);
    if (isMove) return characterAnimation.SetFloat("BlendDirection", floatValue);
    // Stopping turns the model to 180 degrees, which also resets the kept direction to 1; the next
    // walk uses 1 unless Rotate is called first.
    Rotate({0.0f, 180.0f});
}

void CharacterAnim::Rotate(engine::Vector2 rotate) {
    // Only the sign of y counts: -90 gives -1, while 0, 90 and 180 give 1.
    floatValue = rotate.y < 0.0f ? -1.0f : 1.0f;
    characterAnimation.SetFloat("BlendDirection", floatValue);
    const engine::Quaternion turned = engine::Quaternion::Euler(rotate.x, rotate.y, 0.0f);
    transform()->rotation(turned);
    if (isQuibb && rotateObject) rotateObject->transform()->rotation(turned);
}

void CharacterAnim::PlayAnimationHappy(const std::string& anim) {
    // An unlisted name leaves the blend value as it was, so the last variant set is used again.
    if (anim == "happy") characterAnimation.SetFloat(AnimationControl::BlendRand01Key, 0.75f);
    else if (anim == "funny1") characterAnimation.SetFloat(AnimationControl::BlendRand01Key, 0.0f);
    else if (anim == "funny2") characterAnimation.SetFloat(AnimationControl::BlendRand01Key, 0.25f);
    characterAnimation.Play("funny", true);
}

void CharacterAnim::PlayAnimationCry() { characterAnimation.Play("cry", true); }

void CharacterAnim::AnimationEvent(const std::shared_ptr<engine::AudioClip>& clip) { PlayClip(clip); }
void CharacterAnim::OnAnimationSFX(const std::shared_ptr<engine::AudioClip>& clip) { PlayClip(clip); }
void CharacterAnim::OnSayHi() { PlayClip(sayHiEng); }

void CharacterAnim::OnInteractionLoopEnd(std::int32_t count) {
    characterAnimation.SetFloat(AnimationControl::BlendRand01Key,
                                count >= 1 ? HelperExtension::RandBlendTreeValue(count) : 0.0f);
}

void Character::MoveStartPosition(bool firstAnim, bool turnPlayer, std::function<void()> callback) {
    const bool greet = firstAnim && turnPlayer;
    const float duration = greet ? kGreetSeconds : kSettleSeconds;
    if (greet && charAnimator) charAnimator->PlayHello(true);
    if (turnPlayer && !firstAnim && engine::Random::Range(0, kCheerDraws) <= kCheerUpTo) {
        const auto cheer = static_cast<std::size_t>(engine::Random::Range(0, kCheers));
        const char* name = characterType == CharacterType::Dovo   ? kDovoCheers[cheer]
                           : characterType == CharacterType::Pira ? kPiraCheers[cheer]
                                                                  : nullptr;
        // Characters other than Dovo and Pira have a null name, so a passed draw stays silent for
        // them.
        if (RDSoundController* sound = RDSoundController::Instance(); sound && name) sound->PlaySound(name);
    }
    auto settled = engine::BindTo(this, [this, greet, callback = std::move(callback)] {
        // The greeting is switched off before the callback, so a walk started there does not
        // compete with it.
        if (greet && charAnimator) charAnimator->PlayHello(false);
        QuorSafetyAction::SafeInvoke(callback);
    });
    // With no figure or stand there is nothing to slide, but the callback must still run or the
    // turn would stall; a greeting then ends at once.
    if (!spriteObject || !startPoint) return settled();
    engine::Transform* figure = spriteObject->transform();
    QuorTweenEctensions::TweenTranfrom(figure, Quor::Ttype::Position, EasingType::Linear, figure->position(),
                                       startPoint->transform()->position(), duration, 0.0f, settled);
}

void Character::PlayCharacterAnimation(bool isMove) {
    if (charAnimator) charAnimator->PlayAnimationMove(isMove);
}
void Character::PlayHappy(const std::string& anim) {
    if (charAnimator) charAnimator->PlayAnimationHappy(anim);
}
void Character::CharacterAnimRotate(engine::Vector2 rotate) {
    if (charAnimator) charAnimator->Rotate(rotate);
}
void Character::PlayAnimationCry() {
    if (charAnimator) charAnimator->PlayAnimationCry();
}

} // namespace SnakeAndLadder
