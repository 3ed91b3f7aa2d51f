#include "speech/recognition/SBSpeechRecognition.h"

#include "speech/recognition/AudioConvert.h"
#include "speech/recognition/SpeechSettings.h"

namespace TarnDevelopment::Plugins::SBSpeechRecognition {

using AZSpeechRecognition::IMediaManager;

void SBSpeechRecognition::Awake() {
    appKey = SpeechSettings::SecondVendorAppKey();
    userToken = SpeechSettings::SecondVendorUserToken();
    _serviceLocator = std::make_unique<SBServiceLocator>();
    _serviceLocator->InitServices();
    _mediaManager = &_serviceLocator->Get<IMediaManager>();
    _speechVerificationManager = &_serviceLocator->Get<ISpeechVerificationManager>();

    ISpeechVerificationManager& client = *_speechVerificationManager;
    clientListeners_ = {
        client.VerificationSuccessEvent.Add([this](VerificationResponse result, std::int64_t index) {
            VerificationSuccessEvent.Invoke(result, index);
        }),
        client.NetworkRequestFailedEvent.Add(
            [this](std::string error, std::int64_t index) { NetworkRequestFailedEvent.Invoke(error, index); }),
    };
    IMediaManager& recorder = *_mediaManager;
    recorderListeners_ = {
        recorder.StartedRecordEvent.Add([this] { StartedRecordEvent.Invoke(); }),
        recorder.FinishedRecordEvent.Add([this](Clip clip) { FinishedRecordEventHandler(clip); }),
        recorder.RecordFailedEvent.Add([this] { RecordFailedEvent.Invoke(); }),
        recorder.BeginTalkigEvent.Add([this] { BeginTalkigEvent.Invoke(); }),
        recorder.EndTalkigEvent.Add([this](Clip clip) { EndTalkigEventHandler(clip); }),
    };
}

void SBSpeechRecognition::SetReferenceTexts(std::vector<std::string> textList) { _referenceList = std::move(textList); }

void SBSpeechRecognition::StartMicrophone() { _mediaManager->StartMicrophone(); }

void SBSpeechRecognition::StopMicrophone() { _mediaManager->StopMicrophone(); }

void SBSpeechRecognition::StartRecord(bool isEnabledVoiceDetection) {
    _mediaManager->IsEnabledVoiceDetection(isEnabledVoiceDetection);
    _mediaManager->StartRecord();
}

void SBSpeechRecognition::StopRecord() { _mediaManager->StopRecord(); }

bool SBSpeechRecognition::IsRecording() const { return _mediaManager->IsRecording(); }

void SBSpeechRecognition::Update() {
    if (Instance() == this) _serviceLocator->Update();
}

void SBSpeechRecognition::OnDestroy() {
    Singleton::OnDestroy();
    _speechVerificationManager->VerificationSuccessEvent.Remove(clientListeners_[0]);
    _speechVerificationManager->NetworkRequestFailedEvent.Remove(clientListeners_[1]);
    _mediaManager->StartedRecordEvent.Remove(recorderListeners_[0]);
    _mediaManager->FinishedRecordEvent.Remove(recorderListeners_[1]);
    _mediaManager->RecordFailedEvent.Remove(recorderListeners_[2]);
    _mediaManager->BeginTalkigEvent.Remove(recorderListeners_[3]);
    _mediaManager->EndTalkigEvent.Remove(recorderListeners_[4]);
    // The recorder ends the microphone here, so leaving the scene never leaves it open.
    _serviceLocator->Dispose();
}

void SBSpeechRecognition::FinishedRecordEventHandler(const Clip& clip) {
    FinishedRecordEvent.Invoke(clip);
    if (!_mediaManager->IsEnabledVoiceDetection()) SendAudioClip(clip);
}

void SBSpeechRecognition::EndTalkigEventHandler(const Clip& clip) {
    EndTalkigEvent.Invoke(clip);
    SendAudioClip(clip);
}

void SBSpeechRecognition::SendAudioClip(const Clip& clip) {
    if (!clip) return;
    std::vector<std::uint8_t> bytes = AZSpeechRecognition::AudioClip2PCMConverter::AudioClip2PCM(*clip);
    _speechVerificationManager->Verification(appKey, userToken, std::move(bytes), _referenceList);
}

} // namespace TarnDevelopment::Plugins::SBSpeechRecognition
