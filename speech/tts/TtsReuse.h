#pragma once
#include "speech/tts/TTSConfig.h"

#include "seams/playroom/CharacterType.h"

#include "foundation/core/Singleton.h"

#include "engine/core/Ref.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class Audio;
namespace engine {
class AudioClip;
}

// Text-to-speech with a cache on the device: the first time a text is spoken
// in a voice its clip is kept as a WAV file, and later requests for the same
// text and voice play that file through the sound manager without asking the
// service (whatever pitch they ask for). The cache is bounded by the number of its
// texts and the bytes of their files: past either bound the oldest texts go first.
class TtsReuse : public Singleton<TtsReuse> {
public:
    using EngineAction = std::function<void()>;

    static constexpr const char* externalPath = "Resources/Save/TtsReuse/";
    static constexpr const char* externalPathSound = "Resources/Save/TtsReuse/sound/";
    static constexpr const char* kIndexName = "TTSReuseWords";

    bool isInit = false;
    // The bounds of the cache: a long session of ever new texts would otherwise fill the device.
    // About a thousand short lines, each a second or two of 24 kHz speech.
    std::size_t maxWords = 1000;
    std::uintmax_t maxBytes = 64u * 1024u * 1024u;
    std::vector<std::string> reuseWords; // the keys that have a stored WAV file
    engine::Ref<Audio> currentAudio;     // the cached clip now playing
    EngineAction onSpeakComplete;

    // Reads the index once; a missing or empty one is an empty list.
    void Init();
    // The facade's: a cached playback does not count.
    bool IsSpeaking() const;

    void Speak(const std::string& message) { Speak(message, TTSConfig::VoiceName::enUSGuyNeural, 0, nullptr); }
    void Speak(const std::string& message, EngineAction callback) {
        Speak(message, TTSConfig::VoiceName::enUSGuyNeural, 0, std::move(callback));
    }
    void Speak(const std::string& message, TTSConfig::VoiceName voiceName) { Speak(message, voiceName, 0, nullptr); }
    void Speak(const std::string& message, TTSConfig::VoiceName voiceName, EngineAction callback) {
        Speak(message, voiceName, 0, std::move(callback));
    }
    void Speak(const std::string& message, const std::string& voiceName, EngineAction callback);
    void Speak(const std::string& message, const std::string& voiceName, int pitch, EngineAction callback);
    void Speak(const std::string& message, TTSConfig::VoiceName voiceName, int voicePitch, EngineAction callback);
    // In the voice and pitch the game configuration gives the character: `pira_voice` for
    // Pira, `dovo_voice` for every other character.
    void Speak(const std::string& message, CharacterType aiSpeaker, EngineAction callback);

    void CallSpeechCompleteEvent();
    // Silences the facade and a cached playback; the latter still calls back after its length.
    void Stop();
    void RemoveCallback();

    // "{voice member}_{Base64 of the UTF-8 text}".
    static std::string Key(const std::string& message, TTSConfig::VoiceName voiceName);

protected:
    void Awake() override;

private:
    void Store(const std::string& key, const std::shared_ptr<engine::AudioClip>& clip);
    // Deletes the oldest texts and their files until the cache is within both bounds.
    void Trim();
    void ReleaseCurrentAudio();
};
