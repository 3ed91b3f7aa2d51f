/*
 * Times the app session and the running games and posts each result as a JSON event. Every event
 * passes through SentEvent, which adds the mode and starts Post without waiting for the answer.
 * The session runs on applicationTime, the games on activityTimes, where an entry lives from
 * TrackStartActivity until TrackEndActivity erases it. Quitting closes the session first and then
 * the games.
 */
#include "school/WexaEventLog.h"
#include "school/WexaNetworkManager.h"

#include "backend/net/VorlexNetworkManager.h"
#include "backend/storage/LocalDataPlayer.h"
#include "learning/HomeDataCenter.h"

#include "engine/core/Debug.h"
#include "engine/json/JsonUtility.h"
#include "engine/net/WebRequest.h"
#include "engine/text/Clock.h"

#include <cstdint>
#include <vector>

namespace WEXA {

namespace {

// The whole seconds from `since` to now, truncated toward zero.
std::int32_t WholeSecondsSince(const engine::DateTime& since) {
    return static_cast<std::int32_t>((engine::Clock::UtcNow() - since).TotalSeconds());
}

// The body is taken by value because SentEvent does not wait: the coroutine needs its own copy
// after the caller's string is gone.
engine::Task<void> Post(std::string json) {
    auto request = engine::WebRequest::Post(WexaNetworkManager::Address() + "event", json, "application/json");
    request->SetRequestHeader("Authorization", WexaNetworkManager::TOKEN());
    request->SetRequestHeader("Content-Type", "application/json");
    if (VorlexNetworkManager* client = VorlexNetworkManager::Instance()) request->timeout(client->timeOut);
    const auto response = co_await VorlexNetworkManager::SendAndLog(std::move(request));
    if (!response.success) VorlexNetworkManager::CheckCodeError(response.errorText, response.responseCode);
}

} // namespace

void WexaEventLog::Initial() {
    SingletonC::Initial();
    TrackApplicationResume();
}

void WexaEventLog::SentEvent(const std::string& key, const engine::JsonValue& data) {
    if (!LocalDataPlayer::ActiveWexa() && !LocalDataPlayer::ChangeMode()) return;
    engine::JsonValue event = engine::JsonValue::object();
    event["event_type"] = key;
    event["mode"] = LocalDataPlayer::ActiveWexa() ? "wexa_school" : "wexa_play";
    // Copied last, so a field of data named "event_type" or "mode" would replace the value set
    // above.
    for (const auto& [name, value] : data.items()) event[name] = value;
    const std::string json = engine::JsonUtility::Dump(event);
    engine::Debug::Log("___Track :" + key + " data:" + json);
    Post(json);
}

void WexaEventLog::TrackApplicationResume() {
    engine::Debug::Log("___TrackApplicationResume");
    applicationTime = engine::Clock::UtcNow();
}

void WexaEventLog::TrackApplicationPause() {
    engine::Debug::Log("___TrackApplicationPause");
    // A default time means the clock was never started. Starting it here gives a period of about 0
    // seconds instead of the span since the default date.
    if (applicationTime == engine::DateTime()) applicationTime = engine::Clock::UtcNow();
    const std::int32_t whole = WholeSecondsSince(applicationTime);
    if (whole == 0) return;
    // The clock restarts at once, so a quit right after a pause does not count the period twice: a
    // pause after 90.4 s sends 90, and a quit 0.3 s later finds 0 whole seconds and sends no
    // session event.
    applicationTime = engine::Clock::UtcNow();
    engine::JsonValue data = engine::JsonValue::object();
    data["data"] = whole;
    SentEvent("session_time", data);
}

void WexaEventLog::TrackApplicationQuit() {
    engine::Debug::Log("___TrackApplicationQuit");
    TrackApplicationPause();
    TrackEndAllGames();
}

void WexaEventLog::TrackStartActivity(const std::string& gameName, const std::string& cellName) {
    if (activityTimes.contains(gameName)) return;
    engine::Debug::Log("___TrackStartActivity:" + gameName + " cell:" + cellName);
    activityTimes[gameName] = {cellName, engine::Clock::UtcNow()};
}

void WexaEventLog::TrackEndActivity(const std::string& gameName) {
    // Guarantees an entry, so at() below cannot throw; a game already timed keeps its cell and
    // start.
    TrackStartActivity(gameName, "");
    const auto [cell, start] = activityTimes.at(gameName);
    const engine::TimeSpan elapsed = engine::Clock::UtcNow() - start;
    // Only an elapsed time of exactly zero is dropped. Unlike the session, a game of 0.4 s is
    // still sent, with "sec" 0.
    if (elapsed.Ticks() != 0) {
        engine::JsonValue played = engine::JsonValue::object();
        played["game"] = gameName;
        played["sec"] = static_cast<std::int32_t>(elapsed.TotalSeconds());
        played["cell"] = cell;
        played["is_learning_path"] = HomeDataCenter::IsLive() && HomeDataCenter::Instance()->IsRedirect();
        engine::JsonValue data = engine::JsonValue::object();
        data["data"] = played;
        SentEvent("play_activity", data);
    }
    activityTimes.erase(gameName);
}

void WexaEventLog::TrackEndAllGames() {
    // The names are copied first because TrackEndActivity erases from activityTimes, which must
    // not happen while the map is being iterated.
    std::vector<std::string> names;
    for (const auto& [name, timed] : activityTimes) names.push_back(name);
    for (const std::string& name : names) TrackEndActivity(name);
}

void WexaEventLog::TrackWord(const std::string& activityName, bool tryAgain,
                             const TarnDevelopment::Plugins::AZSpeechRecognition::VerificationResponse& res,
                             const std::string& soundId) {
    engine::JsonValue data = engine::JsonValue::object();
    data["activity"] = activityName;
    data["try_again"] = tryAgain;
    data["sound_id"] = soundId;
    data["data"] = engine::JsonUtility::ToJsonValue(res.results);
    SentEvent("speak_word", data);
}

} // namespace WEXA
