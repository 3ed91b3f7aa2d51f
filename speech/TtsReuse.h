#pragma once
#include "speech/SpeakRequest.h"
#include "speech/TTSUtility.h"

#include "foundation/core/Singleton.h"

#include <functional>
#include <string>

#include "engine/core/PerEngine.h"

// Text-to-speech with a local cache of spoken texts: a text already spoken in
// a voice plays from the device; any other is synthesised and kept.
class TtsReuse : public Singleton<TtsReuse> {
public:
    static inline SpeakRequest::Synthesiser synthesiser;

    void Speak(const std::string& message, TTSConfig::VoiceName voiceName, int voicePitch,
               std::function<void()> callback) {
        SpeakRequest::Send(synthesiser, {message, voiceName, voicePitch, std::move(callback)});
    }
    // The voice as content names it; see TTSUtility::ParseVoiceName.
    void Speak(const std::string& message, const std::string& voiceName, int voicePitch,
               std::function<void()> callback) {
        Speak(message, TTSUtility::ParseVoiceName(voiceName), voicePitch, std::move(callback));
    }
};

// A new engine starts with this seam as the program started.
inline const engine::PerEngineStatics ttsReuseStatics(TtsReuse::synthesiser);
