#pragma once
#include "speech/SpeakRequest.h"

#include "foundation/core/Singleton.h"

#include <functional>
#include <string>

// The facade every screen speaks through.
class TtsManager : public Singleton<TtsManager> {
public:
    // Turns each request into speech; empty until the cloud client fills it.
    static inline SpeakRequest::Synthesiser synthesiser;

    // The default voice, pitch 0, no callback.
    void Speak(const std::string& message) { SpeakRequest::Send(synthesiser, {message, TTSConfig::VoiceName::enUSGuyNeural, 0, nullptr}); }
};
