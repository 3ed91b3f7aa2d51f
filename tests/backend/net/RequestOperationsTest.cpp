/*
 * Checks the account, child, messaging, home page and live class operations of
 * VorlexNetworkManager, first for what they send and then for what their answers do to the stored
 * state. A table and one loop cover the sending side. The later tests serve chosen answers and
 * follow them into LocalDataPlayer: what is stored before a callback runs, which answers are
 * ignored and where failures are reported. Many of them also capture the log, because answers can
 * carry session tokens that must not be written there.
 */
#include "backend/analytics/AnalyticsManager.h"
#include "backend/storage/ChildrenGameData.h"
#include "backend/storage/ChildrenProfile.h"
#include "tests/backend/RequestFixture.h"
#include "tests/support/HostileJson.h"
#include "tests/support/LogCapture.h"

#include "engine/app/Application.h"
#include "engine/json/JsonValue.h"
#include "engine/platform/Attribution.h"
#include "engine/platform/ProductAnalytics.h"

#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <memory>

namespace {

using testing_support::NameValues;
using testing_support::Reply;
using Client = VorlexNetworkManager;
using Callback = VorlexNetworkManager::TextCallback;

// Adds nothing to the fixture but a suite name. The tests rely on the state it starts with: parent
// token "parent-tok", child token "child-tok" and parent id "pid".
class RequestOperationsTest : public backend_testing::RequestFixture {};

// What one operation puts on the wire.
struct OperationWire {
    // More than a label: the loop compares it with "Login" to allow that case a second request, so
    // renaming that row changes the expected count.
    const char* name;
    std::function<void(Client&)> call;
    const char* method;
    const char* path; // below /api/
    // Holds decoded pairs, so a value is written here as the caller passed it: the id "p 1"
    // appears with its space.
    NameValues query;
    const char* auth; // nullptr: no Authorization header
    NameValues form;  // form fields of a form POST
    const char* json; // the JSON body; nullptr for none
};

// Fixes the request format of each listed operation. Some rows hold rules that are easy to break:
// registering and logging in turn the username to lower case but leave the password alone, whereas
// ResendEmail sends "Ann" unchanged; UpdateUser adds the stored id "pid" unless the data brings
// its own; and an empty language for GetMarketingPage becomes English.
TEST_F(RequestOperationsTest, EveryOperationSendsItsFormRouteKeysAndToken) {
    AnswerTheRest();
    // One record feeds both AddChild and UpdateChild, whose bodies differ. AddChild sends the
    // parent id and leaves out _id and the unset lastname, while UpdateChild sends _id along with
    // unset fields as empty strings or zeros, such as "lastname":"" and "levelIndex":0.
    auto profile = std::make_shared<ChildrenProfile>();
    profile->_id = "c1";
    profile->firstname = "Mali";
    profile->birthdate = 1500000000;
    profile->avatarIndex = 3;
    profile->guideTour = 1;
    profile->levelSkill = 2;
    const Callback none;
    // Child token rows are few here: GetChildGameData and GetChildUnitData. Other signed-in rows
    // use the parent token, and rows with nullptr must go out without the header even though the
    // app is signed in.
    const char* P = "parent-tok";
    const char* C = "child-tok";
    // One case a line or two, as a table.
    // clang-format off
    const OperationWire cases[] = {
        {"Register", [&](Client& n) { n.Register("Ann.B", "Pw", none, none); }, "POST", "users", {}, nullptr,
         {{"username", "ann.b"}, {"password", "Pw"}, {"role_id", "2"}}, nullptr},
        {"Register with email", [&](Client& n) { n.Register("Ann", "Pw", "a@b.c", none, none); }, "POST", "users", {},
         nullptr, {{"username", "ann"}, {"password", "Pw"}, {"email", "a@b.c"}, {"role_id", "2"}}, nullptr},
        {"RegisterGuest", [&](Client& n) { n.RegisterGuest("GUEST", "Pw", none, none); }, "POST", "users", {}, nullptr,
         {{"username", "guest"}, {"password", "Pw"}, {"role_id", "0"}}, nullptr},
        {"Login", [&](Client& n) { n.Login("MiXeD", "PaSs", none, none); }, "POST", "users/login", {}, nullptr,
         {{"username", "mixed"}, {"password", "PaSs"}}, nullptr},
        {"LoginWithFacebook", [&](Client& n) { n.LoginWithFacebook("fb", none, none); }, "POST", "users/facebook", {},
         nullptr, {}, R"({"facebook_token":"fb"})"},
        {"LoginWithiOSFacebook", [&](Client& n) { n.LoginWithiOSFacebook("jwt", none, none); }, "POST",
         "users/facebook-login", {}, nullptr, {}, R"({"facebook_jwt_token":"jwt"})"},
        {"LoginWithApple", [&](Client& n) { n.LoginWithApple("at", "u1", "e@x", "Ann", none, none); }, "POST",
         "users/apple", {}, nullptr, {}, R"({"apple_token":"at","apple_id":"u1","email":"e@x","name":"Ann"})"},
        {"GetUserData", [&](Client& n) { n.GetUserData(none); }, "GET", "users/data", {}, P, {}, nullptr},
        {"CheckUserByUsernameOrEmail", [&](Client& n) { n.CheckUserByUsernameOrEmail("Ann@X.com", none); }, "GET",
         "users/check", {{"param", "ann@x.com"}}, nullptr, {}, nullptr},
        {"UpdatePassword", [&](Client& n) { n.UpdatePassword("new", none); }, "PUT", "users", {}, P, {},
         R"({"id":"pid","password":"new"})"},
        {"UpdateUser fields",
         [&](Client& n) { n.UpdateUser("p9", "pw", engine::DateTime(2015, 3, 4, 5, 6, 7, 89), "u", "s", "g3", true, none); },
         "PUT", "users", {}, P, {},
         R"({"id":"p9","password":"pw","date_of_birth":"2015-03-04T05:06:07.089","photo_uri":"u","school":"s",)"
         R"("grade":"g3","gender":"True"})"},
        {"UpdateUser data", [&](Client& n) { n.UpdateUser({{"activity_played", 3}}); }, "PUT", "users", {}, P, {},
         R"({"id":"pid","activity_played":3})"},
        {"UpdateUser data with an id", [&](Client& n) { n.UpdateUser({{"status", 2}, {"id", "other"}}); }, "PUT", "users",
         {}, P, {}, R"({"id":"other","status":2})"},
        {"UpdateUserPrivacyVersion", [&](Client& n) { n.UpdateUserPrivacyVersion("v2", none); }, "PUT", "users", {}, P,
         {}, R"({"id":"pid","policy":"v2"})"},
        {"CompleteGuestRegistration",
         [&](Client& n) { n.CompleteGuestRegistration("Ann", "pw", "e", "F", "L", none, none); }, "PUT",
         "users/completeGuestRegistration", {}, P, {},
         R"({"id":"pid","firstname":"F","lastname":"L","username":"ann","password":"pw","email":"e","role_id":"2"})"},
        {"CompleteGuestRegistrationWithFacebook",
         [&](Client& n) { n.CompleteGuestRegistrationWithFacebook("fb", none, none); }, "PUT",
         "users/completeGuestRegistrationWithFacebook", {}, P, {},
         R"({"id":"pid","facebook_token":"fb","role_id":"2"})"},
        {"CompleteGuestRegistrationWithApple",
         [&](Client& n) { n.CompleteGuestRegistrationWithApple("at", "u1", "e", "N", none, none); }, "PUT",
         "users/completeGuestRegistrationWithApple", {}, P, {},
         R"({"id":"pid","apple_token":"at","apple_id":"u1","email":"e","name":"N","role_id":"2"})"},
        {"MergeAndRemoveGuestByGuestId", [&](Client& n) { n.MergeAndRemoveGuestByGuestId("g1", none); }, "PUT",
         "users/merge_guest_to_user", {}, P, {}, R"({"guest_id":"g1"})"},
        {"ResendEmail", [&](Client& n) { n.ResendEmail("Ann", "pw", none); }, "POST", "users/validate", {}, P,
         {{"username", "Ann"}, {"password", "pw"}}, nullptr},
        {"ForgetPassword", [&](Client& n) { n.ForgetPassword("e@x", none, none); }, "POST", "users/reset", {}, nullptr,
         {{"email", "e@x"}}, nullptr},
        {"ForgetUsername", [&](Client& n) { n.ForgetUsername("e@x", none, none); }, "POST", "users/forget_username", {},
         nullptr, {{"email", "e@x"}}, nullptr},
        {"DeleteUser by id", [&](Client& n) { n.DeleteUser("p 1", none); }, "DELETE", "users", {{"id", "p 1"}}, P, {},
         nullptr},
        {"DeleteUser", [&](Client& n) { n.DeleteUser(none); }, "DELETE", "users/delete", {}, P, {}, nullptr},
        {"SendMailOffer", [&](Client& n) { n.SendMailOffer(none); }, "POST", "users/newuser_sendmail", {}, P, {},
         R"({"user_id":"pid","language":"Thai"})"},
        {"GetChildren", [&](Client& n) { n.GetChildren("pid", none, none); }, "GET", "users/children",
         {{"parent_id", "pid"}}, P, {}, nullptr},
        {"AddChild record", [&](Client& n) { n.AddChild("pid", *profile, none); }, "POST", "users/children", {}, P, {},
         R"({"parent_id":"pid","firstname":"Mali","birthdate":1500000000,"avatarIndex":3,"guideTour":1,"levelSkill":2})"},
        {"AddChild fields", [&](Client& n) { n.AddChild("pid", "Mali", "K", 4, "girl", 1400000000, none); }, "POST",
         "users/children", {}, P, {},
         R"({"parent_id":"pid","firstname":"Mali","lastname":"K","gender":"girl","avatarIndex":4,"birthdate":1400000000})"},
        {"UpdateChild", [&](Client& n) { n.UpdateChild(*profile, none); }, "PUT", "users/children", {}, P, {},
         R"({"_id":"c1","firstname":"Mali","lastname":"","avatarIndex":3,"levelSkill":2,"birthdate":1500000000,)"
         R"("guideTour":1,"created_at":"","levelIndex":0,"currentBgSelect":0})"},
        {"DeleteChild", [&](Client& n) { n.DeleteChild("c1", none); }, "DELETE", "users/children", {{"id", "c1"}}, P, {},
         nullptr},
        {"GetChildGameData", [&](Client& n) { n.GetChildGameData(none); }, "GET", "childgamedata", {}, C, {}, nullptr},
        {"GetChildUnitData", [&](Client& n) { n.GetChildUnitData(none); }, "GET", "child_data", {}, C, {}, nullptr},
        // Server, configuration and relays
        {"GetServerStatus", [&](Client& n) { n.GetServerStatus(none); }, "GET", "server", {}, nullptr, {}, nullptr},
        {"GetServerStatusNew", [&](Client& n) { n.GetServerStatusNew(none); }, "GET", "server_status", {}, nullptr, {},
         nullptr},
        {"GetAssetFiles", [&](Client& n) { n.GetAssetFiles(none); }, "GET", "assets", {}, nullptr, {}, nullptr},
        {"GetConfig_Lobby", [&](Client& n) { n.GetConfig_Lobby(none); }, "GET", "config_onboarding", {}, nullptr, {},
         nullptr},
        {"GetTermsAndConditions", [&](Client& n) { n.GetTermsAndConditions(none); }, "GET", "terms_and_conditions", {},
         nullptr, {}, nullptr},
        {"TrackData", [&](Client& n) { n.TrackData({{"b", 1}, {"a", "x"}}); }, "POST", "mixpanel", {}, P, {},
         R"({"b":1,"a":"x"})"},
        {"SendNotificationSubject", [&](Client& n) { n.SendNotificationSubject("welcome_message", none); }, "POST",
         "notification/subject", {}, P, {}, R"({"subject":"welcome_message"})"},
        {"TestSendNoti", [&](Client& n) { n.TestSendNoti("T", "B", {"d1", "d2"}, {{"inbox_text", "hi"}}, none); },
         "POST", "notification", {}, P, {},
         R"({"title":"T","body":"B","message_tokens":["d1","d2"],"data":{"inbox_text":"hi"}})"},
        // Home page and news
        {"GetHomePage", [&](Client& n) { n.GetHomePage(none); }, "GET", "homepage", {}, P, {}, nullptr},
        {"GetHomeGroupPageID", [&](Client& n) { n.GetHomeGroupPageID(none); }, "GET", "homepage/homegroupdata", {}, P, {},
         nullptr},
        {"GetHomeGroupByID", [&](Client& n) { n.GetHomeGroupByID("42", none); }, "GET", "homepage/homegroupdata",
         {{"id", "42"}}, P, {}, nullptr},
        {"GetHomePageTopic", [&](Client& n) { n.GetHomePageTopic(none); }, "GET", "homepage/topic", {}, P, {}, nullptr},
        {"GetHomePageTopic school", [&](Client& n) { n.GetHomePageTopic(none, "A12"); }, "GET", "homepage/topic",
         {{"school", "A12"}}, P, {}, nullptr},
        {"GetBannerList", [&](Client& n) { n.GetBannerList(none); }, "GET", "news/banner", {}, P, {}, nullptr},
        {"GetAnnouncementList", [&](Client& n) { n.GetAnnouncementList(none); }, "GET", "news/announcement", {}, P, {},
         nullptr},
        {"GetMarketingPage", [&](Client& n) { n.GetMarketingPage("", none); }, "GET", "marketing_scroll_page/url_list",
         {{"language", "English"}}, P, {}, nullptr},
        {"GetMarketingPage Thai", [&](Client& n) { n.GetMarketingPage("Thai", none); }, "GET",
         "marketing_scroll_page/url_list", {{"language", "Thai"}}, P, {}, nullptr},
        {"GetWelcomeNews", [&](Client& n) { n.GetWelcomeNews(none); }, "GET", "social/landing", {}, nullptr, {}, nullptr},
        // Inbox
        {"GetPublicMessage", [&](Client& n) { n.GetPublicMessage("Thai", none); }, "GET", "chat_system/public",
         {{"language", "Thai"}, {"start", "0"}, {"end", "20"}}, P, {}, nullptr},
        {"GetPrivateMessage", [&](Client& n) { n.GetPrivateMessage(0, 100, none); }, "GET", "chat_system/private",
         {{"start", "0"}, {"end", "100"}}, P, {}, nullptr},
        {"SendPrivatMessage", [&](Client& n) { n.SendPrivatMessage("hello", none); }, "PUT", "chat_system/private/user",
         {}, P, {}, R"({"text":"hello"})"},
        {"SendPrivateMessageAI", [&](Client& n) { n.SendPrivateMessageAI("hi", none); }, "PUT", "chat_system/private/ai",
         {}, P, {}, R"({"message":"hi","sender_id":"system","client_id":"pid"})"},
        {"SendPrivateMessageAdmin", [&](Client& n) { n.SendPrivateMessageAdmin("m", "c9", none); }, "PUT",
         "chat_system/private/admin", {}, P, {}, R"({"message":"m","client_id":"c9"})"},
        {"GetPublicEventMessage", [&](Client& n) { n.GetPublicEventMessage("Thai", none); }, "GET",
         "chat_system/event_message", {{"language", "Thai"}}, P, {}, nullptr},
        {"SendPrivateMessageSystem", [&](Client& n) { n.SendPrivateMessageSystem("e1", "", none); }, "PUT",
         "chat_system/private/system", {}, P, {}, R"({"event_message_id":"e1","sender_id":"system"})"},
        {"SendPrivateMessageSystem reference", [&](Client& n) { n.SendPrivateMessageSystem("e1", "r1", none); }, "PUT",
         "chat_system/private/system", {}, P, {},
         R"({"event_message_id":"e1","sender_id":"system","reference_id":"r1"})"},
        // Live classes
        {"GetRoomLiveStreaming", [&](Client& n) { n.GetRoomLiveStreaming(none, none); }, "GET", "agora_live_class/room",
         {}, P, {}, nullptr},
        {"JoinRoomLiveStreaming", [&](Client& n) { n.JoinRoomLiveStreaming("r1", none, none); }, "PUT",
         "agora_live_class/room/join", {}, P, {}, R"({"_id":"r1"})"},
        {"DeleteRoomLiveStreaming", [&](Client& n) { n.DeleteRoomLiveStreaming("r1", none, none); }, "DELETE",
         "agora_live_class/room", {{"_id", "r1"}}, P, {}, nullptr},
        {"LeaveRoomLiveStreaming", [&](Client& n) { n.LeaveRoomLiveStreaming("r1", none); }, "PUT",
         "agora_live_class/room/leave", {}, P, {}, R"({"_id":"r1"})"},
        {"GetLiveClassParentData", [&](Client& n) { n.GetLiveClassParentData(none); }, "GET", "live_class/parent", {}, P,
         {}, nullptr},
        {"SaveLiveClassParentData", [&](Client& n) { n.SaveLiveClassParentData(R"({"z":1, "a":[]})", none); }, "PUT",
         "live_class/parent", {}, P, {}, R"({"z":1, "a":[]})"},
    };
    // clang-format on
    engine::Application::systemLanguage(engine::SystemLanguage::Thai);
    engine::Attribution::Stop(true); // keeps Login's analytics from adding a request
    // Runs the rows in order on one server and restores the sign-in for each, so that no row
    // depends on what the one before left behind.
    for (const OperationWire& c : cases) {
        SCOPED_TRACE(c.name);
        // Repeated for each case because the handling of an answer may change tokens or the parent
        // id, and many expected bodies contain "pid".
        SignIn();
        auto user = std::make_shared<UserData>();
        // SendPrivateMessageAdmin sends nothing for a user with role 2, as a later test shows.
        // With 99 it does send, which its row needs.
        user->role_id = 99;
        LocalDataPlayer::UserData(user);
        // Marks where this case starts in the server's record. The request under test is the first
        // one after it, also for Login, whose analytics event follows the login itself.
        const std::size_t before = server.RequestCount();
        c.call(Net());
        // Without at least one new request there is nothing to compare, so the test stops here
        // instead of reading a record that does not exist.
        ASSERT_TRUE(AwaitRequests(before + 1));
        // Leaves time for an extra request to show up before the exact count is checked.
        Settle();
        const auto request = At(before);
        // A login also relays its analytics event.
        EXPECT_EQ(server.RequestCount() - before, std::string(c.name) == "Login" ? 2u : 1u);
        EXPECT_EQ(request.method, c.method);
        EXPECT_EQ(request.path, std::string("/api/") + c.path);
        // The pairs are compared in order, and an operation without parameters must have an empty
        // query.
        EXPECT_EQ(request.query, c.query);
        EXPECT_EQ(request.Header("Authorization"), c.auth ? std::optional<std::string>(c.auth) : std::nullopt);
        // Gets both kinds of expectation. A row fills in the form fields or the JSON text, or
        // neither for a request without a body.
        ExpectBody(request, c.form, c.json);
    }
}

} // namespace

