/*
 * Runs a pretend phone call as a small state machine: a press while idle rings or goes straight on
 * to the pick-up, and a press during the call hangs up. Picking up does not start a recording;
 * each turn of the child begins with StartListen, which also starts the wait for an answer. That
 * wait is held in running_ and is stopped when the child starts to talk, when the recording stops
 * or when the call ends. The recording itself is done by the base class.
 */
#include "speechscreens/buttons/PhoneButton.h"

#include "speechscreens/buttons/MicTutorial.h"

#include "foundation/sound/SoundManager.h"
#include "foundation/utility/HelperExtension.h"
#include "foundation/utility/QuorSafetyAction.h"
#include "learning/WaitExtention.h"

#include "engine/core/GameObject.h"
#include "engine/math/Random.h"
#include "engine/ui/Button.h"

namespace {

constexpr float kPhonePressedScale = 0.9f;
// A random draw of 0 to 99 below this rings first.
constexpr int kRingChance = 50;
const engine::Color kRecording{1.0f, 0.0f, 0.0f, 1.0f};
const engine::Color kStopped{0.0f, 1.0f, 0.0f, 1.0f};

} // namespace

void PhoneButton::Awake() {
    SttButtonEvent::Awake();
    // Kept once, at rest, so that a press shrinks the picture to 0.9 of this size and repeated
    // presses do not add up.
    if (_micImage) micScale_ = _micImage->transform()->localScale();
}

void PhoneButton::Start() {
    SetupState(State::Idle);
    skipFeedback = true;
    Init(Mode::Recognition, std::nullopt);
}

void PhoneButton::SetupState(State state) {
    _buttonState = state;
    // The enum values double as indexes into _stateSprites, in the order Idle, Calling, Received.
    // A list too short for a state leaves the picture as it was.
    const auto index = static_cast<std::size_t>(state);
    if (_micImage && index < _stateSprites.size()) _micImage->sprite(_stateSprites[index]);
    if (micButton) micButton->enabled(state != State::Calling);
}

void PhoneButton::OnMouseDown() {
    if (_micImage) _micImage->transform()->localScale(micScale_ * kPhonePressedScale);
    ProcessState(_buttonState);
}

void PhoneButton::OnMouseClick() {
    if (_micImage) _micImage->transform()->localScale(micScale_);
}

void PhoneButton::ProcessState(State state) {
    switch (state) {
    case State::Idle: {
        // Stays 0 when the call does not ring, and Pickup turns it into the argument of
        // OnReceivedCall: 2.0 gives true, 0 gives false.
        float wait = 0.0f;
        if (engine::Random::Range(0, 100) < kRingChance) {
            SetupState(State::Calling);
            SetWaveAnimate(true, 1);
            PlaySound(_ringClip, true, 1.0f);
            QuorSafetyAction::SafeInvoke(OnStartCall);
            wait = _callingDuration;
        }
        WaitExtention::Wait(this, wait, [this, wait] { Pickup(wait); });
        break;
    }
    case State::Calling: break;
    case State::Received:
        StopRecord();
        SetupState(State::Idle);
        running_.Stop(*this);
        PlaySound(_dropoffClip, false, 1.0f);
        QuorSafetyAction::SafeInvoke(OnEndCall);
        break;
    }
}

void PhoneButton::Pickup(float waited) {
    SetWaveAnimate(false, 1);
    // The ring loops on the same audio source that plays the pick-up sound, so it is stopped
    // first.
    StopSound();
    PlaySound(_pickupClip, false, 1.0f);
    SetupState(State::Received);
    QuorSafetyAction::SafeInvoke(OnReceivedCall, waited > 0.0f);
}

// The call times out when the child says nothing for the waiting time of a listening turn.
void PhoneButton::StartListen() {
    if (_buttonState != State::Received) return;
    StartRecord(true);
    StartWaiting();
}

void PhoneButton::StartRecord(bool enableVoiceDetect) {
    if (_status) _status->color(kRecording);
    SttButtonEvent::StartRecord(enableVoiceDetect);
}

void PhoneButton::StopRecord() {
    // Cancelled first, so that OnTimeout cannot fire for a turn that is already over.
    CancelWaiting();
    if (_status) _status->color(kStopped);
    SttButtonEvent::StopRecord();
}

// The child has begun to speak, so the silence timeout no longer applies to this turn.
void PhoneButton::BeginTalkigEvent() { running_.Stop(*this); }

void PhoneButton::EndTalkingEvent(Clip clip) {
    // An empty clip does not end the turn: the recording goes on and the previous utterance is
    // kept.
    if (!clip || clip->length() <= 0.0f) return;
    LastestAudioRecord = HelperExtension::CloneAudioClip(clip, "record");
    StopRecord();
}

// Run stops an earlier wait, so calling this again starts the 15 seconds afresh.
void PhoneButton::StartWaiting() { running_.Run(*this, WaitForTalk()); }

void PhoneButton::CancelWaiting() { running_.Stop(*this); }

engine::IEnumerator PhoneButton::WaitForTalk() {
    co_await engine::WaitForSeconds(WaitDuration);
    // Dropped before the handler runs: if OnTimeout stops the recording or starts a new turn, it
    // must not stop the coroutine it is called from, and a new wait's handle must not be cleared
    // afterwards.
    running_.Forget();
    QuorSafetyAction::SafeInvoke(OnTimeout);
}

void PhoneButton::SetWaveAnimate(bool value, int direction) {
    MicTutorial::SetWaves(_waveAnimators, value, static_cast<float>(direction));
}

void PhoneButton::PlaySound(std::shared_ptr<engine::AudioClip> clip, bool loop, float volume) {
    if (!_audioSource) return;
    _audioSource->clip(std::move(clip));
    _audioSource->loop(loop);
    const SoundManager* sound = SoundManager::Instance();
    // A sound volume of 0.5, a volume of 1 and a global volume of 0.8 give 0.4; without the sound
    // manager the argument is used as it is.
    _audioSource->volume(sound ? sound->soundVolum() * volume * sound->GlobalVolum() : volume);
    _audioSource->Play();
}

void PhoneButton::StopSound() {
    if (_audioSource) _audioSource->Stop();
}
