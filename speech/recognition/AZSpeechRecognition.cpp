/*
 * Joins the recorder to the assessment client: a clip from the recorder is converted to bytes and
 * sent, and the answer comes back through this component's own events. Init builds the services
 * and relays their events. StartMicrophone runs Init itself, while StartRecord does nothing until
 * Init has run. The recorder's voice-detection flag decides which of the two clip handlers sends.
 */
#include "speech/recognition/AZSpeechRecognition.h"

#include "speech/recognition/AudioConvert.h"
#include "speech/recognition/SpeechSettings.h"

namespace TarnDevelopment::Plugins::AZSpeechRecognition {

void AZSpeechRecognition::Awake() { Init(); }

void AZSpeechRecognition::Init() {
    // Running twice would replace the locator, and with it the services that the two raw pointers
    // borrow and that carry the subscriptions below.
    if (isInit) return;
    // Overwrites a region assigned before this point; one assigned afterwards is used by the next
    // request.
    _region = SpeechSettings::Region();
    isInit = true;
    _serviceLocator = std::make_unique<AZServiceLocator>();
    _serviceLocator->InitServices();
    _mediaManager = &_serviceLocator->Get<IMediaManager>();
    _speechVerificationManager = &_serviceLocator->Get<ISpeechVerificationManager>();

    ISpeechVerificationManager& client = *_speechVerificationManager;
    client.VerificationSuccessEvent.Add(this, [this](VerificationResponse result, std::int64_t index) {
        VerificationSuccessEvent.Invoke(result, index);
    });
    client.RecognitionSuccessEvent.Add(
        this, [this](std::string text, std::int64_t index) { RecognitionSuccessEvent.Invoke(text, index); });
    client.NetworkRequestFailedEvent.Add(
        this, [this](std::string error, std::int64_t index) { NetworkRequestFailedEvent.Invoke(error, index); });
    IMediaManager& recorder = *_mediaManager;
    recorder.StartedRecordEvent.Add(this, [this] { StartedRecordEvent.Invoke(); });
    recorder.FinishedRecordEvent.Add(this, [this](IMediaManager::Clip clip) { FinishedRecordEventHandler(clip); });
    recorder.RecordFailedEvent.Add(this, [this] { RecordFailedEvent.Invoke(); });
    recorder.BeginTalkigEvent.Add(this, [this] { BeginTalkigEvent.Invoke(); });
    recorder.EndTalkigEvent.Add(this, [this](IMediaManager::Clip clip) { EndTalkigEventHandler(clip); });
}

void AZSpeechRecognition::SetReferenceTexts(std::vector<std::string> textList) { _referenceList = std::move(textList); }

void AZSpeechRecognition::StartMicrophone() {
    Init();
    _mediaManager->StartMicrophone();
}

void AZSpeechRecognition::StopMicrophone() {
    if (_mediaManager) _mediaManager->StopMicrophone();
}

void AZSpeechRecognition::StartRecord(bool isEnabledVoiceDetection) {
    if (!_mediaManager) return;
    // Set before recording starts, because the clip handlers read this flag back from the recorder
    // to decide which clip is sent.
    _mediaManager->IsEnabledVoiceDetection(isEnabledVoiceDetection);
    _mediaManager->StartRecord();
}

void AZSpeechRecognition::StopRecord() {
    if (_mediaManager) _mediaManager->StopRecord();
}

bool AZSpeechRecognition::IsRecording() const { return _mediaManager && _mediaManager->IsRecording(); }

void AZSpeechRecognition::Update() {
    // Only the component registered as the singleton drives the services; another copy in the
    // scene stays idle.
    if (_serviceLocator && Instance() == this) _serviceLocator->Update();
}

void AZSpeechRecognition::OnDestroy() {
    Singleton::OnDestroy();
    if (!_serviceLocator) return;
    // The recorder ends the microphone here, so leaving the scene never leaves it open.
    _serviceLocator->Dispose();
}

void AZSpeechRecognition::FinishedRecordEventHandler(const IMediaManager::Clip& clip) {
    FinishedRecordEvent.Invoke(clip);
    // With voice detection on, the clip of each talk is sent when the talk ends, so sending here
    // as well would request the same speech twice.
    if (!_mediaManager->IsEnabledVoiceDetection()) SendAudioClip(clip);
}

void AZSpeechRecognition::EndTalkigEventHandler(const IMediaManager::Clip& clip) {
    EndTalkigEvent.Invoke(clip);
    if (_mediaManager->IsEnabledVoiceDetection()) SendAudioClip(clip);
}

void AZSpeechRecognition::SendAudioClip(const IMediaManager::Clip& clip) {
    // An absent clip makes no request, so no success or failure event follows it.
    if (!clip) return;
    std::vector<std::uint8_t> bytes = AudioConvert::Convert(*clip, false, 0.0f);
    // The list is read when the clip is sent, not when recording began, so texts set during a
    // recording apply to it.
    if (_referenceList.empty()) _speechVerificationManager->Recognition(std::move(bytes), _region, _language);
    else _speechVerificationManager->Verification(std::move(bytes), _referenceList, _region, _language);
}

} // namespace TarnDevelopment::Plugins::AZSpeechRecognition
