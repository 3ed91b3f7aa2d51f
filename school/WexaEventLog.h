#pragma once
#include "speech/recognition/VerificationResponse.h"

#include "engine/json/JsonValue.h"

#include <string>

namespace WEXA {

// The school edition's event log on the school server's "event" route. It posts only while the
// app runs as the school edition (school or play mode).
struct WexaEventLog {
    // Posts {"event_type": key, "mode": "wexa_school" or "wexa_play", ...data}.
    static void SentEvent(const std::string& key, const engine::JsonValue& data);
    // The word a child said, with the word results of its assessment, as "speak_word".
    static void TrackWord(const std::string& activityName, bool tryAgain,
                          const TarnDevelopment::Plugins::AZSpeechRecognition::VerificationResponse& res,
                          const std::string& soundId);
};

} // namespace WEXA
