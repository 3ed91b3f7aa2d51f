#pragma once
#include "speechscreens/buttons/RunningRoutine.h"
#include "speech/recognition/VerificationResponse.h"

#include "engine/core/Coroutine.h"
#include "engine/core/Event.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/graphics/Sprite.h"
#include "engine/math/Vector3.h"
#include "engine/media/components/Animator.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// The older microphone button over the recording facade SttManager: it records for a set
// time, waits for the assessment and reports the best-scored recognised word as a string.
class SttButton : public engine::MonoBehaviour, public engine::IPointerDownHandler, public engine::IPointerUpHandler {
public:
    using WordResult = TarnDevelopment::Plugins::AZSpeechRecognition::WordResult;

    enum class MicState { Normal = 0, Chat = 1, Speaking = 2 };

    static constexpr float DEFAULT_DELAY = 5.0f;
    static constexpr float MINIMUM_DELAY = 1.0f;
    static constexpr float kTimeout = 20.0f;
    static constexpr const char* kEmptyAnswer = "Empty_Array";

    bool _isStart = false;
    float _delay = DEFAULT_DELAY;
    float _blockDuration = 1.0f;
    // Set in the scene.
    engine::Ref<engine::Image> _micImage;
    engine::Ref<engine::Image> _waitingImage;
    engine::Ref<engine::Image> _progressBar;
    engine::Ref<engine::InputField> _inputField;
    std::vector<engine::Ref<engine::Animator>> _waveAnimators;
    engine::Ref<engine::Animator> _buttonAnimatior;
    std::vector<std::shared_ptr<engine::Sprite>> _buttonStates;
    engine::Ref<engine::Image> counterImg;
    engine::Ref<engine::RectTransform> m_Viewport;
    std::vector<std::shared_ptr<engine::Sprite>> counterSprite, counterChiSprite;
    std::int32_t TutorialLimit = 2;
    bool isEnable = true;
    bool _isCanClick = true;
    bool _displayProgressBar = true;
    float _fillAmount = 1.0f;

    engine::Event<std::string> OnSpeakFinished;
    engine::Event<std::vector<std::string>> OnSpeakFinisedArray;
    engine::Event<> OnSpeakStart;
    engine::Event<> OnSpeakStop;

    float Delay() const { return _delay; }
    void Delay(float value) { _delay = value < MINIMUM_DELAY ? MINIMUM_DELAY : value; }
    bool isWaiting() const { return _isWaiting; }
    void isWaiting(bool value);
    MicState MicButtonState() const { return _micButtonState; }
    void MicButtonState(MicState value);
    void isListening(bool value);
    bool isTutorialCounter() const;
    bool IsEnable() const { return isEnable; }
    void IsEnable(bool value) { isEnable = value; }
    float FillAmount() const { return _fillAmount; }
    void FillAmount(float value) { _fillAmount = value; }
    engine::RectTransform* rectTransform() const;
    engine::Transform* viewRect() const;

    void SetReferenceTexts(std::vector<std::string> refTexts);
    // The countdown first while the device still shows it, then the recording.
    void PrepareRecord();
    void StartRecord();
    void StopRecord();
    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;
    void OnEndEditText();
    void OnReturnFromServer();
    void OnSpeechToTextFinish(const std::vector<WordResult>& results);
    void OnSpeechToTextFail(const std::string& error);

    // Text comparison of a spoken sentence with its reference.
    static std::vector<std::string> SplitString(const std::string& text);
    static std::int32_t LevenshteinDistance(const std::string& source, const std::string& target);
    static double CalculateSimilarity(const std::string& source, const std::string& target);
    // The mean similarity over the recognised words; words that differ are marked red in place.
    static float Compare(const std::vector<std::string>& refText, std::vector<std::string>& speechToText);

protected:
    void Start() override;
    void OnDisable() override;

private:
    bool Pressable() const;
    void BeginRecording();
    engine::IEnumerator CountdownTimer();
    engine::IEnumerator ResponseTimer();

    bool _isWaiting = false;
    MicState _micButtonState = MicState::Normal;
    RunningRoutine running_;
    // The next answer of the facade answers a recording given up as the button went.
    bool abandoned_ = false;
};
