/*
 * Joins the recorder to the verification client: finished clips are turned into WAV bytes and sent
 * for assessment against the current reference texts. Awake builds and starts the services and
 * subscribes to their events, so it must run before the other methods, which use the pointers it
 * sets. Update steps the services, and from there talks and answers come back through the
 * handlers, which pass them on as this class's own events.
 */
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
    // Both pointers are borrowed; the locator owns the services and has to outlive their use.
    _mediaManager = &_serviceLocator->Get<IMediaManager>();
    _speechVerificationManager = &_serviceLocator->Get<ISpeechVerificationManager>();

    ISpeechVerificationManager& client = *_speechVerificationManager;
    client.VerificationSuccessEvent.Add(this, [this](VerificationResponse result, std::int64_t index) {
        VerificationSuccessEvent.Invoke(result, index);
    });
    client.NetworkRequestFailedEvent.Add(
        this, [this](std::string error, std::int64_t index) { NetworkRequestFailedEvent.Invoke(error, index); });
    IMediaManager& recorder = *_mediaManager;
    recorder.StartedRecordEvent.Add(this, [this] { StartedRecordEvent.Invoke(); });
    recorder.FinishedRecordEvent.Add(this, [this](Clip clip) { FinishedRecordEventHandler(clip); });
    recorder.RecordFailedEvent.Add(this, [this] { RecordFailedEvent.Invoke(); });
    recorder.BeginTalkigEvent.Add(this, [this] { BeginTalkigEvent.Invoke(); });
    recorder.EndTalkigEvent.Add(this, [this](Clip clip) { EndTalkigEventHandler(clip); });
}

// Replaces the whole list, which then serves every later clip until the next call.
void SBSpeechRecognition::SetReferenceTexts(std::vector<std::string> textList) { _referenceList = std::move(textList); }

void SBSpeechRecognition::StartMicrophone() { _mediaManager->StartMicrophone(); }

void SBSpeechRecognition::StopMicrophone() { _mediaManager->StopMicrophone(); }

void SBSpeechRecognition::StartRecord(bool isEnabledVoiceDetection) {
    // Set before the start, so the recording's first frame already runs in the chosen mode.
    _mediaManager->IsEnabledVoiceDetection(isEnabledVoiceDetection);
    _mediaManager->StartRecord();
}

void SBSpeechRecognition::StopRecord() { _mediaManager->StopRecord(); }

bool SBSpeechRecognition::IsRecording() const { return _mediaManager->IsRecording(); }

void SBSpeechRecognition::Update() {
    // Only the current singleton instance steps its services; another copy stays idle.
    if (Instance() == this) _serviceLocator->Update();
}

void SBSpeechRecognition::OnDestroy() {
    Singleton::OnDestroy();
    // The recorder ends the microphone here, so leaving the scene never leaves it open.
    _serviceLocator->Dispose();
}

void SBSpeechRecognition::FinishedRecordEventHandler(const Clip& clip) {
    FinishedRecordEvent.Invoke(clip);
    // With voice detection each talk was already sent when it ended, and this clip is the last of
    // them again, so sending it here would assess it twice.
    if (!_mediaManager->IsEnabledVoiceDetection()) SendAudioClip(clip);
}

void SBSpeechRecognition::EndTalkigEventHandler(const Clip& clip) {
    // Listeners hear of the talk before the send reads _referenceList.
    EndTalkigEvent.Invoke(clip);
    SendAudioClip(clip);
}

void SBSpeechRecognition::SendAudioClip(const Clip& clip) {
    // A recording without samples arrives as a null clip: its event is still raised, but nothing
    // is sent.
    if (!clip) return;
    std::vector<std::uint8_t> bytes = AZSpeechRecognition::AudioClip2PCMConverter::AudioClip2PCM(*clip);
    _speechVerificationManager->Verification(appKey, userToken, std::move(bytes), _referenceList);
}

} // namespace TarnDevelopment::Plugins::SBSpeechRecognition
