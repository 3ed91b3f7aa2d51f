// The server, configuration, relay, home-page, inbox and live-class operations of VorlexNetworkManager.
#include "backend/net/VorlexNetworkManager.h"

#include "backend/net/LogRedaction.h"
#include "backend/storage/LocalDataPlayer.h"
#include "backend/storage/UserData.h"

#include "engine/core/Debug.h"
#include "engine/json/JsonUtility.h"
#include "engine/text/Format.h"

#include <utility>

namespace {

using TextCallback = VorlexNetworkManager::TextCallback;
using Auth = VorlexNetworkManager::Auth;

// Checks the account's role_id against three exact values, not a range: 97 passes, 98 does not.
// SendPrivateMessageAdmin uses it to decide whether to send at all.
bool IsAdministrator(std::int32_t role) { return role == 99 || role == 97 || role == 51; }

} // namespace

// Turns the body into text, then picks the request by method. The match is exact and anything else
// becomes a POST, so "put" in lower case or "DELETE" would be posted; deletions go through
// QueryRequest instead. The path is relative, because Url is applied here.
void VorlexNetworkManager::SendJson(const std::string& method, const std::string& path, const engine::JsonValue& body,
                                    Auth auth, TextCallback onSuccess, TextCallback onError) {
    const std::string json = engine::JsonUtility::Dump(body);
    Request request = method == "PUT" ? JsonPutRequest(Url(path), json, auth) : JsonPostRequest(Url(path), json, auth);
    SendWebRequest(std::move(request), std::move(onSuccess), std::move(onError));
}

// Expects a relative path with its query already attached, since Url is applied here. Passing an
// address that has been through Url would apply it twice.
void VorlexNetworkManager::SendGet(const std::string& path, Auth auth, TextCallback onSuccess, TextCallback onError) {
    SendWebRequest(QueryRequest("GET", Url(path), auth), std::move(onSuccess), std::move(onError));
}

// This request and the four after it use Auth::None, so they can run at startup before anyone has
// signed in.
void VorlexNetworkManager::GetServerStatus(TextCallback onSuccess) {
    SendGet(route.SERVER, Auth::None, std::move(onSuccess));
}
void VorlexNetworkManager::GetServerStatusNew(TextCallback onSuccess) {
    SendGet(route.SERVER_STATUS, Auth::None, std::move(onSuccess));
}
void VorlexNetworkManager::GetAssetFiles(TextCallback onSuccess) {
    SendGet(route.Assets, Auth::None, std::move(onSuccess));
}
void VorlexNetworkManager::GetConfig_Lobby(TextCallback callback) {
    SendGet(route.CONFIG_LOBBY, Auth::None, std::move(callback));
}
void VorlexNetworkManager::GetTermsAndConditions(TextCallback callback) {
    SendGet(route.Terms_And_Conditions, Auth::None, std::move(callback));
}

// With no parent token the method returns without a request, and onSuccess is not called either.
// Callers must not wait for the callback to continue. LogFailure takes the place of the error
// handling a caller would otherwise get.
void VorlexNetworkManager::TrackData(const engine::JsonValue& form, TextCallback onSuccess) {
    // Events before sign-in are not relayed.
    if (PARENTTOKEN().empty()) return;
    // An analytics record that does not arrive is no reason to interrupt the user.
    SendJson("POST", route.MIXPANEL, form, Auth::Parent, std::move(onSuccess), LogFailure("the analytics relay"));
}

// The body is a named value because it is used twice, once for the log and once for the request.
void VorlexNetworkManager::SendNotificationSubject(const std::string& subject, TextCallback callback) {
    const engine::JsonValue body = {{"subject", subject}};
    engine::Debug::Log(engine::JsonUtility::Dump(body));
    SendJson("POST", "notification/subject", body, Auth::Parent, std::move(callback));
}

