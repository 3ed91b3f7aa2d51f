/*
 * Runs a card's rounds as a chain of coroutines: DelayForNextRound starts Cycle, Cycle starts
 * ShowHide, and ShowHide ends by calling DelayForNextRound again. The chain ends when Cycle finds
 * the time up. A tap cuts it in CheckAnswer, and QuickHide and Hide then start it afresh.
 */
#include "activities/tracing/spelling/MoleCard.h"
#include "activities/tracing/spelling/WAMCTimer.h"

#include "foundation/sound/SoundManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/math/Random.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <algorithm>

namespace {

constexpr float kDownMin = 0.75f;
constexpr float kDownMax = 1.0f;
constexpr float kStayMin = 1.75f;
constexpr float kEffectVolume = 0.7f;

} // namespace

void MoleCard::Awake() {
    if (imgObjCard) img = imgObjCard->GetComponent<engine::Image>();
    if (cardBtn)
        cardBtn->onClick().AddListener([this] {
            if (SoundManager* sound = SoundManager::Instance()) sound->PlaySound("Click_Bubble_Quest");
            CheckAnswer();
        });
}

void MoleCard::DelayForNextRound() { StartCoroutine(Cycle()); }

engine::IEnumerator MoleCard::Cycle() {
    // Time is checked only between rounds, so a card that is already up still finishes its stay
    // and sinks.
    if (timer && timer->TimeUp()) co_return;
    co_await engine::WaitForSeconds(engine::Random::Range(kDownMin, kDownMax));
    StartCoroutine(ShowHide(dig, poke));
}

engine::IEnumerator MoleCard::ShowHide(engine::Vector2 from, engine::Vector2 to) {
    Place(from);
    // Raised while the card is still in its hole, so a listener can set the picture and cardName
    // before it moves.
    OnRise.Invoke(*this);
    isShow = true;
    if (blocker) blocker->SetActive(false);
    co_await Move(from, to);
    PlayClip(popupSFX, kEffectVolume);
    duration = engine::Random::Range(kStayMin, freezeDuration);
    co_await engine::WaitForSeconds(duration);
    isShow = false;
    co_await Move(to, from);
    if (blocker) blocker->SetActive(true);
    DelayForNextRound();
}

// A straight line over speedDuration, placed every frame from the time gone.
engine::IEnumerator MoleCard::Move(engine::Vector2 from, engine::Vector2 to) {
    for (float elapsed = 0.0f; elapsed < speedDuration;) {
        elapsed += engine::Time::deltaTime();
        // With a speedDuration of 0.25 and frames of 0.1 s, the fractions are 0.4, 0.8 and then
        // 1.0 instead of 1.2.
        Place(engine::Vector2::Lerp(from, to, std::min(1.0f, elapsed / speedDuration)));
        co_await engine::NextFrame{};
    }
    // Also covers a speedDuration of 0, where the loop never runs.
    Place(to);
}

void MoleCard::Place(engine::Vector2 at) { transform()->localPosition({at.x, at.y, 0.0f}); }

void MoleCard::PlayClip(const std::shared_ptr<engine::AudioClip>& clip, float volume) {
    if (!clip) return;
    if (SoundManager* sound = SoundManager::Instance()) sound->PlaySound(clip, volume);
}

void MoleCard::CheckAnswer() {
    const std::string shown = answer ? answer->text() : std::string();
    // The right card scores only while isShow holds; tapped as it sinks, it neither scores nor
    // counts as wrong.
    if (cardName == shown && isShow) {
        if (img) img->sprite(moleCorrect);
        PlayClip(correctSFX, 1.0f);
        OnRightTap.Invoke();
    } else if (cardName != shown) {
        if (img) img->sprite(moleInCorrect);
        PlayClip(inCorrectSFX, kEffectVolume);
    }
    if (blocker) blocker->SetActive(true);
    // Has to come before QuickHide, whose own coroutine it would otherwise stop.
    StopAllCoroutines();
    hitable = false;
    QuickHide();
}

void MoleCard::QuickHide() {
    // The card is a parameter and not a capture, because the lambda object is gone before the
    // coroutine resumes, while parameters live in its frame.
    StartCoroutine([](MoleCard* self) -> engine::IEnumerator {
        co_await engine::WaitForSeconds(self->digDelay);
        if (!self->hitable) self->Hide();
    }(this));
}

void MoleCard::Hide() {
    isShow = false;
    Place(dig);
    hitable = true;
    DelayForNextRound();
}
