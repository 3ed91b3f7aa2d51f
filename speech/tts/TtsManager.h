#pragma once
#include "speech/tts/SpeechManager.h"
#include "speech/tts/TTSConfig.h"

#include "foundation/core/Singleton.h"

#include "engine/core/Ref.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace engine {
class AudioClip;
}

// The facade every screen speaks through, forwarding to the text-to-speech
// client on its own object. One instance lives for the whole run; a later one
// destroys its object. The callback of the last Speak runs once, when that
// utterance has ended (or failed); a newer Speak takes its slot.
class TtsManager : public Singleton<TtsManager> {
public:
    using EngineAction = std::function<void()>;
    using AudioAction = std::function<void(std::shared_ptr<engine::AudioClip>)>;

    bool IsSpeaking() const { return isSpeaking_; }
    engine::Ref<SpeechManager> speech;
    EngineAction onSpeakFinish;
    AudioAction onSpeakStart; // for the next utterance only

    void Speak(const std::string& message) { Speak(message, TTSConfig::VoiceName::enUSGuyNeural, 0, false, nullptr); }
    void Speak(const std::string& message, EngineAction callback) {
        Speak(message, TTSConfig::VoiceName::enUSGuyNeural, 0, false, std::move(callback));
    }
    void Speak(const std::string& message, TTSConfig::VoiceName voiceName) {
        Speak(message, voiceName, 0, false, nullptr);
    }
    void Speak(const std::string& message, TTSConfig::VoiceName voiceName, EngineAction callback) {
        Speak(message, voiceName, 0, false, std::move(callback));
    }
    void Speak(const std::string& message, TTSConfig::VoiceName voiceName, int voicePitch, EngineAction callback) {
        Speak(message, voiceName, voicePitch, false, std::move(callback));
    }
    void Speak(const std::string& message, const std::string& voiceName, EngineAction callback);
    void Speak(const std::string& message, const std::string& voiceName, int pitch, EngineAction callback);
    // The core: with speakOnce the utterance plays on the client's main player, cutting off the last one.
    void Speak(const std::string& message, TTSConfig::VoiceName voiceName, int voicePitch, bool speakOnce,
               EngineAction callback);
    // callbackAudio is told of this utterance's clip when it starts playing.
    void Speak(const std::string& message, TTSConfig::VoiceName voiceName, int voicePitch, EngineAction callback,
               AudioAction callbackAudio);
    void SpeakOnce(const std::string& message, TTSConfig::VoiceName voiceName, int voicePitch, EngineAction callback) {
        Speak(message, voiceName, voicePitch, true, std::move(callback));
    }
    void SpeakOnce(const std::string& message, const std::string& voiceName, int voicePitch, EngineAction callback);

    // Silences everything and drops the callback.
    void Stop();
    // Drops the callback; the speech goes on.
    void RemoveCallback();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnSpeakStart(const std::shared_ptr<engine::AudioClip>& clip);
    void OnSpeakComplete();
    void Finished(std::uint64_t utterance);

    bool isSpeaking_ = false;
    bool duplicate_ = false;
    std::uint64_t utterance_ = 0; // the number of the utterance that holds onSpeakFinish
};