// The redacted text is for the log alone; the request carries the complete body, tokens included.
// The data argument is nested as JSON under "data", so it may have any shape the receiver
// understands.
void VorlexNetworkManager::TestSendNoti(const std::string& title, const std::string& body,
                                        const std::vector<std::string>& tokens, const engine::JsonValue& data,
                                        TextCallback callback, TextCallback onError) {
    const engine::JsonValue json = {{"title", title}, {"body", body}, {"message_tokens", tokens}, {"data", data}};
    // The device tokens stay out of the log.
    engine::Debug::Log(LogRedaction::LoggableBody(Url("notification"), engine::JsonUtility::Dump(json)));
    SendJson("POST", "notification", json, Auth::Parent, std::move(callback), std::move(onError));
}

void VorlexNetworkManager::GetHomePage(TextCallback callback) {
    SendGet(route.HOMEPAGE, Auth::Parent, std::move(callback));
}
void VorlexNetworkManager::GetHomeGroupPageID(TextCallback callback) {
    SendGet(route.HOMEPAGEID, Auth::Parent, std::move(callback));
}
// The id is worked into the route's own text by FillRoute instead of being appended as a query, so
// the route constant has to provide a place for it.
void VorlexNetworkManager::GetHomeGroupByID(const std::string& id, TextCallback callback) {
    SendGet(FillRoute(route.HOMEPAGE_GROUPID, {{"id", id}}), Auth::Parent, std::move(callback));
}
// An empty school leaves the query off altogether, so the server sees no "school" parameter
// instead of one with an empty value.
void VorlexNetworkManager::GetHomePageTopic(TextCallback callback, const std::string& school) {
    SendGet(route.HOMEPAGE_TOPIC + (school.empty() ? "" : Query({{"school", school}})), Auth::Parent,
            std::move(callback));
}
void VorlexNetworkManager::GetBannerList(TextCallback callback) {
    SendGet(route.BANNER, Auth::Parent, std::move(callback));
}
void VorlexNetworkManager::GetAnnouncementList(TextCallback callback) {
    SendGet(route.ANNOUNCMENT, Auth::Parent, std::move(callback));
}
// An empty language falls back to "English", so the parameter is always present with a value.
// GetPublicMessage has no such fallback and sends the language as given.
void VorlexNetworkManager::GetMarketingPage(const std::string& language, TextCallback callback) {
    SendGet(route.MARKRTING_SCROLL_PAGE + Query({{"language", language.empty() ? "English" : language}}),
            Auth::Parent, std::move(callback));
}
// Open to users who are not signed in, unlike the home-page requests above, which need the parent
// token.
void VorlexNetworkManager::GetWelcomeNews(TextCallback callback) {
    SendGet("social/landing", Auth::None, std::move(callback));
}

