// The game-data, result, progress, learning-path, story and subtitle operations of VorlexNetworkManager.
#include "backend/net/VorlexNetworkManager.h"

#include "backend/localization/LocalizationService.h"
#include "backend/net/ValidateData.h"
#include "backend/storage/LocalDataPlayer.h"
#include "backend/storage/ScoreWords.h"
#include "foundation/ui/VorlexDialog.h"
#include "foundation/utility/QuorSafetyAction.h"

#include "engine/core/Debug.h"
#include "engine/json/JsonUtility.h"
#include "engine/text/Clock.h"
#include "engine/text/Strings.h"

#include <string>
#include <utility>

namespace {

using Auth = VorlexNetworkManager::Auth;
using TextCallback = VorlexNetworkManager::TextCallback;
using OptionalTextCallback = VorlexNetworkManager::OptionalTextCallback;
using Parameters = std::vector<std::pair<std::string, std::string>>;

// "/?key=a&key=b&language=..." for the subtitle lists.
std::string ListQuery(const std::string& key, const std::vector<std::string>& addresses, const std::string& language) {
    // A list of pairs rather than a map, because the key repeats once for each address. The
    // caller's order is kept, and an empty address list still sends the language alone.
    Parameters parameters;
    for (const std::string& address : addresses) parameters.emplace_back(key, address);
    parameters.emplace_back("language", language);
    // Query brings its own "?", so only the slash is added here.
    return "/" + VorlexNetworkManager::Query(parameters);
}

// Adapts an optional-text callback to the plain text callback that the send functions take. The
// text that arrives is passed on as a present value, even when it is empty, which leaves
// std::nullopt free to mean that there is no answer.
TextCallback WithText(OptionalTextCallback callback) {
    return [callback = std::move(callback)](std::string text) { QuorSafetyAction::SafeInvoke(callback, std::move(text)); };
}

} // namespace

// A blank type, whitespace included, shows a dialog whose button runs ValidateData::OpenHome, and
// the result is false. The caller then returns without sending, so its own callback does not run
// and the dialog is the only sign of the refusal.
bool VorlexNetworkManager::CheckDataBeforeSend(const std::string& game_type) {
    if (!engine::IsNullOrWhiteSpace(game_type)) return true;
    VorlexDialog::SetButtonLabel(VorlexDialog::Txt::OK);
    VorlexDialog::Show(VorlexDialog::Type::System, "Empty game_type \n> Fix on Web Tools",
                       VorlexDialog::ButtonType::SubmitOnly, &ValidateData::OpenHome, nullptr);
    return false;
}

// Leaves the whole check to ValidateData. The one-argument overload and its dialog take no part in
// it.
bool VorlexNetworkManager::CheckDataBeforeSend(const std::string& game_type, const std::string& game_id) {
    return ValidateData::ValidateGame_Type_And_ID(game_type, game_id);
}

// The callback runs only if a request was sent: a blank game_type ends the call at the check.
void VorlexNetworkManager::GetGameCategory(const std::string& game_type, TextCallback callback) {
    if (!CheckDataBeforeSend(game_type)) return;
    SendGet(route.GAME_CATEGORY + Query({{"game_type", game_type}}), Auth::Child, std::move(callback));
}

void VorlexNetworkManager::GetGameDataById(const std::string& game_type, const std::string& game_id,
                                           const std::string& sub_id, TextCallback callback) {
    // Only the type and the id are checked. sub_id goes to Query as given, so a caller without one
    // should use the overload below, which leaves the parameter out.
    if (!CheckDataBeforeSend(game_type, game_id)) return;
    SendGet(route.GAME_DATA + Query({{"game_type", game_type}, {"game_id", game_id}, {"sub_id", sub_id}}),
            Auth::Child, std::move(callback));
}

// On a failed request AfterCheckError runs CheckError first and then hands the same report to
// onError. By the time onError runs, the default handling has therefore already removed the
// tokens, if the report named an invalid session, and asked for the failure dialog. A refusal by
// the check below calls neither callback.
void VorlexNetworkManager::GetGameDataById(const std::string& game_type, const std::string& game_id,
                                           TextCallback callback, TextCallback onError) {
    if (!CheckDataBeforeSend(game_type, game_id)) return;
    SendGet(route.GAME_DATA + Query({{"game_type", game_type}, {"game_id", game_id}}), Auth::Child, std::move(callback),
            AfterCheckError(std::move(onError)));
}

