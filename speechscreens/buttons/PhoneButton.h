#pragma once
#include "speechscreens/buttons/RunningRoutine.h"
#include "speechscreens/buttons/SttButtonEvent.h"

#include "engine/core/Coroutine.h"
#include "engine/graphics/Sprite.h"
#include "engine/math/Vector3.h"
#include "engine/media/components/Animator.h"
#include "engine/media/components/AudioSource.h"
#include "engine/ui/Image.h"

#include <functional>
#include <memory>
#include <vector>

// A speak button shaped like a telephone, for free talk with a mascot: a call rings (or is
// answered at once), the child's turns are recorded with voice detection and only recognised,
// and the recording is never played back.
class PhoneButton : public SttButtonEvent {
public:
    enum class State { Idle = 0, Calling = 1, Received = 2 };

    static constexpr float WaitDuration = 15.0f;

    float _callingDuration = 2.0f;
    // Set in the scene.
    engine::Ref<engine::Image> _micImage;
    std::vector<engine::Ref<engine::Animator>> _waveAnimators;
    engine::Ref<engine::Animator> _buttonAnimatior;
    std::vector<std::shared_ptr<engine::Sprite>> _stateSprites;
    std::shared_ptr<engine::AudioClip> _ringClip, _pickupClip, _dropoffClip;
    engine::Ref<engine::AudioSource> _audioSource;
    engine::Ref<engine::Image> _status;

    std::function<void()> OnStartCall;
    std::function<void(bool)> OnReceivedCall;
    std::function<void()> OnEndCall;
    std::function<void()> OnTimeout;
    // A copy of the child's last complete utterance.
    Clip LastestAudioRecord;

    State buttonState() const { return _buttonState; }
    bool IsOnCall() const { return _buttonState == State::Received; }

    void SetupState(State state);
    void ProcessState(State state);
    // The child's turn: records with voice detection while on the call; nothing otherwise.
    void StartListen();
    void StartRecord(bool enableVoiceDetect) override;
    void StopRecord() override;
    void BeginTalkigEvent() override;
    void EndTalkingEvent(Clip clip) override;
    void OnMouseDown() override;
    void OnMouseClick() override;
    void StartWaiting();
    void CancelWaiting();
    void SetWaveAnimate(bool value, int direction);
    void PlaySound(std::shared_ptr<engine::AudioClip> clip, bool loop, float volume);
    void StopSound();

protected:
    void Awake() override;
    void Start() override;

private:
    void Pickup(float waited);
    engine::IEnumerator WaitForTalk();

    State _buttonState = State::Idle;
    RunningRoutine running_;
    engine::Vector3 micScale_ = engine::Vector3::one();
};
