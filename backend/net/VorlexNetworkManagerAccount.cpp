// The account and child-profile operations of VorlexNetworkManager.
#include "backend/net/VorlexNetworkManager.h"

#include "backend/analytics/AnalyticsManager.h"
#include "backend/storage/ChildrenGameData.h"
#include "backend/storage/ChildrenProfile.h"
#include "backend/storage/LocalDataPlayer.h"
#include "backend/storage/UserData.h"
#include "foundation/utility/QuorSafetyAction.h"

#include "engine/app/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/OwnerBound.h"
#include "engine/json/JsonUtility.h"
#include "engine/text/Strings.h"

#include <memory>
#include <utility>

namespace {

using TextCallback = VorlexNetworkManager::TextCallback;
using Auth = VorlexNetworkManager::Auth;

// A success callback that first runs the success step on the answer.
TextCallback Then(void (*step)(const std::string&), TextCallback callback) {
    // The step runs before the callback, so the callback already finds the new values in
    // LocalDataPlayer. A step returns nothing, so the callback still runs after a step has logged
    // and dropped an unreadable answer. Being a plain function pointer, the step cannot capture; a
    // handler that needs captured state or work after the callback has its own lambda, as in
    // Login, GetChildToken and UpdateChildGameData.
    return [step, callback = std::move(callback)](std::string answer) {
        step(answer);
        QuorSafetyAction::SafeInvoke(callback, answer);
    };
}

// Registration and login both pass the username through here, so a name registered as "Mia" and
// typed as "MIA" at login reaches the server as "mia" both times. Lowering it on one side alone
// would make the two differ. Passwords are sent exactly as typed.
std::string Lower(const std::string& text) { return engine::ToLowerInvariant(text); }

// An empty answer is a fresh game state; the stored one changes only for a readable answer.
// Sets the child's game state. The stored record is changed in place, so that whatever holds it
// (the room's daily life, the closet) sees the new state rather than a record nobody keeps.
void KeepGameData(ChildrenGameData value) {
    // The assignment goes into the object that the shared pointer already owns, so the pointer
    // stays the same while its content changes. Code that wants to notice a change must therefore
    // compare content, not pointers.
    auto kept = LocalDataPlayer::ChildrenGameData();
    if (kept) *kept = std::move(value);
    else kept = std::make_shared<ChildrenGameData>(std::move(value));
    // For an existing record this hands back the pointer just read. It matters for the first
    // state, when the new record is held by nothing but this local pointer.
    LocalDataPlayer::ChildrenGameData(std::move(kept));
}

// An empty answer resets the state to a default ChildrenGameData, while an unreadable one is
// logged and returns before KeepGameData, leaving the stored state alone. Because empty means
// reset here, UpdateChildGameData, for which empty means "accepted", must sort out that case
// before calling this.
void StoreGameData(const std::string& answer) {
    if (answer.empty()) return KeepGameData(ChildrenGameData());
    auto parsed = engine::JsonUtility::FromJson<ChildrenGameData>(answer);
    if (!parsed) return engine::Debug::LogWarning("[Network] the child's game state is unreadable: " + parsed.error());
    KeepGameData(std::move(*parsed));
}

// The stored game state as text, to tell whether it changed while a request was on its way.
std::string StoredGameDataText() {
    // Gives an empty string when no state is stored. That differs from the dump of a default
    // record, so a first state arriving in the meantime also counts as a change.
    const auto kept = LocalDataPlayer::ChildrenGameData();
    return kept ? engine::JsonUtility::Dump(engine::JsonUtility::ToJsonValue(*kept)) : std::string();
}

// Puts a new object in place of the stored profile, unlike KeepGameData, which writes into the old
// one. Code holding an earlier profile pointer keeps the earlier data and has to ask
// LocalDataPlayer again. An unreadable answer leaves the stored profile as it was.
void StoreChildProfile(const std::string& answer) {
    auto parsed = engine::JsonUtility::FromJson<ChildrenProfile>(answer);
    if (!parsed) return engine::Debug::LogWarning("[Network] the child's profile is unreadable: " + parsed.error());
    LocalDataPlayer::ChildrenProfile(std::make_shared<ChildrenProfile>(std::move(*parsed)));
}

// Starts from the signed-in account's id and then copies the caller's fields over it, so
// {"school": "x"} becomes {"id": ParentID, "school": "x"}. An "id" in the body replaces the
// signed-in one. The body is taken by value, which lets the loop move its values out without
// emptying the caller's object.
engine::JsonValue WithParentId(engine::JsonValue body) {
    engine::JsonValue out = {{"id", LocalDataPlayer::ParentID()}};
    for (auto& [key, value] : body.items()) out[key] = std::move(value);
    return out;
}

} // namespace