void VorlexNetworkManager::GetRandomGameData(TextCallback callback) {
    SendGet(route.PERSONAL_PLAY, Auth::Child, std::move(callback));
}
// Same route as the overload above, narrowed to one lesson by the query.
void VorlexNetworkManager::GetRandomGameData(const std::string& lessonId, TextCallback callback) {
    SendGet(route.PERSONAL_PLAY + Query({{"lesson_id", lessonId}}), Auth::Child, std::move(callback));
}
// CheckDataBeforeSend is not run here, so the caller has to supply a game_type that is not blank.
void VorlexNetworkManager::RandomCategory(const std::string& game_type, TextCallback callback) {
    SendGet(route.GAME_RANDOM + Query({{"game_type", game_type}}), Auth::Child, std::move(callback));
}

// result_data must already be serialized: it travels as one text field of a form, next to
// game_type, and not as a JSON body. LoadGameResult reads from the same route.
void VorlexNetworkManager::SaveGameResult(const std::string& game_type, const std::string& result_data,
                                          TextCallback callback) {
    engine::Debug::Log("SaveGameResult!\n" + result_data);
    SendWebRequest(FormRequest(Url(route.GAME_RESULT), {{"result", result_data}, {"game_type", game_type}}, Auth::Child),
                   std::move(callback), TextCallback());
}
void VorlexNetworkManager::LoadGameResult(TextCallback callback) {
    SendGet(route.GAME_RESULT, Auth::Child, std::move(callback));
}

// The type is optional. An empty one drops the whole query, so the request goes to the bare route,
// and no game_type parameter with an empty value is sent.
void VorlexNetworkManager::GetPlaygroundData(const std::string& game_type, TextCallback callback) {
    engine::Debug::Log("GetPlaygroundData");
    SendGet(route.PLAYGROUND + (game_type.empty() ? "" : Query({{"game_type", game_type}})), Auth::Child,
            std::move(callback));
}

// The three tracing operations use the parent's authorization, while most requests here use the
// child's. onError is passed on as it is, without the AfterCheckError wrapper that GetGameDataById
// puts around its own.
void VorlexNetworkManager::GetTracingData(TextCallback callback, TextCallback onError) {
    engine::Debug::Log("GetTracingData");
    SendGet(route.TRACING, Auth::Parent, std::move(callback), std::move(onError));
}
void VorlexNetworkManager::UpdateTracingData(const std::string& id, TextCallback callback) {
    SendJson("PUT", route.TRACING, {{"_id", id}}, Auth::Parent, std::move(callback));
}
// Sends one flat object: the fields of data sit beside "_id" at the top level and are not nested
// under a key of their own.
void VorlexNetworkManager::UpdateTracingBlueprintData(const std::string& id, const engine::JsonValue& data,
                                                      TextCallback callback, TextCallback onError) {
    engine::JsonValue body = {{"_id", id}};
    // Data that is not an object, such as null or an array, adds nothing, and the body is then
    // just the id. Fields are copied after "_id" was set, so an "_id" inside data wins over the
    // argument: id "a" with data {"_id": "b", "x": 1} sends "_id" "b" and "x" 1.
    if (data.is_object())
        for (const auto& [key, value] : data.items()) body[key] = value;
    SendJson("PUT", route.TRACING_BP, body, Auth::Parent, std::move(callback), std::move(onError));
}

void VorlexNetworkManager::GetUserDashboard(const std::string& lang, const std::string& child_id,
                                            TextCallback onSuccess) {
    // Query takes text values, so the offset in minutes is written as a decimal number: 330
    // becomes "330". Minutes keep half-hour time zones exact.
    SendGet(route.DASHBOARD + Query({{"language", lang},
                                     {"child_id", child_id},
                                     {"utc_offset", std::to_string(engine::Clock::UtcOffsetMinutes())}}),
            Auth::Child, std::move(onSuccess));
}

