#pragma once
#include "speech/recognition/IMediaManager.h"
#include "speech/recognition/SBServiceLocator.h"
#include "speech/recognition/SBSpeechVerificationManager.h"

#include "foundation/core/Singleton.h"

#include "engine/core/Event.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace TarnDevelopment::Plugins::SBSpeechRecognition {

// The second vendor's speech plug-in: records the child and sends each
// recording (or, with voice detection, each talk) for verification against
// all reference texts. The app key and the user token are settings of the
// build, kept here and sent only in the requests.
class SBSpeechRecognition : public Singleton<SBSpeechRecognition> {
public:
    using Clip = AZSpeechRecognition::IMediaManager::Clip;

    engine::Event<> StartedRecordEvent;
    engine::Event<Clip> FinishedRecordEvent;
    engine::Event<> RecordFailedEvent;
    engine::Event<> BeginTalkigEvent;
    engine::Event<Clip> EndTalkigEvent;
    engine::Event<VerificationResponse, std::int64_t> VerificationSuccessEvent;
    engine::Event<std::string, std::int64_t> NetworkRequestFailedEvent;

    std::vector<std::string> _referenceList;

    SBServiceLocator* ServiceLocator() const { return _serviceLocator.get(); }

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
    void FinishedRecordEventHandler(const Clip& clip);
    void EndTalkigEventHandler(const Clip& clip);
    void SendAudioClip(const Clip& clip);

    std::string appKey;
    std::string userToken;
    std::unique_ptr<SBServiceLocator> _serviceLocator;
    AZSpeechRecognition::IMediaManager* _mediaManager = nullptr;
    ISpeechVerificationManager* _speechVerificationManager = nullptr;
};

} // namespace TarnDevelopment::Plugins::SBSpeechRecognition