// The shared success step of registration, sign-in, account updates and guest completion. Both
// checks come before the first write to LocalDataPlayer, so a rejected answer changes none of the
// stored account values.
void VorlexNetworkManager::MapUserData(const std::string& answer) {
    auto parsed = engine::JsonUtility::FromJson<::UserData>(answer);
    if (!parsed) return engine::Debug::LogWarning("[Network] the account record is unreadable: " + parsed.error());
    // An answer without the account's id is no account record: the signed-in state stays.
    if (parsed->_id.value_or("").empty()) return engine::Debug::LogWarning("[Network] the answer names no account");
    // The record is moved out of parsed here, so the id check has to come earlier and the code
    // below reads user instead.
    auto user = std::make_shared<::UserData>(std::move(*parsed));
    // An update answered without a session token keeps the current session.
    if (user->token.empty()) user->token = LocalDataPlayer::ParentToken();
    // The token was filled in just above, while LocalDataPlayer still held the old one. With a
    // stored token "abc" and an answer whose token is empty, both the record and ParentToken end
    // up as "abc"; without that step the setter below would blank the session.
    LocalDataPlayer::UserData(user);
    LocalDataPlayer::Username(user->username);
    // Dereferencing the optional id relies on the check above, which has already returned for a
    // missing or empty id.
    LocalDataPlayer::ParentID(*user->_id);
    LocalDataPlayer::ParentToken(user->token);
    // Saving comes after the four setters so that it sees the record, name, id and token of the
    // same account.
    LocalDataPlayer::Save();
}

// Takes the answer of GetChildToken, an object with a "token" string and the profile under
// "children_data". The object test comes before the key lookup, since an answer such as a bare
// array has no "token" key to look up.
void VorlexNetworkManager::MapChildData(const std::string& answer) {
    auto parsed = engine::JsonUtility::Parse(answer);
    if (!parsed || !parsed->is_object() || !(*parsed)["token"].is_string())
        return engine::Debug::LogWarning("[Network] the child token answer is unreadable");
    // The token is stored before the profile is read, so a profile that fails to parse does not
    // cost the child its token. In that case the previously stored profile remains.
    LocalDataPlayer::ChildToken((*parsed)["token"].get<std::string>());
    auto profile = engine::JsonUtility::FromJsonValue<ChildrenProfile>((*parsed)["children_data"]);
    if (!profile) return engine::Debug::LogWarning("[Network] the child's profile is unreadable: " + profile.error());
    LocalDataPlayer::ChildrenProfile(std::make_shared<ChildrenProfile>(std::move(*profile)));
}

// The common path of UpdatePassword, UpdateUserPrivacyVersion and both UpdateUser overloads. The
// body must already carry the account's "id", because nothing is added here. MapUserData stores
// the answer before the callback runs, and failures go to CheckCodeError since callers cannot pass
// an error handler of their own.
void VorlexNetworkManager::SendAccountUpdate(const engine::JsonValue& body, TextCallback callback) {
    SendWebRequest(JsonPutRequest(Url(route.USER), engine::JsonUtility::Dump(body), Auth::Parent),
                   Then(&MapUserData, std::move(callback)), CodeErrorCallback(&CheckCodeError));
}

// Sent without authorization because no session exists yet; the answer creates it through
// MapUserData. By the time onSuccess runs, a readable answer has already signed the new account
// in, so no separate Login call is needed.
void VorlexNetworkManager::Register(const std::string& user, const std::string& pass, TextCallback onSuccess,
                                    TextCallback onError) {
    SendWebRequest(FormRequest(Url(route.USER), {{"username", Lower(user)}, {"password", pass}, {"role_id", "2"}},
                               Auth::None),
                   Then(&MapUserData, std::move(onSuccess)), std::move(onError));
}

