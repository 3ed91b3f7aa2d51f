/*
 * Records from the first microphone by copying the looping buffer every frame and appending the
 * stretch between the previous and the current write position to _currentRecordingVoice. Init must
 * run first, since it fetches the detector and sets isCanWork_, without which StartRecord does
 * nothing. Without voice detection StopRecord makes one clip of everything gathered; with it,
 * Update opens and closes talks and EndTalk makes a clip of each. Every path that consumes or
 * skips samples moves _previousSamplePosition on, so no sample is taken twice.
 */
#include "speech/recognition/MediaManager.h"

#include "speech/recognition/ServiceLocator.h"
#include "speech/recognition/AudioConvert.h"

#include "engine/core/Debug.h"
#include "engine/core/Time.h"
#include "engine/media/Microphone.h"

namespace TarnDevelopment::Plugins::AZSpeechRecognition {

void MediaManager::Init() {
    _voiceDetectionManager = &locator_.Get<IVoiceDetectionManager>();
    CheckMicrophones();
}

void MediaManager::CheckMicrophones() {
    const std::vector<std::string> devices = engine::Microphone::devices();
    if (devices.empty()) {
        engine::Debug::Log("Microphone devices not found!");
        isCanWork_ = false;
        return;
    }
    _microphoneDevice = devices.front();
    isCanWork_ = true;
}

void MediaManager::StartMicrophone() {
    // A microphone opened beforehand keeps its running buffer, so StartRecord can call this
    // unconditionally.
    if (_isMicrophoneStarted) return;
    _microphoneWorkingAudioClip = engine::Microphone::Start(_microphoneDevice, true, WorkingBufferSeconds, SampleRate);
    // A device that went away since CheckMicrophones gives no buffer.
    _isMicrophoneStarted = _microphoneWorkingAudioClip != nullptr;
}

void MediaManager::StopMicrophone() {
    if (!_isMicrophoneStarted) return;
    engine::Microphone::End(_microphoneDevice);
    _isMicrophoneStarted = false;
}

void MediaManager::StartRecord() {
    if (isRecording_ || !isCanWork_) return;
    _currentRecordingVoice.clear();
    _latestVoiceAudioClip.reset();
    StartMicrophone();
    if (!_isMicrophoneStarted) return;
    // Sized once to the whole working buffer, because Update refills all of it each frame: one
    // second at 16000 Hz is 16000 floats for one channel.
    _currentAudioSamples.assign(static_cast<std::size_t>(_microphoneWorkingAudioClip->samples()) *
                                    static_cast<std::size_t>(_microphoneWorkingAudioClip->channels()),
                                0.0f);
    // The recording holds what is heard from now on, not what the running
    // buffer kept from before.
    _previousSamplePosition = engine::Microphone::GetPosition(_microphoneDevice);
    _isTalking = false;
    isRecording_ = true;
    StartedRecordEvent.Invoke();
}

void MediaManager::StopRecord() {
    if (!isRecording_ || !isCanWork_) return;
    // Cleared before the event goes out, so a listener that calls StartRecord is not turned away
    // by its isRecording_ check.
    isRecording_ = false;
    // With voice detection the clip stays that of the last finished talk, or null if none
    // finished, since StartRecord reset it.
    if (!isEnabledVoiceDetection_) _latestVoiceAudioClip = MakeAudioClipFromSamples(_currentRecordingVoice);
    // A talk still in progress is dropped.
    _isTalking = false;
    _currentRecordingVoice.clear();
    _currentAudioSamples.clear();
    FinishedRecordEvent.Invoke(_latestVoiceAudioClip);
}

IMediaManager::Clip MediaManager::MakeAudioClipFromSamples(const std::vector<float>& samples) const {
    if (samples.empty()) return nullptr;
    const int32_t channels = _microphoneWorkingAudioClip ? _microphoneWorkingAudioClip->channels() : 1;
    // The length is per channel: 8000 mono samples make a clip of 8000, half a second at 16000 Hz.
    Clip clip = engine::AudioClip::Create("RecordedVoice", static_cast<std::int32_t>(samples.size()) / channels,
                                          channels, SampleRate, false);
    if (clip) clip->SetData(samples, 0);
    return clip;
}

void MediaManager::Update() {
    if (!isRecording_) return;
    _currentSamplePosition = engine::Microphone::GetPosition(_microphoneDevice);
    _microphoneWorkingAudioClip->GetData(_currentAudioSamples, 0);
    if (!isEnabledVoiceDetection_) {
        AppendNewSamples();
        return;
    }
    const bool voice = _voiceDetectionManager->CheckVoice(AudioClip2ByteConverter::FloatToByte(_currentAudioSamples));
    if (voice && !_isTalking) {
        _isTalking = true;
        delayTime = 0.0f;
        BeginTalkigEvent.Invoke();
        // The frame that reveals the voice is not recorded itself; the talk's samples start from
        // this position.
        _previousSamplePosition = _currentSamplePosition;
    } else if (voice || !_isTalking || delayTime < minimumSpeakDuration_) {
        if (_isTalking) {
            // Counts from the start of the talk and is not reset by further voice. With a minimum
            // of 2 seconds, a voiceless frame at 1.5 is still recorded, while one at 2.1 ends the
            // talk.
            delayTime += engine::Time::deltaTime();
            AppendNewSamples();
        } else {
            // Keeps pace with the buffer during silence, so the silence is never appended to a
            // later talk.
            _previousSamplePosition = _currentSamplePosition;
        }
    } else {
        EndTalk();
    }
}

void MediaManager::EndTalk() {
    _isTalking = false;
    _latestVoiceAudioClip = MakeAudioClipFromSamples(_currentRecordingVoice);
    _currentRecordingVoice.clear();
    // Skips the voiceless frame that closed the talk.
    _previousSamplePosition = _currentSamplePosition;
    EndTalkigEvent.Invoke(_latestVoiceAudioClip);
}

void MediaManager::AppendNewSamples() {
    const auto begin = _currentAudioSamples.begin();
    // Equal positions append nothing. When the position wraps from 15800 to 300 in a 16000-sample
    // buffer, the branch below takes 200 samples from the tail and 300 from the head, in the order
    // they were heard.
    if (_previousSamplePosition <= _currentSamplePosition) {
        _currentRecordingVoice.insert(_currentRecordingVoice.end(), begin + _previousSamplePosition,
                                      begin + _currentSamplePosition);
    } else {
        // The buffer wrapped: its tail first, then its head.
        _currentRecordingVoice.insert(_currentRecordingVoice.end(), begin + _previousSamplePosition,
                                      _currentAudioSamples.end());
        _currentRecordingVoice.insert(_currentRecordingVoice.end(), begin, begin + _currentSamplePosition);
    }
    _previousSamplePosition = _currentSamplePosition;
}

void MediaManager::Dispose() {
    // The child's microphone is never left open once the plug-in is gone.
    StopMicrophone();
    _microphoneWorkingAudioClip.reset();
    _latestVoiceAudioClip.reset();
}

} // namespace TarnDevelopment::Plugins::AZSpeechRecognition
