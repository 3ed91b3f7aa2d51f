/*
 * Adds pictures, timers and a star popup to SttButtonEvent. A press leads through an optional
 * countdown and a short lead to the recording, then to the wait for the answer, with running_
 * holding the current routine. SetupMicState brings the picture, bar, waves and clickability in
 * line with the state, and Normal also hides the loading panel. An answer, a failure or a time-out
 * each return the button to Normal. VerificationSuccess stores percent and resultStar, which
 * PlayStarAnimation shows when the game calls it.
 */
#include "speechscreens/buttons/SttButtonV2.h"

#include "speechscreens/buttons/MicTutorial.h"
#include "speech/recognition/SttManager.h"

#include "backend/analytics/AnalyticsManager.h"
#include "backend/scenes/LoadingPanel.h"
#include "foundation/utility/QuorSafetyAction.h"
#include "foundation/utility/QuorTweenEctensions.h"
#include "learning/ResultStarReward.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/OwnerBound.h"
#include "engine/core/Time.h"
#include "engine/text/NumberFormat.h"

namespace {

constexpr float kV2PressedScale = 0.9f;
// Seconds between the popup sound and the start of the recording.
constexpr float kRecordLead = 0.5f;
constexpr float kPopupTween = 0.35f;
constexpr float kPopupHold = 2.0f;
constexpr float kStarTween = 0.35f;
constexpr float kStarWait = 0.5f;
constexpr float kMiddleStarScale = 0.3f;
constexpr float kSideStarScale = 0.23f;
constexpr float kTextHold = 1.0f;
// Index of the middle star in starGroup, which grows larger than the ones beside it.
constexpr std::size_t kMiddleStar = 1;

engine::Vector3 Uniform(float scale) { return {scale, scale, scale}; }

} // namespace

// The scene's own scales are kept before anything animates. The popup ends each run at scale zero,
// so its normal size could not be read from it later.
void SttButtonV2::Awake() {
    SttButtonEvent::Awake();
    if (_micImage) micScale_ = _micImage->transform()->localScale();
    if (starPopup) popupScale_ = starPopup->transform()->localScale();
}

void SttButtonV2::Start() { SetupMicState(MicState::Normal); }

// The state is stored first because SetListenAnimation reads it. Waves are always switched off
// here, so a caller that wants them must switch them on afterwards, as OnPlayFeedbackClip does.
void SttButtonV2::SetupMicState(MicState state) {
    _micState = state;
    const auto index = static_cast<std::size_t>(state);
    if (_micImage && index < _buttonStateSprites.size()) _micImage->sprite(_buttonStateSprites[index]);
    if (_progressBar) {
        _progressBar->transform()->localScale({state == MicState::Listening ? 1.0f : 0.0f, 1.0f, 1.0f});
        _progressBar->gameObject()->SetActive(showProgress);
    }
    if (_waitingImage) _waitingImage->gameObject()->SetActive(false);
    SetListenAnimation(false);
    // Clickable in Normal only; ListeningTimer opens the button again during a recording.
    Interactable(state == MicState::Normal);
    if (state == MicState::Normal)
        if (LoadingPanel* panel = LoadingPanel::Instance()) panel->Hide();
}

void SttButtonV2::SetListenAnimation(bool value) {
    MicTutorial::SetWaves(_waveAnimators, value, _micState == MicState::Listening ? -1.0f : 1.0f);
}

void SttButtonV2::OnMouseDown() {
    // Scaled from the stored size, not the current one, so repeated presses do not shrink the
    // picture further.
    if (_micImage) _micImage->transform()->localScale(micScale_ * kV2PressedScale);
}

void SttButtonV2::OnMouseClick() {
    if (_micImage) _micImage->transform()->localScale(micScale_);
    // Outside Normal the button is clickable only while listening, so the other branch ends a
    // recording.
    if (_micState == MicState::Normal) StartRecord(false);
    else StopRecord();
}

void SttButtonV2::ClearRunningCoroutine() { running_.Stop(*this); }

// Always without voice detection: the recording ends on a press or when its time is up.
void SttButtonV2::StartRecord(bool) {
    SetListenAnimation(false);
    const MicTutorial::Sprites& pictures = MicTutorial::Pictures(counterSprite, counterChiSprite);
    // The countdown needs all three: not skipped, still due for this device, and pictures to show.
    // Otherwise the recording starts directly.
    if (!skipCountdown && MicTutorial::Due(counterAmount) && MicTutorial::Showable(counterImg, pictures)) {
        running_.Run(*this, MicTutorial::Countdown(transform(), counterImg, pictures,
                                                   m_Viewport ? m_Viewport->transform() : transform()->parent(),
                                                   [this] { BeginRecord(); }));
        return;
    }
    // A press while a start is under way starts it again rather than running two.
    ClearRunningCoroutine();
    BeginRecord();
}