// Differs from the overload above by the email field alone, including the same role_id "2".
void VorlexNetworkManager::Register(const std::string& user, const std::string& pass, const std::string& email,
                                    TextCallback onSuccess, TextCallback onError) {
    SendWebRequest(FormRequest(Url(route.USER),
                               {{"username", Lower(user)}, {"password", pass}, {"email", email}, {"role_id", "2"}},
                               Auth::None),
                   Then(&MapUserData, std::move(onSuccess)), std::move(onError));
}

// Uses the same endpoint and answer handling as Register, but with role_id "0". The
// CompleteGuestRegistration methods later send "2", the value Register uses.
void VorlexNetworkManager::RegisterGuest(const std::string& user, const std::string& pass, TextCallback onSuccess,
                                         TextCallback onError) {
    SendWebRequest(FormRequest(Url(route.USER), {{"username", Lower(user)}, {"password", pass}, {"role_id", "0"}},
                               Auth::None),
                   Then(&MapUserData, std::move(onSuccess)), std::move(onError));
}

// Empty credentials are refused on the device, without a request. The error handler then runs
// before Login returns, so a caller must have its own state ready before calling.
void VorlexNetworkManager::Login(const std::string& username, const std::string& password, TextCallback onSuccess,
                                 TextCallback onError) {
    if (username.empty() || password.empty()) {
        // An absent handler is replaced by CheckError, because the next line calls onError
        // directly and an empty callback cannot be called.
        onError = onError ? std::move(onError) : TextCallback(&CheckError);
        return onError("invalid username/password");
    }
    // Written out instead of using Then because the analytics call has to come last: MapUserData
    // must first fill the name and record that it reads back from LocalDataPlayer.
    auto signedIn = [onSuccess = std::move(onSuccess)](std::string answer) {
        MapUserData(answer);
        QuorSafetyAction::SafeInvoke(onSuccess, answer);
        // The stored record may be null, for instance when the first sign-in answer was
        // unreadable; email and gender are then reported as empty strings.
        auto user = LocalDataPlayer::UserData();
        AnalyticsManager::Instance()->Login(LocalDataPlayer::Username(), user ? user->email : "",
                                            user ? user->gender : "");
    };
    SendWebRequest(FormRequest(Url(route.LOGIN), {{"username", Lower(username)}, {"password", password}}, Auth::None),
                   std::move(signedIn), std::move(onError));
}

// Exchanges a Facebook token for an account session. The answer takes the same form as a password
// login's, so MapUserData stores it, but the analytics login made by Login is not part of this
// path.
void VorlexNetworkManager::LoginWithFacebook(const std::string& token, TextCallback onSuccess, TextCallback onError) {
    SendJson("POST", route.FACEBOOK_LOGIN, {{"facebook_token", token}}, Auth::None,
             Then(&MapUserData, std::move(onSuccess)), std::move(onError));
}

// Uses its own route and the field "facebook_jwt_token", so a token of this kind cannot be passed
// to LoginWithFacebook, which sends "facebook_token".
void VorlexNetworkManager::LoginWithiOSFacebook(const std::string& authen_token, TextCallback onSuccess,
                                                TextCallback onError) {
    SendJson("POST", route.FACEBOOK_IOS_LOGIN, {{"facebook_jwt_token", authen_token}}, Auth::None,
             Then(&MapUserData, std::move(onSuccess)), std::move(onError));
}

void VorlexNetworkManager::LoginWithApple(const std::string& apple_token, const std::string& userId,
                                          const std::string& email, const std::string& displayName,
                                          TextCallback onSuccess, TextCallback onError) {
    SendJson("POST", route.APPLE_LOGIN,
             {{"apple_token", apple_token}, {"apple_id", userId}, {"email", email}, {"name", displayName}}, Auth::None,
             Then(&MapUserData, std::move(onSuccess)), std::move(onError));
}