// The two ids go as form fields, unlike SaveLearnedData, which posts a JSON body.
void VorlexNetworkManager::SaveQuestRecord(const std::string& child_id, const std::string& quest_id,
                                           TextCallback callback) {
    engine::Debug::Log("SaveQuestRecord!\n" + quest_id);
    SendWebRequest(FormRequest(Url(route.QUEST), {{"child_id", child_id}, {"quest_id", quest_id}}, Auth::Child),
                   std::move(callback), TextCallback());
}

void VorlexNetworkManager::GetLearnedData(const std::string& child_id, TextCallback onSuccess) {
    SendGet(route.LEARNED_DATA + Query({{"child_id", child_id}}), Auth::Child, std::move(onSuccess));
}
// Posts to the route that GetLearnedData reads. The whole word list goes in one request, with a
// single type that applies to all of it.
void VorlexNetworkManager::SaveLearnedData(const std::string& child_id, const std::vector<ScoreWords>& words,
                                           const std::string& type, TextCallback callback) {
    SendJson("POST", route.LEARNED_DATA,
             {{"child_id", child_id}, {"words", engine::JsonUtility::ToJsonValue(words)}, {"type", type}},
             Auth::Child, std::move(callback));
}

void VorlexNetworkManager::GetMasterLearningPathLevel(TextCallback callback) {
    SendGet(route.LEARNING_PATH_LEVEL, Auth::Child, std::move(callback));
}
void VorlexNetworkManager::GetMasterLearningPath(TextCallback callback) {
    SendGet(route.LEARNING_PATH_MASTER, Auth::Child, std::move(callback));
}
// Asks for part of what GetMasterLearningPath reads from the same route. The numbers are not
// checked here: startIndex 20 and length 10 are sent as "20" and "10", and a negative value would
// be sent too.
void VorlexNetworkManager::GetMasterLearningPathByRange(std::int32_t startIndex, std::int32_t length,
                                                        TextCallback callback) {
    SendGet(route.LEARNING_PATH_MASTER +
                Query({{"startIndex", std::to_string(startIndex)}, {"length", std::to_string(length)}}),
            Auth::Child, std::move(callback));
}
// The one learning-path read here that uses the parent's authorization.
void VorlexNetworkManager::GetActivityById(const std::string& activityId, TextCallback callback) {
    SendGet(route.LEARNING_PATH_ACTIVITY + Query({{"id", activityId}}), Auth::Parent, std::move(callback));
}
void VorlexNetworkManager::GetUnitList(TextCallback callback) {
    SendGet(route.LEARNING_PATH_UNIT_LIST, Auth::Child, std::move(callback));
}
// The unit's id is sent under "_id" here but under "unit_id" in GetAdditionDataByUnitId, so the
// two queries are not interchangeable.
void VorlexNetworkManager::GetUnitData(const std::string& unit_id, TextCallback callback) {
    SendGet(route.LEARNING_PATH_UNIT_DATA + Query({{"_id", unit_id}}), Auth::Child, std::move(callback));
}
// The unit and lesson reads share one route, and the suffix picks between them. It has to come
// before the query.
void VorlexNetworkManager::GetAdditionDataByUnitId(const std::string& unit_id, TextCallback callback) {
    SendGet(route.LEARNING_PATH_ADDITION_POINT + "/unit" + Query({{"unit_id", unit_id}}), Auth::Child,
            std::move(callback));
}
void VorlexNetworkManager::GetAdditionDataByLessonId(const std::string& lesson_id, TextCallback callback) {
    SendGet(route.LEARNING_PATH_ADDITION_POINT + "/lesson" + Query({{"lesson_id", lesson_id}}), Auth::Child,
            std::move(callback));
}
void VorlexNetworkManager::GetContentNavigation(std::int32_t startIndex, std::int32_t length,
                                                TextCallback callback) {
    SendGet(route.LEARNING_PATH_CONTENT_NAVIGATION +
                Query({{"startIndex", std::to_string(startIndex)}, {"length", std::to_string(length)}}),
            Auth::Child, std::move(callback));
}

// The shared read behind the learning path, story game and story video. The callback gets the text
// on success and std::nullopt on failure, so a caller can stop waiting in both cases.
void VorlexNetworkManager::GetUserActivity(const std::string& path, OptionalTextCallback callback) {
    // Copies the callback instead of moving it, because the success path below needs it as well.
    auto failed = [callback](std::string report) {
        // The general handling comes first, so the caller reacts to std::nullopt after the token
        // check and the dialog request.
        CheckError(report);
        QuorSafetyAction::SafeInvoke(callback, std::nullopt);
    };
    SendGet(path, Auth::Child, WithText(callback), std::move(failed));
}