// Called at the end of the countdown routine, which it replaces.
void SttButtonV2::BeginRecord() {
    MicTutorial::PlaySound("MicPopup");
    running_.Replace(*this, BeginRecordRoutine());
}

engine::IEnumerator SttButtonV2::BeginRecordRoutine() {
    co_await engine::WaitForSeconds(kRecordLead);
    SetupMicState(MicState::Listening);
    // Names the base class on purpose: the override here would begin the whole sequence again.
    SttButtonEvent::StartRecord(false);
    if (_buttonAnimatior) _buttonAnimatior->SetBool("pressed", true);
    AnalyticsManager::Instance()->StartMicrophone();
    // Awaited inside this routine, so stopping running_ during the lead or the recording ends the
    // sequence either way.
    co_await ListeningTimer();
}

engine::IEnumerator SttButtonV2::ListeningTimer() {
    float remaining = _delay;
    while (remaining > 0.0f) {
        remaining -= engine::Time::deltaTime();
        // With a _delay of 10 and a _blockDuration of 1, a press counts from the first second on;
        // after 4 seconds the bar stands at 0.6.
        Interactable(_delay - remaining >= _blockDuration);
        if (_progressBar) _progressBar->transform()->localScale({remaining / _delay, 1.0f, 1.0f});
        co_await engine::NextFrame{};
    }
    StopRecord();
}

// The state stays Listening until the answer or the time-out. OnDisable relies on this to
// recognise the wait, and Interactable(false) keeps a press from stopping twice.
void SttButtonV2::StopRecord() {
    SttButtonEvent::StopRecord();
    if (_buttonAnimatior) _buttonAnimatior->SetBool("pressed", false);
    Interactable(false);
    running_.Run(*this, ResponseTimer());
    MicTutorial::PlaySound("Select");
}

// The panel and the waiting picture shown here are taken down again by SetupMicState when the
// answer, a failure or the time-out arrives.
engine::IEnumerator SttButtonV2::ResponseTimer() {
    if (LoadingPanel* panel = LoadingPanel::Instance()) panel->Show(true, LoadingPanel::Mode::Stt);
    if (_waitingImage) _waitingImage->gameObject()->SetActive(true);
    co_await engine::WaitForSeconds(_timeoutDuration);
    engine::Debug::LogWarning("++++SttButton Timeout");
    // The game hears of the time-out instead of the answer, so an answer that still comes is dropped.
    abandoned_ = true;
    // The recording has ended, so the button is ready for the next one before the game hears of it.
    running_.Forget();
    SetupMicState(MicState::Normal);
    // Goes to the game's callback alone, as the clean-up that NetworkError does has just been done
    // here.
    QuorSafetyAction::SafeInvoke(OnNetworkError, std::string("Timeout_Error"));
}

void SttButtonV2::RecognitionSuccess(std::string) { DoSuccessResponse(); }

// Runs before the game's callback, so percent and resultStar are ready if the game starts the
// stars from there. The percentage is asked for the first result's category; no results give 0.
void SttButtonV2::VerificationSuccess(VerificationResponse res) {
    percent = res.results.empty() ? 0.0f
                                  : SttManager::GetPercentVerification(res.results.front().category,
                                                                       std::optional<VerificationResponse>(res));
    resultStar = ResultStarReward::GetStarCount(percent);
    if (starPopup) starPopup->transform()->SetAsFirstSibling();
    DoSuccessResponse();
}

void SttButtonV2::DoSuccessResponse() {
    // Without a replay, OnPlayFeedbackClip has not ended the response timer, which would otherwise
    // report a time-out after the answer.
    ClearRunningCoroutine();
    SetupMicState(MicState::Normal);
    // Only successful answers count towards the tutorial countdown; failures and time-outs do not.
    if (!skipCountdown) MicTutorial::Count();
}

void SttButtonV2::NetworkError(std::string) {
    ClearRunningCoroutine();
    SetupMicState(MicState::Normal);
}

void SttButtonV2::OnPlayFeedbackClip() {
    // The answer is in: the wait for it ends here, not after the child's recording is replayed.
    ClearRunningCoroutine();
    // The state comes before the waves, since setting it switches them off and decides the value
    // they are given.
    SetupMicState(MicState::Feedback);
    SetListenAnimation(true);
}

void SttButtonV2::StopListen() {
    SttButtonEvent::StopListen();
    SetupMicState(MicState::Normal);
    ClearRunningCoroutine();
}

void SttButtonV2::OnDisable() {
    // A recording, or the wait for its answer, is given up with the button.
    const bool listening = _micState == MicState::Listening;
    SttButtonEvent::OnDisable();
    // The base class gives up only a recording still running. The state is also Listening during
    // the wait, so the answer is dropped then too.
    if (listening) abandoned_ = true;
    ClearRunningCoroutine();
    // A button already in Normal is left alone, so disabling it does not hide a loading panel
    // shown for something else.
    if (_micState != MicState::Normal) SetupMicState(MicState::Normal);
}