// Refreshes the stored account using the current parent token. An answer that carries no token
// keeps the session, as MapUserData fills it in from LocalDataPlayer. The request is built by hand
// because SendGet has no way to set a header.
void VorlexNetworkManager::GetUserData(TextCallback onSuccess) {
    Request request = QueryRequest("GET", Url(route.GETUSERDATA), Auth::Parent);
    request->SetRequestHeader("Content-Type", "application/json");
    SendWebRequest(std::move(request), Then(&MapUserData, std::move(onSuccess)), TextCallback());
}

// The value is lowercased to match the way usernames are registered: asking for "Mia" looks up
// "mia". The answer goes to the caller unread and changes nothing in LocalDataPlayer.
void VorlexNetworkManager::CheckUserByUsernameOrEmail(const std::string& param, TextCallback onSuccess) {
    SendGet(route.CHECKUSER + Query({{"param", Lower(param)}}), Auth::None, std::move(onSuccess));
}

void VorlexNetworkManager::UpdatePassword(const std::string& pass, TextCallback callback) {
    SendAccountUpdate({{"id", LocalDataPlayer::ParentID()}, {"password", pass}}, std::move(callback));
}

// Sends the whole set of fields whatever their values, so an empty string is transmitted as an
// empty string and not left out. To change a few fields, use the JSON overload. The account is the
// one named by parent_id, not necessarily the stored ParentID, and gender travels as the text
// "True" or "False".
void VorlexNetworkManager::UpdateUser(const std::string& parent_id, const std::string& pass,
                                      const engine::DateTime& dateofbirth, const std::string& photo_uri,
                                      const std::string& school, const std::string& grade, bool gender,
                                      TextCallback callback) {
    SendAccountUpdate({{"id", parent_id},
                       {"password", pass},
                       {"date_of_birth", dateofbirth.ToString("yyyy-MM-dd'T'HH:mm:ss.fffK")},
                       {"photo_uri", photo_uri},
                       {"school", school},
                       {"grade", grade},
                       {"gender", gender ? "True" : "False"}},
                      std::move(callback));
}

// Sends just the fields in data plus the account id that WithParentId supplies, so callers need
// not know the id.
void VorlexNetworkManager::UpdateUser(const engine::JsonValue& data, TextCallback callback) {
    SendAccountUpdate(WithParentId(data), std::move(callback));
}

void VorlexNetworkManager::UpdateUserPrivacyVersion(const std::string& policy, TextCallback callback) {
    SendAccountUpdate({{"id", LocalDataPlayer::ParentID()}, {"policy", policy}}, std::move(callback));
}

// Works on the guest who is currently signed in: ParentID names the account and Auth::Parent
// carries its session, so RegisterGuest or another sign-in has to come first. The answer passes
// through MapUserData, which replaces the stored guest record.
void VorlexNetworkManager::CompleteGuestRegistration(const std::string& user, const std::string& pass,
                                                     const std::string& email, const std::string& firstname,
                                                     const std::string& lastname, TextCallback onSuccess,
                                                     TextCallback onFail) {
    SendJson("PUT", "users/completeGuestRegistration",
             {{"id", LocalDataPlayer::ParentID()},
              {"firstname", firstname},
              {"lastname", lastname},
              {"username", Lower(user)},
              {"password", pass},
              {"email", email},
              {"role_id", "2"}},
             Auth::Parent, Then(&MapUserData, std::move(onSuccess)), std::move(onFail));
}

void VorlexNetworkManager::CompleteGuestRegistrationWithFacebook(const std::string& token, TextCallback onSuccess,
                                                                 TextCallback onFail) {
    SendJson("PUT", "users/completeGuestRegistrationWithFacebook",
             {{"id", LocalDataPlayer::ParentID()}, {"facebook_token", token}, {"role_id", "2"}}, Auth::Parent,
             Then(&MapUserData, std::move(onSuccess)), std::move(onFail));
}

void VorlexNetworkManager::CompleteGuestRegistrationWithApple(const std::string& apple_token,
                                                              const std::string& userId, const std::string& email,
                                                              const std::string& displayName, TextCallback onSuccess,
                                                              TextCallback onFail) {
    SendJson("PUT", "users/completeGuestRegistrationWithApple",
             {{"id", LocalDataPlayer::ParentID()},
              {"apple_token", apple_token},
              {"apple_id", userId},
              {"email", email},
              {"name", displayName},
              {"role_id", "2"}},
             Auth::Parent, Then(&MapUserData, std::move(onSuccess)), std::move(onFail));
}

