#pragma once
#include "speech/SpeakRequest.h"

#include "foundation/core/Singleton.h"

#include <functional>
#include <string>

#include "engine/core/PerEngine.h"

// The facade every screen speaks through.
class TtsManager : public Singleton<TtsManager> {
public:
    // Turns each request into speech; empty until the cloud client fills it.
    static inline SpeakRequest::Synthesiser synthesiser;

    // The default voice, pitch 0, no callback.
    void Speak(const std::string& message) { Speak(message, TTSConfig::VoiceName::enUSGuyNeural, 0, nullptr); }
    // `callback` (may be empty) runs on the main thread once playback has ended.
    void Speak(const std::string& message, TTSConfig::VoiceName voice, std::function<void()> callback) {
        Speak(message, voice, 0, std::move(callback));
    }
    void Speak(const std::string& message, TTSConfig::VoiceName voice, int pitch, std::function<void()> callback) {
        SpeakRequest::Send(synthesiser, {message, voice, pitch, std::move(callback)});
    }
};

// A new engine starts with this seam as the program started.
inline const engine::PerEngineStatics ttsManagerStatics(TtsManager::synthesiser);