namespace {

// Used as the served answer and again as the text the login callback must receive, so the callback
// is shown to get the body unchanged. The id "p42" differs from the fixture's "pid", which makes a
// stale value visible.
constexpr const char* kAccountAnswer =
    R"({"_id":"p42","token":"tok-from-login","username":"ann","email":"ann@x.com","gender":"F","role_id":2})";

// A caller may use the stored account inside its success callback, so the order matters: store the
// account, run the callback, then report to analytics. The install id goes out last, in an update
// that needs the new parent id.
TEST_F(RequestOperationsTest, LoginStoresTheAccountBeforeItsCallbackThenIdentifiesTheParent) {
    // Clears the fixture's sign-in, so a token or id seen later can have come from the login
    // answer alone.
    LocalDataPlayer::ParentToken("");
    LocalDataPlayer::ParentID("");
    // Gives the login an install id to write to the account. This is the source of the third
    // request awaited below.
    engine::Attribution::InstallId("install-7");
    server.On("POST", "/api/users/login", Reply(200, kAccountAnswer));
    AnswerTheRest();
    testing_support::LogCapture log;

    // Optionals tell "the callback never ran" apart from "it ran and found an empty value".
    std::optional<std::string> seenToken, seenId, answer;
    // Copies the stored state while the callback is running. Reading it after the wait would pass
    // even if the account were stored after the callback.
    Net().Login("AnN", "Se-cret", [&](std::string body) {
        seenToken = LocalDataPlayer::ParentToken();
        seenId = LocalDataPlayer::ParentID();
        answer = body;
    }, Callback());
    // The login, its analytics event and the install id written to the account.
    ASSERT_TRUE(AwaitRequests(3));
    EXPECT_EQ(seenToken, "tok-from-login");
    EXPECT_EQ(seenId, "p42");
    EXPECT_EQ(answer, kAccountAnswer);
    // "AnN" is sent as "ann", but "Se-cret" keeps its capital letter: the password must not pass
    // through the same lower-casing.
    EXPECT_EQ(At(0).formFields, (NameValues{{"username", "ann"}, {"password", "Se-cret"}}));
    EXPECT_EQ(LocalDataPlayer::Username(), "ann");
    EXPECT_EQ(LocalDataPlayer::UserData()->email, "ann@x.com");

    // The relayed event takes username, email and gender from the answer just stored, and its
    // distinct_id is the new parent id. An event built before the account was stored would carry
    // empty or old values.
    EXPECT_EQ(RelayBodies(), std::vector<std::string>{R"({"username":"ann","email":"ann@x.com","gender":"F",)"
                                                      R"("system":"Android","type":"Track","key":"login",)"
                                                      R"("distinct_id":"p42"})"});
    // The relay post and the account update are in flight together.
    const auto update = At(server.Requests()[1].path == "/api/users" ? 1 : 2);
    EXPECT_EQ(update.method + " " + update.path, "PUT /api/users");
    // The id here is "p42", which shows that the update was built after the login had replaced the
    // parent id.
    EXPECT_EQ(update.body, R"({"id":"p42","appsflyer_id":"install-7"})");
    // The install id is kept in the local record as well as sent, so the two agree after the
    // login.
    EXPECT_EQ(LocalDataPlayer::UserData()->appsflyer_id, "install-7");
    EXPECT_EQ(engine::ProductAnalytics::Recorded().distinctId, "p42");
    EXPECT_EQ(engine::Attribution::Events(), std::vector<std::string>{"af_login"});
    EXPECT_TRUE(AnalyticsManager::Instance()->isLogin);
    // The account answers carry the session token: none of them reaches the log.
    EXPECT_FALSE(log.Contains("tok-from-login"));
    // The password travels in the request and not in the answer, so this check covers the logging
    // of what is sent.
    EXPECT_FALSE(log.Contains("Se-cret"));
}

// MapUserData accepts an answer if it has a usable _id, and MapChildData if it has a token that is
// text. Anything else leaves the stored values as they were, so a malformed answer cannot sign the
// user out.
TEST_F(RequestOperationsTest, OnlyAnAccountRecordChangesTheSignedInState) {
    // The last of these carries a token but an empty _id. Taking the token alone would pair a new
    // session with the old parent id, so the whole answer must be ignored.
    for (const char* answer : {"{}", "not json", R"({"_id":"","token":"t2"})"}) {
        VorlexNetworkManager::MapUserData(answer);
        EXPECT_EQ(LocalDataPlayer::ParentToken(), "parent-tok") << answer;
        EXPECT_EQ(LocalDataPlayer::ParentID(), "pid") << answer;
    }
    // An answer with an id but no token is a valid record: id and username are replaced and the
    // present token stays. Operations that return the account without a token depend on this.
    VorlexNetworkManager::MapUserData(R"({"_id":"p2","username":"bo"})");
    EXPECT_EQ(LocalDataPlayer::ParentID(), "p2");
    EXPECT_EQ(LocalDataPlayer::Username(), "bo");
    EXPECT_EQ(LocalDataPlayer::ParentToken(), "parent-tok");

    // The number 7 under "token" checks the type of the value: it must neither be converted to
    // text nor throw.
    for (const char* answer : {"{}", R"({"children_data":{}})", R"({"token":7})"}) {
        VorlexNetworkManager::MapChildData(answer);
        EXPECT_EQ(LocalDataPlayer::ChildToken(), "child-tok") << answer;
    }
}

// Missing input is refused on the device. The error is compared directly after the call with no
// wait, so the callback has to run before Login returns.
TEST_F(RequestOperationsTest, LoginWithoutANameOrPasswordSendsNothing) {
    for (auto [name, password] : {std::pair{"ann", ""}, std::pair{"", "pw"}}) {
        std::optional<std::string> error;
        // Passes an empty success callback and a filled error callback, so the refusal has one
        // place to go. The variable is new on each pass and cannot hold the text of the pass
        // before.
        Net().Login(name, password, Callback(), [&](std::string e) { error = e; });
        EXPECT_EQ(error, "invalid username/password");
    }
    // Waits before counting, since a request sent by mistake might not have reached the server
    // yet.
    Settle();
    EXPECT_EQ(server.RequestCount(), 0u);
}

// Choosing a child takes two requests. The first uses the parent token to obtain the child's token
// and profile; the second uses the new child token to fetch the game state. The callback runs
// between them, when token and profile are stored but the game state is not yet there.
TEST_F(RequestOperationsTest, ChoosingAChildStoresItsTokenAndProfileThenFetchesItsGameState) {
    server.On("POST", "/api/users/children/gettoken",
              Reply(200, R"({"token":"new-child-tok","children_data":{"_id":"c7","firstname":"Mali","guideTour":1}})"));
    server.On("GET", "/api/childgamedata", Reply(200, R"({"levelIndex":4,"currentBgSelect":2})"));
    testing_support::LogCapture log;

    // Records the token and the request count as they are inside the callback, because both say
    // something about order that cannot be seen afterwards.
    std::optional<std::string> tokenAtCallback;
    std::size_t requestsAtCallback = 0;
    Net().GetChildToken("c7", [&](std::string) {
        tokenAtCallback = LocalDataPlayer::ChildToken();
        requestsAtCallback = server.RequestCount();
        EXPECT_EQ(LocalDataPlayer::ChildrenProfile()->firstname, "Mali");
    });
    // Waits for the effect of the second answer, levelIndex 4, and not for the callback, which
    // comes too early for the checks on the game state.
    ASSERT_TRUE(Await([&] { return LocalDataPlayer::ChildrenGameData()->levelIndex == 4; }));
    EXPECT_EQ(tokenAtCallback, "new-child-tok");
    EXPECT_EQ(requestsAtCallback, 1u); // the game state is fetched after the callback
    EXPECT_EQ(At(0).formFields, (NameValues{{"id", "c7"}}));
    EXPECT_EQ(At(0).Header("Authorization"), "parent-tok");
    EXPECT_EQ(At(1).path, "/api/childgamedata");
    // Proves that the new token was in use by the second request. The old one, "child-tok", would
    // have asked for another child's state.
    EXPECT_EQ(At(1).Header("Authorization"), "new-child-tok");
    EXPECT_EQ(LocalDataPlayer::ChildrenProfile()->_id, "c7");
    EXPECT_EQ(LocalDataPlayer::ChildrenGameData()->currentBgSelect, 2);
    EXPECT_FALSE(log.Contains("new-child-tok"));

    // Relaunched, the stored state is still there.
    Relaunch();
    // Token and game state are read again after the relaunch, so both must have been written to
    // lasting storage and not just held in memory.
    EXPECT_EQ(LocalDataPlayer::ChildToken(), "new-child-tok");
    EXPECT_EQ(LocalDataPlayer::ChildrenGameData()->levelIndex, 4);
}

// An empty body means different things in the two directions. For a fetch it means there is no
// saved state, so the record starts again from its defaults; for an update it means there is
// nothing to correct, so the sent record stands.
TEST_F(RequestOperationsTest, TheGameStateAnswerReplacesTheStoredOneAndAnEmptyFetchStartsAfresh) {
    auto stored = std::make_shared<ChildrenGameData>();
    // Any value other than the default 0 will do here; otherwise the reset could not be seen.
    stored->levelIndex = 9;
    LocalDataPlayer::ChildrenGameData(stored);
    server.On("GET", "/api/childgamedata", Reply(200, ""));
    server.On("POST", "/api/childgamedata", Reply(200, ""));

    bool fetched = false;
    // The callback runs for an empty answer too, so a caller waiting for the game state is not
    // left hanging.
    Net().GetChildGameData([&](std::string) { fetched = true; });
    ASSERT_TRUE(Await([&] { return fetched; }));
    EXPECT_EQ(LocalDataPlayer::ChildrenGameData()->levelIndex, 0);

    // An update answered without a body keeps the record as sent.
    ChildrenGameData update;
    update.levelIndex = 5;
    bool updated = false;
    Net().UpdateChildGameData(update, [&](std::string) { updated = true; });
    ASSERT_TRUE(Await([&] { return updated; }));
    // The stored record was at 0 after the fetch. The 5 can come just from the record passed to
    // UpdateChildGameData, since the answer was empty.
    EXPECT_EQ(LocalDataPlayer::ChildrenGameData()->levelIndex, 5);
    EXPECT_EQ(At(1).Header("Authorization"), "child-tok");
}

// The game state's answer changes the stored record in place, so that what holds it sees the
// answer; a state changed on the device while the upload was on its way is kept over the answer.
TEST_F(RequestOperationsTest, AnUpdateAnswerChangesTheKeptRecordUnlessTheDeviceChangedItMeanwhile) {
    // Keeps a second pointer to the stored record, standing for other code that holds on to it. If
    // the update put a new object in its place, this holder would go on showing old values.
    auto held = std::make_shared<ChildrenGameData>();
    held->levelIndex = 1;
    LocalDataPlayer::ChildrenGameData(held);
    server.On("POST", "/api/childgamedata", Reply(200, R"({"levelIndex":3})"));

    // A copy, so editing it does not touch the stored record. The values 1 (stored), 2 (sent) and
    // 3 (answered) all differ, which lets the final number tell where it came from.
    ChildrenGameData update = *held;
    update.levelIndex = 2;
    bool updated = false;
    Net().UpdateChildGameData(update, [&](std::string) { updated = true; });
    ASSERT_TRUE(Await([&] { return updated; }));
    // Compares the pointers, not the contents: an equal record at another address would fail.
    EXPECT_EQ(LocalDataPlayer::ChildrenGameData(), held) << "the same record, changed in place";
    EXPECT_EQ(held->levelIndex, 3);

    updated = false;
    Net().UpdateChildGameData(update, [&](std::string) { updated = true; });
    // Set before Await lets the client process the answer, so the state differs from what it was
    // when the upload began. The answer still says 3, and taking it would throw away the newer 7.
    held->levelIndex = 7; // changed on the device before the answer came
    ASSERT_TRUE(Await([&] { return updated; }));
    EXPECT_EQ(LocalDataPlayer::ChildrenGameData()->levelIndex, 7);
}

// Text that cannot be read must not cost the child the stored progress. For each case the callback
// still runs, a warning names the reason and the record keeps its level of 9, unlike the empty
// answer, which resets it to 0.
TEST_F(RequestOperationsTest, AnAnswerNestedTooDeepTooLargeOrCutOffIsUnreadableAndLoggedWithoutCrashing) {
    auto stored = std::make_shared<ChildrenGameData>();
    stored->levelIndex = 9;
    LocalDataPlayer::ChildrenGameData(stored);
    // Each case brings the text to serve, the reason expected in the warning and a description for
    // failure messages.
    const auto cases = testing_support::HostileJsonCases();
    // Shared by the handler's calls and not reset between cases: the first fetch gets the first
    // text, the second fetch the next one.
    std::atomic<std::size_t> served = 0;
    server.On("GET", "/api/childgamedata", [&](const testing_support::RecordedRequest&) {
        // The post-increment yields the index and then advances it. The min holds it at the last
        // case, so a surplus request gets a repeated text instead of an access past the end.
        return Reply(200, cases[std::min<std::size_t>(served++, cases.size() - 1)].text);
    });
    // Must go through the cases in the same order as the handler and fetch once per pass, or the
    // expected reason would belong to a different text.
    for (const auto& c : cases) {
        // New for each case, so a warning from an earlier text cannot satisfy the checks.
        testing_support::LogCapture log;
        bool fetched = false;
        Net().GetChildGameData([&](std::string) { fetched = true; });
        ASSERT_TRUE(Await([&] { return fetched; })) << c.what;
        EXPECT_TRUE(log.Contains(engine::LogType::Warning, "[Network] the child's game state is unreadable: "))
            << c.what;
        EXPECT_TRUE(log.Contains(engine::LogType::Warning, c.reason)) << c.what;
        EXPECT_EQ(LocalDataPlayer::ChildrenGameData()->levelIndex, 9) << c.what;
        // The answer logger writes what it can read for secrets, and of a text past the
        // reader's bounds only why it is left out.
        const bool pastTheBounds = c.reason != "does not parse";
        // For text that merely does not parse, the whole text is expected in the log. For the
        // other reasons the expected string stops after the reason, without a closing bracket,
        // because Contains looks for a part of the message.
        EXPECT_TRUE(
            log.Contains("[Network] Data received: " + (pastTheBounds ? "[not logged: JSON text " + c.reason : c.text)))
            << c.what;
    }
}

// An account update without an error callback hands its failure to CheckCodeError together with
// the numeric status, so the handler can act on 403 without reading it out of the text.
TEST_F(RequestOperationsTest, AFailedAccountUpdateGoesToCheckCodeErrorAndChangesNothing) {
    std::optional<std::pair<std::string, std::int64_t>> coded;
    // Replaces the normal reaction with one that notes the arguments, so the test sees what is
    // handed over.
    VorlexNetworkManager::checkCodeErrorHandler = [&](const std::string& report, std::int64_t code) {
        coded.emplace(report, code);
    };
    server.On("PUT", "/api/users", Reply(403, R"({"message":"Forbidden"})"));
    bool called = false;
    Net().UpdatePassword("new", [&](std::string) { called = true; });
    ASSERT_TRUE(Await([&] { return coded.has_value(); }));
    EXPECT_EQ(coded->second, 403);
    // The report consists of the status line, a line break and the answer body. The phrase checks
    // of the error handling work on this combined text.
    EXPECT_EQ(coded->first, "HTTP/1.1 403 Forbidden\n{\"message\":\"Forbidden\"}");
    EXPECT_FALSE(called);
    EXPECT_EQ(LocalDataPlayer::ParentToken(), "parent-tok");
    EXPECT_EQ(LocalDataPlayer::ParentID(), "pid");
}

// DeleteUser, LeaveRoomLiveStreaming and TestSendNoti take one callback for
// success; a failure reaches the error callback, or CheckError without one.
TEST_F(RequestOperationsTest, OperationsWithOneCallbackReportFailuresAsFailures) {
    struct Case {
        const char* name;
        std::function<void(Client&, Callback, Callback)> call;
    };
    // Each entry adapts one operation to a common shape, a success and an error callback, so the
    // loop below can treat them alike.
    const Case cases[] = {
        {"DeleteUser", [](Client& n, Callback ok, Callback fail) { n.DeleteUser(ok, fail); }},
        {"LeaveRoomLiveStreaming",
         [](Client& n, Callback ok, Callback fail) { n.LeaveRoomLiveStreaming("r1", ok, fail); }},
        {"TestSendNoti",
         [](Client& n, Callback ok, Callback fail) { n.TestSendNoti("t", "b", {}, engine::JsonValue::object(), ok, fail); }},
    };
    // Answers 500 on every path for the three methods used here, one per operation, so no case can
    // succeed by way of another route.
    for (const char* method : {"DELETE", "PUT", "POST"}) server.OnRegex(method, ".*", [](const auto&) {
        return Reply(500, "down");
    });
    std::optional<std::string> reported;
    // The handler holds a reference to the variable, which is why the variable lives outside the
    // loops and is reset on each pass instead of being declared anew.
    VorlexNetworkManager::checkErrorHandler = [&](const std::string& report) { reported = report; };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Runs each operation with an error callback and then without one. The failure must arrive
        // at the callback in the first pass and at the check handler in the second.
        for (bool withErrorCallback : {true, false}) {
            std::optional<std::string> succeeded, failed;
            reported.reset();
            c.call(Net(), [&](std::string text) { succeeded = text; },
                   withErrorCallback ? Callback([&](std::string text) { failed = text; }) : Callback());
            // Also ends on a success, so an operation that wrongly reports success fails at the
            // next line at once and does not have to wait for a timeout.
            ASSERT_TRUE(Await([&] { return failed || reported || succeeded; }));
            EXPECT_FALSE(succeeded);
            // (a DELETE reads no answer body)
            const std::optional<std::string>& text = withErrorCallback ? failed : reported;
            // Must come before the text is read. It also catches a failure delivered to the wrong
            // receiver, since text refers to the one that should have been used.
            ASSERT_TRUE(text);
            // Checks the start alone, because the "down" of the answer body need not follow in
            // each case.
            EXPECT_TRUE(text->starts_with("HTTP/1.1 500 Internal Server Error\n")) << *text;
        }
    }
}