// The guest is named in the body while the request runs under the signed-in parent's session, so
// the two ids are separate inputs. The answer is not mapped; a caller that needs the merged
// account has to fetch it, for example with GetUserData.
void VorlexNetworkManager::MergeAndRemoveGuestByGuestId(const std::string& guest_id, TextCallback onSuccess) {
    SendJson("PUT", route.USER_MERGE_GUEST, {{"guest_id", guest_id}}, Auth::Parent, std::move(onSuccess));
}

void VorlexNetworkManager::ResendEmail(const std::string& username, const std::string& password,
                                       TextCallback onSuccess) {
    engine::Debug::Log("ResendEmail for: " + username);
    SendWebRequest(FormRequest(Url(route.RESEND_EMAIL), {{"username", username}, {"password", password}}, Auth::Parent),
                   std::move(onSuccess), TextCallback());
}

// Needs no session, since a user who has lost the password cannot sign in.
void VorlexNetworkManager::ForgetPassword(const std::string& email, TextCallback onSuccess, TextCallback onError) {
    SendWebRequest(FormRequest(Url(route.RESET_PASSWORD), {{"email", email}}, Auth::None), std::move(onSuccess),
                   std::move(onError));
}

void VorlexNetworkManager::ForgetUsername(const std::string& email, TextCallback onSuccess, TextCallback onError) {
    engine::Debug::Log("sending email to: " + email);
    SendWebRequest(FormRequest(Url(route.FORGET_USERNAME), {{"email", email}}, Auth::None), std::move(onSuccess),
                   std::move(onError));
}

// Names the account by id in the query, whereas the overload below sends no id and relies on the
// parent token to identify it. Neither clears LocalDataPlayer, so the stored account and tokens
// remain until the caller deals with them.
void VorlexNetworkManager::DeleteUser(const std::string& id, TextCallback onSuccess) {
    SendWebRequest(QueryRequest("DELETE", Url(route.USER + Query({{"id", id}})), Auth::Parent), std::move(onSuccess),
                   TextCallback());
}

void VorlexNetworkManager::DeleteUser(TextCallback onSuccess, TextCallback onError) {
    SendWebRequest(QueryRequest("DELETE", Url(route.DELETE_USER), Auth::Parent), std::move(onSuccess),
                   std::move(onError));
}

// The language is the device's system language, read at the time of the call, not a setting from
// the account record.
void VorlexNetworkManager::SendMailOffer(TextCallback callback) {
    const std::string language(engine::SystemLanguageName(engine::Application::systemLanguage()));
    SendJson("POST", route.SEND_MAIL, {{"user_id", LocalDataPlayer::ParentID()}, {"language", language}},
             Auth::Parent, std::move(callback));
}

void VorlexNetworkManager::AddInvitationCode(TextCallback onSuccess) {
    Request request = FormRequest(Url(route.INVITATION_CODE + "addInvitationCode"), {}, Auth::Parent);
    request->SetRequestHeader("Content-Type", "application/json");
    SendWebRequest(std::move(request), std::move(onSuccess), TextCallback());
}

// Hands the list to the caller as raw text. No child is selected by it; that takes GetChildToken.
void VorlexNetworkManager::GetChildren(const std::string& parent_id, TextCallback onSuccess, TextCallback onError) {
    SendGet(route.CHILDREN + Query({{"parent_id", parent_id}}), Auth::Parent, std::move(onSuccess),
            std::move(onError));
}

// Sends selected fields of the profile, not the whole object as UpdateChild does: last name and
// gender, for instance, are left out. The new child does not become the current one, as the answer
// goes straight to the caller.
void VorlexNetworkManager::AddChild(const std::string& parent_id, const ChildrenProfile& info,
                                    TextCallback onSuccess) {
    const engine::JsonValue body = {{"parent_id", parent_id},     {"firstname", info.firstname},
                                    {"birthdate", info.birthdate}, {"avatarIndex", info.avatarIndex},
                                    {"guideTour", info.guideTour}, {"levelSkill", info.levelSkill}};
    engine::Debug::Log(engine::JsonUtility::Dump(body));
    SendJson("POST", route.CHILDREN, body, Auth::Parent, std::move(onSuccess));
}

