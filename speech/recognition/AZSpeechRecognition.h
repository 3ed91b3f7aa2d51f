#pragma once
#include "speech/recognition/AZServiceLocator.h"
#include "speech/recognition/IMediaManager.h"
#include "speech/recognition/ISpeechVerificationManager.h"

#include "foundation/core/Singleton.h"

#include "engine/core/Event.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace TarnDevelopment::Plugins::AZSpeechRecognition {

// The speech plug-in of a scene: records the child and sends each recording
// (or, with voice detection, each talk) for recognition, or for assessment
// against the first reference text when there are any. Every subscriber
// hears every result, with the number of the request it answers. The requests
// carry the access token the product's server gives the signed-in child, so the
// app holds no key of the speech service.
class AZSpeechRecognition : public Singleton<AZSpeechRecognition> {
public:
    std::string _region;
    std::string _language = "en-US";

    engine::Event<> StartedRecordEvent;
    engine::Event<IMediaManager::Clip> FinishedRecordEvent;
    engine::Event<> RecordFailedEvent;
    engine::Event<> BeginTalkigEvent;
    engine::Event<IMediaManager::Clip> EndTalkigEvent;
    engine::Event<VerificationResponse, std::int64_t> VerificationSuccessEvent;
    engine::Event<std::string, std::int64_t> RecognitionSuccessEvent;
    engine::Event<std::string, std::int64_t> NetworkRequestFailedEvent;

    std::vector<std::string> _referenceList;
    bool isInit = false;

    // The services; null before Init.
    AZServiceLocator* ServiceLocator() const { return _serviceLocator.get(); }

    // Runs once: at creation, or at the first StartMicrophone before it.
    void Init();
    // The texts the next recordings are assessed against (the first one
    // only); an empty list means plain recognition.
    void SetReferenceTexts(std::vector<std::string> textList);
    void StartMicrophone();
    void StopMicrophone();
    void StartRecord(bool isEnabledVoiceDetection);
    void StopRecord();
    bool IsRecording() const;

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void FinishedRecordEventHandler(const IMediaManager::Clip& clip);
    void EndTalkigEventHandler(const IMediaManager::Clip& clip);
    void SendAudioClip(const IMediaManager::Clip& clip);

    std::unique_ptr<AZServiceLocator> _serviceLocator;
    IMediaManager* _mediaManager = nullptr;
    ISpeechVerificationManager* _speechVerificationManager = nullptr;
};

} // namespace TarnDevelopment::Plugins::AZSpeechRecognition
