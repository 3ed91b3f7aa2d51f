#pragma once
#include "speech/recognition/VerificationResponse.h"

#include "engine/core/Event.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/media/AudioClip.h"
#include "engine/ui/EventInterfaces.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class AudioSource;
class Button;
} // namespace engine

// The base of the speak buttons that talk to the scene's speech plug-in directly. It listens
// to the plug-in's events from creation, optionally plays the child's own recording back
// before a result is told, and hands every result first to the subclass (its virtual handler)
// and then to the game (one callback each, assigned by the game).
class SttButtonEvent : public engine::MonoBehaviour, public engine::IPointerDownHandler {
public:
    using VerificationResponse = TarnDevelopment::Plugins::AZSpeechRecognition::VerificationResponse;
    using Clip = std::shared_ptr<engine::AudioClip>;

    enum class Mode { Recognition = 0, Verification = 1 };

    // Set in the scene: the button owns the microphone, started when created and stopped when destroyed.
    bool micOnAwake = false;
    bool skipFeedback = false;
    engine::Ref<engine::Button> micButton;
    bool isListen = false;
    bool isVoiceDetectMode = false;

    std::function<void(std::string)> OnRecognitionSuccess;
    std::function<void(VerificationResponse)> OnVerificationSuccess;
    std::function<void(std::string)> OnNetworkError;
    std::function<void()> OnStopRecord;
    std::function<void()> OnStartRecord;

    void SkipFeedBack(bool value) { skipFeedback = value; }
    bool Interactable() const;
    void Interactable(bool value);

    void OnPointerDown(engine::PointerEventData& eventData) override;
    virtual void BeginTalkigEvent() {}
    virtual void EndTalkingEvent(Clip clip) { (void)clip; }
    virtual void RecognitionSuccess(std::string text) { (void)text; }
    virtual void VerificationSuccess(VerificationResponse res) { (void)res; }
    virtual void NetworkError(std::string error) { (void)error; }
    virtual void OnMouseDown() {}
    virtual void OnMouseClick() {}
    virtual void OnPlayFeedbackClip() {}
    // Verification needs texts (none keeps the plug-in's texts, with an error in the log);
    // Recognition clears them. The list is the plug-in's, shared with every caller: the last wins.
    virtual void Init(Mode mode, std::optional<std::vector<std::string>> referenceTexts);
    void StartListen();
    virtual void StopListen();
    virtual void StartRecord(bool enableVoiceDetect);
    virtual void StopRecord();
    bool IsRecording() const;

    // Plays the prepared recording, then runs callback once it has played to its end; at once
    // when there is nothing to play.
    void PlayFeedbackClip(std::function<void()> callback);

protected:
    void Awake() override;
    // A recording this button started and the answer to it are given up when the button goes:
    // nothing of it reaches a game that has left.
    void OnDisable() override;
    void OnDestroy() override;

    // The next answer of the plug-in is not told: the recording it answers was given up.
    bool abandoned_ = false;

private:
    void Unsubscribe();
    // False, and the answer dropped, when it answers a recording given up.
    bool TakeAnswer();
    void OnFinishedRecordEvent(const Clip& clip);
    void OnRecognitionSuccessEvent(const std::string& text);
    void OnVerificationSuccessEvent(const VerificationResponse& res);
    void OnNetworkRequestFailedEvent(const std::string& error);
    engine::AudioSource& Player();

    std::vector<engine::ListenerId> listeners_;
    bool recording_ = false;
};
