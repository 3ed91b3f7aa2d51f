#pragma once
#include "speechscreens/buttons/RunningRoutine.h"
#include "speechscreens/buttons/SttButtonEvent.h"

#include "engine/core/Coroutine.h"
#include "engine/graphics/Sprite.h"
#include "engine/math/Vector3.h"
#include "engine/media/components/Animator.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

// The microphone button most games take a spoken answer with: a timed recording with a
// shrinking bar, a wait for the answer, a countdown for the device's first recordings, and a
// popup with the score as a percentage and up to three stars.
class SttButtonV2 : public SttButtonEvent {
public:
    enum class MicState { Normal = 0, Listening = 1, Feedback = 2 };

    float _delay = 5.0f;
    float _blockDuration = 1.0f;
    float _timeoutDuration = 20.0f;
    // Set in the scene.
    engine::Ref<engine::Image> _micImage;
    engine::Ref<engine::Image> _waitingImage;
    engine::Ref<engine::Image> _progressBar;
    std::vector<engine::Ref<engine::Animator>> _waveAnimators;
    engine::Ref<engine::Animator> _buttonAnimatior;
    std::vector<std::shared_ptr<engine::Sprite>> _buttonStateSprites;
    engine::Ref<engine::RectTransform> m_Viewport;
    engine::Ref<engine::GameObject> starPopup;
    engine::Ref<engine::Text> textResult;
    engine::Ref<engine::GameObject> groupTextResult;
    std::vector<engine::Ref<engine::Image>> starGroup;
    std::shared_ptr<engine::AudioClip> failSFX, correctSFX, starSFX;
    float percent = 0.0f;
    engine::Ref<engine::Image> counterImg;
    std::vector<std::shared_ptr<engine::Sprite>> counterSprite, counterChiSprite;
    std::int32_t counterAmount = 2;
    bool showProgress = true;
    bool skipCountdown = false;
    std::int32_t resultStar = 0;

    void Delay(float value) { _delay = value; }
    MicState micState() const { return _micState; }

    void SetupMicState(MicState state);
    void SetListenAnimation(bool value);
    void OnMouseDown() override;
    void OnMouseClick() override;
    void StartRecord(bool enableVoiceDetect) override;
    void StopRecord() override;
    void RecognitionSuccess(std::string text) override;
    void VerificationSuccess(VerificationResponse res) override;
    void NetworkError(std::string error) override;
    void OnPlayFeedbackClip() override;
    void StopListen() override;
    void ClearRunningCoroutine();
    // Shows the last score in the popup; callback runs at once, not after the popup.
    void PlayStarAnimation(std::function<void()> callback);
    engine::IEnumerator WaitForSec(float seconds, std::function<void()> then);

protected:
    void Awake() override;
    void Start() override;
    void OnDisable() override;

private:
    void BeginRecord();
    void DoSuccessResponse();
    engine::IEnumerator BeginRecordRoutine();
    engine::IEnumerator ListeningTimer();
    engine::IEnumerator ResponseTimer();
    engine::IEnumerator StarPopup(float score, std::int32_t starAmount);
    void SetupScaleStar();
    void StarGrow(std::size_t index, float scale, float delay);

    MicState _micState = MicState::Normal;
    RunningRoutine running_;
    engine::Vector3 micScale_ = engine::Vector3::one();
    engine::Vector3 popupScale_ = engine::Vector3::one();
};
