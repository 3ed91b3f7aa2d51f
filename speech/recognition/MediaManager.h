#pragma once
#include "speech/recognition/IMediaManager.h"
#include "speech/recognition/IVoiceDetectionManager.h"

#include <cstdint>
#include <string>
#include <vector>

namespace TarnDevelopment::Plugins::AZSpeechRecognition {

class ServiceLocator;

// The recorder. The microphone runs into a looping one-second buffer at
// 16 kHz; while a recording is on, every frame takes the samples written
// since the last one (across the buffer's end when it wrapped). With voice
// detection the whole last second decides whether the child talks: a talk
// starts on the first voiced window, lasts at least MinimumSpeakDuration and
// ends on the first voiceless window after that, handing out its clip (a
// minimum of 0 ends it on the first voiceless window).
// Clips belong to the recorder until the next recording starts.
class MediaManager final : public IMediaManager {
public:
    static constexpr std::int32_t SampleRate = 16000;
    static constexpr float MinimumSpeakDuration = 2.0f;
    static constexpr std::int32_t WorkingBufferSeconds = 1;

    // The detector is taken from the locator in Init.
    explicit MediaManager(ServiceLocator& locator, float minimumSpeakDuration = MinimumSpeakDuration)
        : locator_(locator), minimumSpeakDuration_(minimumSpeakDuration) {}

    void Init() override;
    void Update() override;
    // Ends the microphone and drops the buffer and the last clip.
    void Dispose() override;

    bool IsEnabledVoiceDetection() const override { return isEnabledVoiceDetection_; }
    void IsEnabledVoiceDetection(bool value) override { isEnabledVoiceDetection_ = value; }
    bool IsCanWork() const override { return isCanWork_; }
    bool IsRecording() const override { return isRecording_; }

    void CheckMicrophones();
    void StartMicrophone() override;
    void StopMicrophone() override;
    void StartRecord() override;
    void StopRecord() override;

    // A mono clip "RecordedVoice" at SampleRate of the samples; none for no samples.
    Clip MakeAudioClipFromSamples(const std::vector<float>& samples) const;

    float delayTime = 0.0f;

private:
    void AppendNewSamples();
    void EndTalk();

    ServiceLocator& locator_;
    float minimumSpeakDuration_;
    Clip _microphoneWorkingAudioClip;
    Clip _latestVoiceAudioClip;
    std::string _microphoneDevice;
    std::int32_t _currentSamplePosition = 0;
    std::int32_t _previousSamplePosition = 0;
    std::vector<float> _currentAudioSamples;
    bool _isTalking = false;
    std::vector<float> _currentRecordingVoice;
    IVoiceDetectionManager* _voiceDetectionManager = nullptr;
    bool _isMicrophoneStarted = false;
    bool isEnabledVoiceDetection_ = false;
    bool isCanWork_ = false;
    bool isRecording_ = false;
};

} // namespace TarnDevelopment::Plugins::AZSpeechRecognition