// Covers two operations that do nothing unless a condition is met: the administrator message needs
// a suitable role and the relay a parent token. Neither calls its callback, so callers must not
// wait for one.
TEST_F(RequestOperationsTest, TheRelayAndAdministratorMessagesStaySilentWhenNotAllowed) {
    AnswerTheRest();
    auto user = std::make_shared<UserData>();
    user->role_id = 2;
    LocalDataPlayer::UserData(user);
    bool called = false;
    Net().SendPrivateMessageAdmin("m", "c1", [&](std::string) { called = true; });
    // Cleared after the administrator message was tried. Done earlier, the missing token could be
    // the reason for that silence, and the role check would go untested.
    LocalDataPlayer::ParentToken("");
    Net().TrackData({{"type", "Track"}}, [&](std::string) { called = true; });
    // Nothing is expected to arrive, so there is no request to await; the test allows some time
    // and then counts.
    Settle();
    EXPECT_EQ(server.RequestCount(), 0u);
    EXPECT_FALSE(called);
}

// Analytics run in the background, so a failure there must not interrupt the user or end the
// session, even if the server answers with a token error.
TEST_F(RequestOperationsTest, AFailedRelayIsOnlyLogged) {
    server.On("POST", "/api/mixpanel", Reply(401, R"({"message":"Unauthorized","token":"x-secret"})"));
    bool reported = false;
    // Both handlers are watched, because a failure may be reported with or without a status code,
    // and neither way is acceptable here.
    VorlexNetworkManager::checkErrorHandler = [&](const std::string&) { reported = true; };
    VorlexNetworkManager::checkCodeErrorHandler = [&](const std::string&, std::int64_t) { reported = true; };
    testing_support::LogCapture log;
    Net().TrackData({{"key", "Level Start"}});
    // The call has no callback to wait for, so the warning in the log is the sign that the answer
    // was handled.
    ASSERT_TRUE(Await([&] { return log.Contains(engine::LogType::Warning, "the analytics relay failed"); }));
    // A report to one of the handlers could still follow the warning, so the flag is read after a
    // further wait.
    Settle();
    EXPECT_FALSE(reported);
    EXPECT_EQ(LocalDataPlayer::ParentToken(), "parent-tok");
    // The served body contains a token field. The warning may name the failure but must not repeat
    // that value.
    EXPECT_FALSE(log.Contains("x-secret"));
}

} // namespace
