#include "school/WexaEventLog.h"
#include "school/WexaNetworkManager.h"

#include "backend/storage/LocalDataPlayer.h"

#include "engine/core/Debug.h"
#include "engine/json/JsonUtility.h"

namespace WEXA {

void WexaEventLog::SentEvent(const std::string& key, const engine::JsonValue& data) {
    if (!LocalDataPlayer::ActiveWexa() && !LocalDataPlayer::ChangeMode()) return;
    engine::JsonValue event = engine::JsonValue::object();
    event["event_type"] = key;
    event["mode"] = LocalDataPlayer::ActiveWexa() ? "wexa_school" : "wexa_play";
    for (const auto& [name, value] : data.items()) event[name] = value;
    const std::string json = engine::JsonUtility::Dump(event);
    engine::Debug::Log("___Track :" + key + " data:" + json);
    WexaNetworkManager::Instance()->PostEvent(json);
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