// Carries last name and gender but neither guideTour nor levelSkill, so the two overloads are not
// interchangeable.
void VorlexNetworkManager::AddChild(const std::string& parent_id, const std::string& firstname,
                                    const std::string& lastname, std::int32_t avatarIndex, const std::string& gender,
                                    std::int32_t birthdate, TextCallback onSuccess) {
    const engine::JsonValue body = {{"parent_id", parent_id}, {"firstname", firstname},
                                    {"lastname", lastname},   {"gender", gender},
                                    {"avatarIndex", avatarIndex}, {"birthdate", birthdate}};
    engine::Debug::Log(engine::JsonUtility::Dump(body));
    SendJson("POST", route.CHILDREN, body, Auth::Parent, std::move(onSuccess));
}

// Serializes the complete profile, so pass a fully filled one: default values are sent along with
// the changed ones. The answer then becomes the stored profile, which makes this fit for the
// current child.
void VorlexNetworkManager::UpdateChild(const ChildrenProfile& profile, TextCallback onSuccess) {
    SendJson("PUT", route.CHILDREN, engine::JsonUtility::ToJsonValue(profile), Auth::Parent,
             Then(&StoreChildProfile, std::move(onSuccess)));
}

void VorlexNetworkManager::DeleteChild(const std::string& children_id, TextCallback onSuccess) {
    SendWebRequest(QueryRequest("DELETE", Url(route.CHILDREN + Query({{"id", children_id}})), Auth::Parent),
                   std::move(onSuccess), TextCallback());
}

void VorlexNetworkManager::GetChildToken(const std::string& child_id, TextCallback callback) {
    // The answer is the caller's: it is read and handed on even when the manager is gone; only the
    // follow-up request needs the manager.
    auto gameData = engine::BindTo(this, [this] { GetChildGameData(TextCallback()); });
    // The order matters. MapChildData stores the child token, the callback then sees the chosen
    // child, and gameData goes last because its request is authorized with that token.
    auto chosen = [gameData, callback = std::move(callback)](std::string answer) {
        MapChildData(answer);
        QuorSafetyAction::SafeInvoke(callback, answer);
        gameData();
    };
    SendWebRequest(FormRequest(Url(route.CHILDREN_TOKEN), {{"id", child_id}}, Auth::Parent), std::move(chosen),
                   TextCallback());
}

// Requires the child token that GetChildToken stores. An empty answer resets the stored state
// through StoreGameData, as for a child who has not played yet.
void VorlexNetworkManager::GetChildGameData(TextCallback callback) {
    SendGet(route.CHILD_GAME_DATA, Auth::Child, Then(&StoreGameData, std::move(callback)));
}

void VorlexNetworkManager::UpdateChildGameData(const ChildrenGameData& gameData, TextCallback onSuccess) {
    const engine::JsonValue body = engine::JsonUtility::ToJsonValue(gameData);
    engine::Debug::Log(engine::JsonUtility::Dump(body));
    // An empty answer confirms the record as sent; it does not wipe the game state. A state changed
    // on the device while the upload was on its way is newer than both and stays (the next upload
    // carries it).
    auto stored = [sent = gameData, before = StoredGameDataText(),
                   onSuccess = std::move(onSuccess)](std::string answer) {
        // Compares text because KeepGameData changes the record in place and the pointer would
        // look unchanged. If the text was A when sending and is still A, the answer is applied; if
        // play has turned it into B, neither the sent copy nor the answer is stored. The callback
        // runs in both cases.
        if (StoredGameDataText() == before) {
            if (answer.empty()) KeepGameData(sent);
            else StoreGameData(answer);
        }
        QuorSafetyAction::SafeInvoke(onSuccess, answer);
    };
    SendJson("POST", route.CHILD_GAME_DATA, body, Auth::Child, std::move(stored));
}

// Leaves the answer to the caller: unlike GetChildGameData, nothing is stored in LocalDataPlayer.
void VorlexNetworkManager::GetChildUnitData(TextCallback onSuccess) {
    SendGet(route.CHILD_DATA, Auth::Child, std::move(onSuccess));
}
