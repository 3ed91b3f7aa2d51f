#pragma once
#include "speech/recognition/IService.h"

#include "engine/core/Event.h"
#include "engine/media/AudioClip.h"

#include <memory>

namespace TarnDevelopment::Plugins::AZSpeechRecognition {

// The recorder: the microphone in a looping buffer, recordings handed out as
// clips, optionally cut into talks by voice detection.
class IMediaManager : public IService {
public:
    using Clip = std::shared_ptr<engine::AudioClip>;

    engine::Event<> StartedRecordEvent;
    // The finished clip, or none for a recording without samples.
    engine::Event<Clip> FinishedRecordEvent;
    engine::Event<> RecordFailedEvent;
    engine::Event<> BeginTalkigEvent;
    engine::Event<Clip> EndTalkigEvent;

    virtual bool IsEnabledVoiceDetection() const = 0;
    virtual void IsEnabledVoiceDetection(bool value) = 0;
    virtual bool IsCanWork() const = 0;
    virtual bool IsRecording() const = 0;
    virtual void StopRecord() = 0;
    virtual void StartRecord() = 0;
    virtual void StartMicrophone() = 0;
    virtual void StopMicrophone() = 0;
};

} // namespace TarnDevelopment::Plugins::AZSpeechRecognition
