#pragma once
#include "speech/tts/TTSConfig.h"

#include "foundation/utility/QuorSafetyAction.h"

#include "engine/core/Debug.h"

#include <functional>
#include <string>

// One utterance asked of the text-to-speech facades, and the synthesiser
// behind them. Until the cloud client is in place a request is only logged
// and its callback runs at once, so callers waiting for the end go on.
struct SpeakRequest {
    using Synthesiser = std::function<void(SpeakRequest)>;

    std::string message;
    TTSConfig::VoiceName voice = TTSConfig::VoiceName::enUSGuyNeural;
    int voicePitch = 0;
    std::function<void()> callback;  // when playback ends; may be absent

    static void Send(const Synthesiser& synthesiser, SpeakRequest request) {
        engine::Debug::Log("[TTS] Speak '" + request.message + "'");
        if (synthesiser) {
            synthesiser(std::move(request));
            return;
        }
        QuorSafetyAction::SafeInvoke(request.callback);
    }
};