void VorlexNetworkManager::SaveUserActivity(const std::string& path, const std::string& activity_id,
                                            OptionalTextCallback callback) {
    // Nothing is sent without an id, yet the callback still runs, before this function returns. It
    // receives the message below as present text, not std::nullopt.
    if (activity_id.empty()) {
        const std::string message = "activity_id is null or empty.";
        engine::Debug::Log(message);
        return QuorSafetyAction::SafeInvoke(callback, message);
    }
    // The failure callback is empty, so std::nullopt is not passed on from here as it is in
    // GetUserActivity.
    SendWebRequest(FormRequest(Url(path), {{"activity_id", activity_id}}, Auth::Child), WithText(std::move(callback)),
                   TextCallback());
}

// While ActiveWexa holds, no request is made and the callback gets std::nullopt at once, the same
// value as after a failed read. It can therefore run before this function returns.
void VorlexNetworkManager::GetUserLearningPath(OptionalTextCallback callback) {
    if (LocalDataPlayer::ActiveWexa()) return QuorSafetyAction::SafeInvoke(callback, std::nullopt);
    GetUserActivity(route.LEARNING_PATH_USER, std::move(callback));
}
// The ActiveWexa check comes before the id check in SaveUserActivity, so in that state even an
// empty id is answered with std::nullopt and not with the message.
void VorlexNetworkManager::SaveUserLearningPath(const std::string& activity_id, OptionalTextCallback callback) {
    if (LocalDataPlayer::ActiveWexa()) return QuorSafetyAction::SafeInvoke(callback, std::nullopt);
    SaveUserActivity(route.LEARNING_PATH_USER, activity_id, std::move(callback));
}
// The story operations have no ActiveWexa check and go straight to the shared read and save.
void VorlexNetworkManager::GetUserStoryGame(OptionalTextCallback callback) {
    GetUserActivity(route.STORY_GAME_USER, std::move(callback));
}
void VorlexNetworkManager::SaveUserStoryGame(const std::string& activity_id, OptionalTextCallback callback) {
    SaveUserActivity(route.STORY_GAME_USER, activity_id, std::move(callback));
}
void VorlexNetworkManager::GetUserStoryVideo(OptionalTextCallback callback) {
    GetUserActivity(route.STORY_VIDEO_USER, std::move(callback));
}
void VorlexNetworkManager::SaveUserStoryVideo(const std::string& activity_id, OptionalTextCallback callback) {
    SaveUserActivity(route.STORY_VIDEO_USER, activity_id, std::move(callback));
}

void VorlexNetworkManager::GetStoryGame(TextCallback callback) {
    SendGet(route.STORY_GAME, Auth::Child, std::move(callback));
}
void VorlexNetworkManager::GetStoryVideo(TextCallback callback) {
    SendGet(route.STORY_VIDEO, Auth::Child, std::move(callback));
}

// Takes the language from the localization service at the time of the call; the list overload
// below leaves that choice to its caller.
void VorlexNetworkManager::GetSubTitleMedia(const std::string& uriSub, TextCallback onSuccess) {
    SendGet(route.SUBTITLE_VIDEO + "/" +
                Query({{"video_uri", uriSub}, {"language", Localization::LocalizationService::Localization()}}),
            Auth::Child, std::move(onSuccess));
}
void VorlexNetworkManager::GetSubTitleMedia(const std::vector<std::string>& uriSubs, const std::string& languageSelect,
                                            TextCallback onSuccess) {
    SendGet(route.SUBTITLE_VIDEO_LIST + ListQuery("video_uri", uriSubs, languageSelect), Auth::Child,
            std::move(onSuccess));
}
// Differs from the video list in its route and its "sound_uri" key, and uses the service's
// language.
void VorlexNetworkManager::GetSubtitleSound(const std::vector<std::string>& uriSubs, TextCallback onSuccess) {
    SendGet(route.SUBTITLE_SOUND_LIST + ListQuery("sound_uri", uriSubs, Localization::LocalizationService::Localization()),
            Auth::Child, std::move(onSuccess));
}
