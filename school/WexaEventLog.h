#pragma once
#include "foundation/core/SingletonC.h"
#include "speech/recognition/VerificationResponse.h"

#include "engine/json/JsonValue.h"
#include "engine/json/OrderedMap.h"
#include "engine/text/DateTime.h"

#include <string>
#include <utility>

namespace WEXA {

// The school edition's event log on the school server's "event" route: the time in the app, the
// time in each activity and every spoken word. It posts only while the app runs as the school
// edition (school or play mode); in every mode it keeps its clocks and timed activities.
class WexaEventLog : public SingletonC<WexaEventLog> {
public:
    // Posts {"event_type": key, "mode": "wexa_school" or "wexa_play", ...data}; a failure goes to
    // the product client's code-aware error handling.
    static void SentEvent(const std::string& key, const engine::JsonValue& data);

    // Starts the foreground period.
    void TrackApplicationResume();
    // Sends the whole seconds of the foreground period as "session_time"; less than a second
    // sends nothing and counts into the next period.
    void TrackApplicationPause();
    // The period's "session_time", then the end of every activity still timed.
    void TrackApplicationQuit();
    // Starts timing a game unless it is timed already (the first start and cell stay).
    void TrackStartActivity(const std::string& gameName, const std::string& cellName);
    // Sends "play_activity" with the game's whole seconds and cell and stops timing it; a game
    // not timed is timed from now, so its event has "sec" 0 and "cell" "".
    void TrackEndActivity(const std::string& gameName);
    // Ends every game still timed.
    void TrackEndAllGames();
    // The word a child said, with the word results of its assessment, as "speak_word".
    static void TrackWord(const std::string& activityName, bool tryAgain,
                          const TarnDevelopment::Plugins::AZSpeechRecognition::VerificationResponse& res,
                          const std::string& soundId);

protected:
    void Initial() override;

private:
    engine::DateTime applicationTime;
    engine::OrderedMap<std::string, std::pair<std::string, engine::DateTime>> activityTimes;
};

} // namespace WEXA