// Asks for the fixed window from 0 to 20 and offers no paging; GetPrivateMessage lets the caller
// choose the window.
void VorlexNetworkManager::GetPublicMessage(const std::string& language, TextCallback callback) {
    SendGet(route.PUBLIC_MESSAGE + Query({{"language", language}, {"start", "0"}, {"end", "20"}}), Auth::Parent,
            std::move(callback));
}
// With start 20 and end 40 the path ends in "?start=20&end=40". Both values are integers, so plain
// formatting needs no escaping. The range is passed on unchecked, which leaves start <= end to the
// caller.
void VorlexNetworkManager::GetPrivateMessage(std::int32_t start, std::int32_t end, TextCallback callback) {
    SendGet(route.PRIVATE_MESSAGE + engine::Format("?start={0}&end={1}", start, end), Auth::Parent,
            std::move(callback));
}
void VorlexNetworkManager::SendPrivatMessage(const std::string& message, TextCallback callback) {
    SendJson("PUT", route.SEND_PRIVATE_MESSAGE, {{"text", message}}, Auth::Parent, std::move(callback));
}
// The body names "system" as the sender and the signed-in account as the client, so ParentID must
// be set before the call.
void VorlexNetworkManager::SendPrivateMessageAI(const std::string& message, TextCallback callback) {
    SendJson("PUT", route.SEND_PRIVATE_MESSAGE_AI,
             {{"message", message}, {"sender_id", "system"}, {"client_id", LocalDataPlayer::ParentID()}},
             Auth::Parent, std::move(callback));
}
// Does nothing for a missing account record or a role outside IsAdministrator: no request is sent
// and neither a result nor an error reaches the callback. The role comes from the record
// MapUserData stored, so a role changed on the server takes effect here after the next account
// answer.
void VorlexNetworkManager::SendPrivateMessageAdmin(const std::string& message, const std::string& client_id,
                                                   TextCallback callback) {
    auto user = LocalDataPlayer::UserData();
    if (!user || !IsAdministrator(user->role_id)) return;
    SendJson("PUT", route.SEND_PRIVATE_MESSAGE_ADMIN, {{"message", message}, {"client_id", client_id}}, Auth::Parent,
             std::move(callback));
}
void VorlexNetworkManager::GetPublicEventMessage(const std::string& language, TextCallback callback) {
    SendGet(route.PUBLIC_EVENT_MESSAGE + Query({{"language", language}}), Auth::Parent, std::move(callback));
}
// The text itself is not sent, just the id of an event message. The reference is optional: with an
// empty referenceId the key is left out of the body instead of being sent as an empty string.
void VorlexNetworkManager::SendPrivateMessageSystem(const std::string& messageId, const std::string& referenceId,
                                                    TextCallback callback) {
    engine::JsonValue body = {{"event_message_id", messageId}, {"sender_id", "system"}};
    if (!referenceId.empty()) body["reference_id"] = referenceId;
    SendJson("PUT", route.SEND_PRIVATE_MESSAGE_SYSTEM, body, Auth::Parent, std::move(callback));
}

void VorlexNetworkManager::GetRoomLiveStreaming(TextCallback callback, TextCallback onError) {
    SendGet("agora_live_class/room", Auth::Parent, std::move(callback), std::move(onError));
}
// Joining and leaving are paired PUT requests that take the same room "_id" in the body. Nothing
// here remembers the joined room, so the caller has to keep the id for LeaveRoomLiveStreaming.
void VorlexNetworkManager::JoinRoomLiveStreaming(const std::string& _id, TextCallback callback,
                                                 TextCallback onError) {
    SendJson("PUT", "agora_live_class/room/join", {{"_id", _id}}, Auth::Parent, std::move(callback),
             std::move(onError));
}
// The room id travels in the query, as with the other DELETE requests, while join and leave carry
// it in the body.
void VorlexNetworkManager::DeleteRoomLiveStreaming(const std::string& _id, TextCallback onSuccess,
                                                   TextCallback onError) {
    SendWebRequest(QueryRequest("DELETE", Url("agora_live_class/room" + Query({{"_id", _id}})), Auth::Parent),
                   std::move(onSuccess), std::move(onError));
}
void VorlexNetworkManager::LeaveRoomLiveStreaming(const std::string& _id, TextCallback callback,
                                                  TextCallback onError) {
    SendJson("PUT", "agora_live_class/room/leave", {{"_id", _id}}, Auth::Parent, std::move(callback),
             std::move(onError));
}
void VorlexNetworkManager::GetLiveClassParentData(TextCallback callback) {
    SendGet(route.LIVECALSS_PARENT, Auth::Parent, std::move(callback));
}
// Takes text that is already JSON and sends it unchanged. SendJson would not do here: it dumps its
// body, so a string holding {"a":1} would arrive as one quoted string instead of an object.
void VorlexNetworkManager::SaveLiveClassParentData(const std::string& json, TextCallback callback) {
    SendWebRequest(JsonPutRequest(Url(route.LIVECALSS_PARENT), json, Auth::Parent), std::move(callback),
                   TextCallback());
}
