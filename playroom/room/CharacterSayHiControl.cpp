/*
 * Plays small idle animations at random intervals. CharacterSayHiControl waits, greets with a
 * sound and an animation, and starts the next wait when PlaySayHiFinished is called. ButterflyMove
 * needs no such call: each flight schedules the next one itself.
 */
#include "playroom/room/CharacterSayHiControl.h"

#include "backend/localization/LocalizationService.h"
#include "backend/storage/LocalDataPlayer.h"
#include "playroom/room/CharacterBehaviour.h"
#include "playroom/room/GameController.h"

#include "engine/math/Random.h"
#include "engine/media/AudioClip.h"
#include "engine/media/components/Animator.h"
#include "engine/media/components/AudioSource.h"

namespace Zerezore3V {

namespace {

// Seconds as whole numbers with the upper end exclusive: the first flight comes after 1 to 9,
// later ones after 5 to 14.
constexpr int kFirstFlightMin = 1, kFirstFlightMax = 10;
constexpr int kNextFlightMin = 5, kNextFlightMax = 15;

// Any one of the three settings is enough to choose the Chinese clips.
bool ChineseGreetings() {
    return LocalDataPlayer::ActiveWexa() || LocalDataPlayer::ChangeMode() ||
           Localization::LocalizationService::Localization() == "Chinese";
}

} // namespace

void CharacterSayHiControl::Start() {
    animator_ = GetComponent<engine::Animator>();
    audioSource_ = GetComponent<engine::AudioSource>();
    StartCoroutine(GreetLater());
}

engine::IEnumerator CharacterSayHiControl::GreetLater() {
    co_await engine::WaitForSeconds(static_cast<float>(engine::Random::Range(sayHiMin, sayHiMax)));
    PlaySayHi();
}

void CharacterSayHiControl::PlaySayHi() {
    if (GameController::IsLive())
        if (const CharacterBehaviour* selected = GameController::Instance()->SelectedCharacter();
            selected && selected->IsCommunicate())
            return;
    if (audioSource_ && audioSource_->clip()) audioSource_->Stop();
    const auto& clips = ChineseGreetings() ? audioClipsChi : audioClips;
    // With an empty list the source keeps the clip it already has.
    if (audioSource_ && !clips.empty())
        audioSource_->clip(clips[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(clips.size())))]);
    if (audioSource_) audioSource_->Play();
    if (animator_) animator_->Play(kSayHiState);
}

// The wait counts from the end of a greeting, so a long clip doesn't shorten the pause after it.
void CharacterSayHiControl::PlaySayHiFinished() {
    if (audioSource_ && audioSource_->clip()) audioSource_->Stop();
    StartCoroutine(GreetLater());
}

void ButterflyMove::Start() {
    animator_ = GetComponent<engine::Animator>();
    StartCoroutine(FlyAfter(engine::Random::Range(kFirstFlightMin, kFirstFlightMax)));
}

engine::IEnumerator ButterflyMove::FlyAfter(int seconds) {
    co_await engine::WaitForSeconds(static_cast<float>(seconds));
    ActivateAnimate();
}

void ButterflyMove::ActivateAnimate() {
    if (animator_) animator_->SetTrigger("play");
    // Scheduled even without an animator, so the cycle goes on.
    StartCoroutine(FlyAfter(engine::Random::Range(kNextFlightMin, kNextFlightMax)));
}

} // namespace Zerezore3V
