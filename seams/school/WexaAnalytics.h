#pragma once
#include <functional>
#include <string>

#include "engine/core/PerEngine.h"
#include "seams/school/StudentAssignment.h"

namespace TarnDevelopment::Plugins::AZSpeechRecognition {
struct VerificationResponse;
}

namespace WEXA {

// The school edition's timing of activities. The school edition fills these
// when it is built; unset, nothing is timed.
struct WexaAnalytics {
    // Starts timing a game unless it is timed already; sends nothing itself.
    static inline std::function<void(const std::string& gameName, const std::string& cellName)> TrackStartActivity;
    // Ends the timing of one game, sending its event.
    static inline std::function<void(const std::string& gameName)> TrackEndActivity;
    // Ends the timing of every game still timed, sending one event for each.
    static inline std::function<void()> TrackEndAllGames;
    // Sends the word a child said, with its assessment, as the event "speak_word".
    static inline std::function<void(const std::string& activityName, bool tryAgain,
                                     const TarnDevelopment::Plugins::AZSpeechRecognition::VerificationResponse& res,
                                     const std::string& soundId)>
        TrackWord;
};

// Whether a school assignment is being practised (school mode with an assignment and a student
// selected). The school edition fills it; unset, never.
struct WexaAssignment {
    static inline std::function<bool()> assignmentMode;
    static bool AssignmentMode() { return assignmentMode && assignmentMode(); }
};

} // namespace WEXA

// A new engine starts with these seams as the program started.
inline const engine::PerEngineStatics wexaAnalyticsStatics(WEXA::WexaAnalytics::TrackStartActivity,
                                                           WEXA::WexaAnalytics::TrackEndActivity,
                                                           WEXA::WexaAnalytics::TrackEndAllGames,
                                                           WEXA::WexaAnalytics::TrackWord,
                                                           WEXA::WexaAssignment::assignmentMode);