engine::IEnumerator SttButtonV2::WaitForSec(float seconds, std::function<void()> then) {
    co_await engine::WaitForSeconds(seconds);
    QuorSafetyAction::SafeInvoke(then);
}

// The callback is called right after the animation is started, not when it is over.
void SttButtonV2::PlayStarAnimation(std::function<void()> callback) {
    running_.Run(*this, StarPopup(percent, resultStar));
    QuorSafetyAction::SafeInvoke(callback);
}

void SttButtonV2::StarGrow(std::size_t index, float scale, float delay) {
    if (index >= starGroup.size() || !starGroup[index]) return;
    engine::Transform* star = starGroup[index]->transform();
    QuorTweenEctensions::TweenTranfrom(star, Quor::Ttype::Scale, EasingType::Linear, engine::Vector3::zero(),
                                       Uniform(scale), kStarTween, delay, nullptr);
}

// The popup and the stars run side by side. The popup grows for 0.35 seconds, holds for 2 and
// shrinks from 2.35 on. Three stars start at 0.5, 1.0 and 1.5 seconds, so the last is full at
// about 1.85, before the popup shrinks.
engine::IEnumerator SttButtonV2::StarPopup(float score, std::int32_t starAmount) {
    if (starPopup) {
        // The score is a fraction: 0.85 is shown as 85 percent.
        if (textResult) textResult->text(engine::ToString(score * 100.0f) + "% sound like native speaker");
        if (groupTextResult) groupTextResult->SetActive(true);
        engine::Ref<engine::Transform> popup = starPopup->transform();
        const engine::Vector3 normal = popupScale_;
        QuorTweenEctensions::TweenTranfrom(popup.get(), Quor::Ttype::Scale, EasingType::Linear, engine::Vector3::zero(),
                                           normal, kPopupTween, 0.0f, engine::BindTo(this, [this, popup, normal] {
                                               // The popup is an object of its own beside this button.
                                               if (!popup) return;
                                               QuorTweenEctensions::TweenTranfrom(
                                                   popup.get(), Quor::Ttype::Scale, EasingType::Linear, normal,
                                                   engine::Vector3::zero(), kPopupTween, kPopupHold,
                                                   engine::BindTo(this, [this] { SetupScaleStar(); }));
                                           }));

        if (starAmount >= 3) {
            for (std::size_t i = 0; i < static_cast<std::size_t>(starAmount); ++i) {
                co_await engine::WaitForSeconds(kStarWait);
                MicTutorial::PlayClip(starSFX);
                StarGrow(i, i == kMiddleStar ? kMiddleStarScale : kSideStarScale, 0.0f);
            }
            MicTutorial::PlayClip(correctSFX);
        } else if (starAmount == 2) {
            // Two stars are the outer ones. The middle star is hidden for this run, and
            // SetupScaleStar shows it again.
            if (kMiddleStar < starGroup.size() && starGroup[kMiddleStar])
                starGroup[kMiddleStar]->gameObject()->SetActive(false);
            for (std::size_t i = 0; i < std::min<std::size_t>(3, starGroup.size()); ++i) {
                if (i == kMiddleStar) continue;
                co_await engine::WaitForSeconds(kStarWait);
                MicTutorial::PlayClip(starSFX);
                StarGrow(i, kSideStarScale, 0.0f);
            }
            MicTutorial::PlayClip(failSFX);
        } else {
            // No star or one: the middle star alone, whatever the score.
            co_await engine::WaitForSeconds(kStarWait);
            MicTutorial::PlayClip(starSFX);
            // The delay is added to the wait above: the sound comes at 0.5 seconds, the star grows
            // from 1.0 to 1.35, and the closing sound follows at 1.5.
            StarGrow(kMiddleStar, kMiddleStarScale, kStarWait);
            co_await engine::WaitForSeconds(1.0f);
            MicTutorial::PlayClip(failSFX);
        }
    }
    co_await engine::WaitForSeconds(kTextHold);
    if (groupTextResult) groupTextResult->SetActive(false);
}

// Runs once the popup has shrunk, so the next run starts with stars at scale zero and the middle
// one active again.
void SttButtonV2::SetupScaleStar() {
    for (std::size_t index : {std::size_t{0}, std::size_t{2}, kMiddleStar})
        if (index < starGroup.size() && starGroup[index])
            starGroup[index]->transform()->localScale(engine::Vector3::zero());
    if (kMiddleStar < starGroup.size() && starGroup[kMiddleStar]) starGroup[kMiddleStar]->gameObject()->SetActive(true);
}
