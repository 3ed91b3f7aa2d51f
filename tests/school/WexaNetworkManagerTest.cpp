/*
 * Checks the school network manager by calling its operations and reading what a loopback server
 * received. The fixture points the school address at that server, stores a signed-in student and
 * routes both error handlers into one field, so a test can tell a shown failure from a silent one.
 * Calls return before their answers arrive, so tests wait for a log count, a callback or a changed
 * stored user before they compare. The stored user links the operations: its token becomes the
 * Authorization header, its role picks routes, and login and avatar answers update it.
 */
#include "school/WexaNetworkManager.h"
#include "seams/school/WexaAnalytics.h"

#include "backend/net/VorlexNetworkManager.h"
#include "backend/storage/LocalDataPlayer.h"
#include "tests/backend/BackendFixture.h"
#include "tests/support/LoopbackServer.h"

#include "engine/graphics/Texture2D.h"
#include "engine/json/JsonUtility.h"
#include "engine/net/WebRequest.h"
#include "engine/net/WebTransport.h"
#include "engine/prefs/PlayerPrefs.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace {

using testing_support::RecordedRequest;
using testing_support::Reply;
using NameValues = std::vector<std::pair<std::string, std::string>>;

class WexaNetworkManagerTest : public backend_testing::BackendFixture {
protected:
    WexaNetworkManagerTest() {
        // The base address ends in a slash and the routes start without one, so "user/login"
        // arrives as "/wexa/user/login".
        Setting("wexa_api", server.BaseUrl() + "/wexa/");
        User("school-token", "student");
        // Both handlers write to the same field, so a test need not know which of the two a
        // failure takes. They capture this fixture and are static, hence the reset in the
        // destructor.
        VorlexNetworkManager::checkErrorHandler = [this](const std::string& report) { reported = report; };
        VorlexNetworkManager::checkCodeErrorHandler = [this](const std::string& report, std::int64_t) {
            reported = report;
        };
        server.On("POST", "/marker", Reply(200, "{}"));
    }
    // The handlers outlive the fixture unless they are cleared; a later report would then write
    // into a destroyed object.
    ~WexaNetworkManagerTest() override {
        VorlexNetworkManager::checkErrorHandler = nullptr;
        VorlexNetworkManager::checkCodeErrorHandler = nullptr;
    }

    // Replaces the whole stored user, not just these two fields. A missing token or role (nullopt)
    // is a different case from an empty string, and the tests use both forms for the role.
    static void User(std::optional<std::string> token, std::optional<std::string> role) {
        auto user = std::make_shared<WEXA::UserData>();
        user->token = std::move(token);
        user->role = std::move(role);
        LocalDataPlayer::WexaUserData(user);
    }
    // The requests to the school base once a marker posted after them has arrived and nothing
    // is in flight any more (the requests go out on parallel connections, so the marker can
    // overtake one), so that a check that nothing else happened waits for a positive signal.
    std::vector<RecordedRequest> SchoolRequests() {
        engine::WebRequest::Post(server.BaseUrl() + "/marker", "{}", "application/json")->SendWebRequest();
        EXPECT_TRUE(Await([this] {
            // Requests still in flight are ruled out before the log is read, so one that the
            // marker overtook is in the list by then.
            if (engine::WebTransport::InFlight() != 0) return false;
            for (const auto& request : server.Requests())
                if (request.path == "/marker") return true;
            return false;
        }));
        // Markers are left out of the result, but everything else since the start of the test is
        // in it, so callers compare totals and not just the latest calls.
        std::vector<RecordedRequest> school;
        for (const auto& request : server.Requests())
            if (request.path != "/marker") school.push_back(request);
        return school;
    }

    testing_support::LoopbackServer server;
    // Holds the last failure shown through either handler; empty means that none was shown.
    std::optional<std::string> reported;
};

// Every operation: its method, path, query, headers and body, as the school server receives them.
TEST_F(WexaNetworkManagerTest, EachOperationSendsItsRoute) {
    // One pattern answers all GET routes, so a wrong path still gets a reply and fails at the path
    // comparison below with both values printed, not at a timeout.
    server.OnRegex("GET", "/wexa/.*", [](const auto&) { return Reply(200, "[]"); });
    // Login answers keep the role, so that the later routes are the student's.
    server.OnRegex("POST", "/wexa/.*", [](const auto&) { return Reply(200, R"({"_id":"r1","role":"student"})"); });
    auto* network = WexaNetworkManager::Instance();
    // One row of the table: the call and the request it must produce. The path is relative to the
    // school base, json says whether the content type is exactly application/json, and body is
    // compared only when form is empty.
    struct Case {
        const char* name;
        std::function<void()> call;
        std::string method, path;
        NameValues query;
        bool auth, json;
        NameValues form;
        std::string body;
    };
    // A default-constructed callback is enough here, as the table checks what is sent and not what
    // becomes of the answers.
    const WexaNetworkManager::TextCallback none;
    const std::vector<Case> cases = {
        {"check user",
         [&] { network->CheckUserByUsernameOrEmail("ann@school.example", none); },
         "GET",
         "user/checkuserexist",
         {{"email", "ann@school.example"}},
         false,
         false,
         {},
         ""},
        {"register",
         [&] { network->Register("ann@school.example", "pw", none, none); },
         "POST",
         "user/register",
         {},
         false,
         false,
         {{"email", "ann@school.example"}, {"name", "student"}, {"password", "pw"}, {"school", "school"}},
         ""},
        {"login",
         [&] { network->Login("ann@school.example", "pw", none, none); },
         "POST",
         "user/login",
         {},
         false,
         false,
         {{"email", "ann@school.example"}, {"password", "pw"}},
         ""},
        {"qr login",
         [&] { network->QRLogin("QR 1", none, none); },
         "POST",
         "user/qrcode",
         {},
         false,
         false,
         {{"code", "QR 1"}},
         ""},
        {"account", [&] { network->GetGeneralAccount(none); }, "POST", "account", {}, true, false, {}, ""},
        {"groups of a teacher",
         [&] { network->GetStudyGroupsByTeacher(none); },
         "GET",
         "studygroup/byTeacher",
         {},
         true,
         true,
         {},
         ""},
        {"groups of a student",
         [&] { network->GetStudyGroupsAsync(); },
         "GET",
         "studygroup/byStudent",
         {},
         true,
         true,
         {},
         ""},
        {"students",
         [&] { network->GetStudentsByStudyGroup("g 1", none); },
         "GET",
         "studygroup/students/g 1",
         {},
         true,
         true,
         {},
         ""},
        {"students awaited",
         [&] { network->GetStudentsByStudyGroupAsync("g2"); },
         "GET",
         "studygroup/students/g2",
         {},
         true,
         true,
         {},
         ""},
        {"assignments", [&] { network->GetAssignmentsAsync(); }, "GET", "assignment/student", {}, true, true, {}, ""},
        {"assignments of a group",
         [&] { network->GetAssignmentsByGroup("g1", none); },
         "GET",
         "assignment/group/g1",
         {},
         true,
         true,
         {},
         ""},
        {"assignments of a group awaited",
         [&] { network->GetAssignmentsByGroupAsync("g2"); },
         "GET",
         "assignment/group/g2",
         {},
         true,
         true,
         {},
         ""},
        // A URL-encoded form that the JSON header then names JSON.
        {"join group",
         [&] { network->JoinStudyGroup("g1", "Class1", 3, "pic.png", none); },
         "POST",
         "studygroup/join",
         {},
         true,
         true,
         {},
         "study_group_id=g1&description=Class1&level=3&img_url=pic.png"},
        {"join assignment",
         [&] { network->JoinAssignmentWithCode("AB12", none, none); },
         "GET",
         "assignment/join/AB12",
         {},
         true,
         false,
         {},
         ""},
        {"word group",
         [&] { network->GetPhonicGroupById("grp-1", none); },
         "GET",
         "phonic/group/grp-1",
         {},
         true,
         true,
         {},
         ""},
        {"word",
         [&] { network->GetPhonicDataById("p 1", none); },
         "GET",
         "phonic/get",
         {{"phonic_id", "p 1"}},
         true,
         true,
         {},
         ""},
        {"record",
         [&] { network->PostAssignmentRecord(R"({"score":80})", none); },
         "POST",
         "assignmentrecord",
         {},
         true,
         true,
         {},
         R"({"score":80})"},
        {"report",
         [&] { network->GetAssignmentReport("as-1", none); },
         "GET",
         "assignmentrecord/report/as-1",
         {},
         true,
         true,
         {},
         ""},
        {"report of a student",
         [&] { network->GetAssignmentReportByStudent("as-1", "st-2", none); },
         "GET",
         "assignmentrecord/student/st-2/assignment/as-1",
         {},
         true,
         true,
         {},
         ""},
        {"random words",
         [&] { network->GetDicSpkTag(5, none); },
         "GET",
         "phonic/tag",
         {{"amount", "5"}},
         true,
         true,
         {},
         ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The log keeps growing over the cases, so each one waits for exactly one request more
        // than before its own call. Going one at a time also makes the last entry the one that
        // belongs to this case.
        const std::size_t before = server.Requests().size();
        c.call();
        // A failure must end the test here, because the last entry would otherwise be the previous
        // case's request, or there would be none at all.
        ASSERT_TRUE(Await([&] { return server.Requests().size() == before + 1; }));
        const RecordedRequest request = server.Requests().back();
        EXPECT_EQ(request.method, c.method);
        // The log holds decoded text: the group id "g 1" and the query value "p 1" are expected
        // with their spaces.
        EXPECT_EQ(request.path, "/wexa/" + c.path);
        EXPECT_EQ(request.query, c.query);
        // Without auth the header must be absent, not empty. The user check, registration and both
        // logins go out without it although a token is stored.
        EXPECT_EQ(request.Header("Authorization"), c.auth ? std::optional<std::string>("school-token") : std::nullopt);
        // A missing content type compares unequal to the text, so json = false covers both no
        // header and a different one, such as that of a form.
        EXPECT_EQ(request.Header("Content-Type") == "application/json", c.json);
        EXPECT_EQ(request.formFields, c.form);
        // Form rows are judged by their decoded fields alone. Joining a group has an empty form in
        // the table, because its body is labelled JSON, so its encoded text is compared here as it
        // stands.
        if (c.form.empty()) {
            EXPECT_EQ(request.body, c.body);
        }
    }
    // The handlers are set for the whole table, so one shown failure in any case is caught here.
    EXPECT_FALSE(reported);
}

// The avatar goes as the multipart file "file" of type image/png; its answer becomes the school user.
TEST_F(WexaNetworkManagerTest, TheAvatarIsPostedAsAPngFile) {
    server.On("POST", "/wexa/user/uploadAvatar", Reply(200, R"({"id":"u1","avatar":"a.png"})"));
    engine::Texture2D picture(2, 2);
    WexaNetworkManager::Instance()->UploadAvatar(picture);
    // The call gives no result to wait on, so the changed avatar of the stored user marks the end
    // of the upload.
    ASSERT_TRUE(Await([] { return LocalDataPlayer::WexaUserData()->avatar == "a.png"; }));
    const RecordedRequest request = server.Requests().back();
    EXPECT_EQ(request.Header("Authorization"), "school-token");
    ASSERT_EQ(request.parts.size(), 1u);
    EXPECT_EQ(request.parts[0].name, "file");
    EXPECT_EQ(request.parts[0].contentType, "image/png");
    // A PNG starts with the byte 0x89 followed by the letters "PNG", so the check skips the first
    // byte and takes the next three.
    EXPECT_EQ(request.parts[0].content.substr(1, 3), "PNG");
    // The upload's answer carries no token, so this one must have been carried over from the
    // earlier user.
    EXPECT_EQ(LocalDataPlayer::WexaUserData()->token, "school-token");
}

// The built-in address serves while no master configuration is loaded; a loaded one's prod
// address comes first.
TEST_F(WexaNetworkManagerTest, TheMasterConfigurationsSchoolAddressComesFirst) {
    EXPECT_EQ(WexaNetworkManager::Address(), server.BaseUrl() + "/wexa/");
    // The address is asked for again without a relaunch, so a configuration stored later must
    // still take effect. Both a prod and a dev entry are given to show which one is picked.
    engine::PlayerPrefs::SetString(
        "VorlexMaster", R"({"wexa_address": {"prod": "https://school.example/api/", "dev": "https://dev/"}})");
    EXPECT_EQ(WexaNetworkManager::Address(), "https://school.example/api/");
}

// A login answer without a token keeps the earlier token, one with a token replaces it; both are
// stored, as the next run reads them.
TEST_F(WexaNetworkManagerTest, ALoginAnswerWithoutATokenKeepsTheEarlierOne) {
    std::string answer = R"({"id":"u1","name":"Ann","role":"student"})";
    // The answer is captured by reference and read at each request, so assigning to it below
    // changes what the second login receives.
    server.On("POST", "/wexa/user/login", [&answer](const auto&) { return Reply(200, answer); });
    int done = 0;
    auto count = [&done](std::string) { ++done; };
    WexaNetworkManager::Instance()->Login("ann@school.example", "pw", count, {});
    ASSERT_TRUE(Await([&] { return done == 1; }));
    // Relaunching before the checks makes them depend on what was stored, not on the user still
    // held in memory.
    Relaunch();
    ASSERT_TRUE(LocalDataPlayer::WexaUserData());
    EXPECT_EQ(LocalDataPlayer::WexaUserData()->name, "Ann");
    EXPECT_EQ(LocalDataPlayer::WexaUserData()->token, "school-token");

    // This answer has a token but no role. The role ends up empty below, so unlike the token it is
    // not kept from the earlier user.
    answer = R"({"id":"u1","name":"Ann","token":"fresh"})";
    WexaNetworkManager::Instance()->Login("ann@school.example", "pw", count, {});
    ASSERT_TRUE(Await([&] { return done == 2; }));
    Relaunch();
    EXPECT_EQ(LocalDataPlayer::WexaUserData()->token, "fresh");
    EXPECT_EQ(LocalDataPlayer::WexaUserData()->role.value_or(""), "");
}

// The teacher's groups and the students' by role, in any letter case; a null role appends nothing
// to the assignments; an empty token is still sent.
TEST_F(WexaNetworkManagerTest, TheRoleChoosesTheRoutes) {
    server.OnRegex("GET", "/wexa/.*", [](const auto&) { return Reply(200, "[]"); });
    // One role with what it must lead to: whether it counts as a teacher, and the full path of the
    // assignments request.
    struct Case {
        std::optional<std::string> role;
        bool teacher;
        std::string assignments;
    };
    // "TEACHER" counts as a teacher yet goes into the assignments path in capitals, while
    // "teachers" goes into the path but does not count, so the whole word must match. An empty and
    // a null role both give the bare "/wexa/assignment/".
    for (const Case& c :
         {Case{"teacher", true, "/wexa/assignment/teacher"}, Case{"TEACHER", true, "/wexa/assignment/TEACHER"},
          Case{"teachers", false, "/wexa/assignment/teachers"}, Case{"", false, "/wexa/assignment/"},
          Case{std::nullopt, false, "/wexa/assignment/"}}) {
        SCOPED_TRACE(c.role.value_or("(null)"));
        User("", c.role);
        EXPECT_EQ(LocalDataPlayer::WexaUserData()->IsTeacher(), c.teacher);
        const std::size_t before = server.Requests().size();
        WexaNetworkManager::Instance()->GetStudyGroupsAsync();
        WexaNetworkManager::Instance()->GetAssignmentsAsync();
        ASSERT_TRUE(Await([&] { return server.Requests().size() == before + 2; }));
        const auto requests = server.Requests();
        std::vector<std::string> paths = {requests[before].path, requests[before + 1].path};
        // The two requests may arrive in either order. Sorting puts "/wexa/assignment..." before
        // "/wexa/studygroup...", so index 0 is the assignments and index 1 the groups.
        std::sort(paths.begin(), paths.end());
        EXPECT_EQ(paths[1], c.teacher ? "/wexa/studygroup/byTeacher" : "/wexa/studygroup/byStudent");
        EXPECT_EQ(paths[0], c.assignments);
        // Comparing with an empty string requires the header to be present; an absent one would
        // not be equal.
        EXPECT_EQ(requests.back().Header("Authorization"), "");
    }
}

// A join code holding "/" and "?" reaches the server as one path segment.
TEST_F(WexaNetworkManagerTest, AJoinCodeIsOneEscapedSegment) {
    server.OnRegex("GET", "/wexa/assignment/join/.*", [](const auto&) { return Reply(200, R"({"_id":"a1"})"); });
    std::optional<std::string> joined;
    WexaNetworkManager::Instance()->JoinAssignmentWithCode("a/b?c=d", [&joined](std::string body) { joined = body; },
                                                           {});
    ASSERT_TRUE(Await([&] { return joined.has_value(); }));
    const RecordedRequest request = server.Requests().back();
    // The log shows the decoded path, so the code reads as it was typed. The empty query below
    // proves that its "?" did not split the address.
    EXPECT_EQ(request.path, "/wexa/assignment/join/a/b?c=d");
    EXPECT_TRUE(request.query.empty());
    // Fill escapes the value before putting it into the placeholder: "/" becomes %2F and "?"
    // becomes %3F, while the slash of the template itself stays.
    EXPECT_EQ(WexaNetworkManager::Fill("join/{code}", {{"code", "a/b?c"}}), "join/a%2Fb%3Fc");
}

// A failed record goes to the caller's error callback, with nothing shown; without one nothing
// happens at all. Failed random words show the failure and never call back.
TEST_F(WexaNetworkManagerTest, FailuresOfRecordsAndRandomWords) {
    // The two routes fail with different bodies, so each check can tell from the text which
    // failure it has received.
    server.On("POST", "/wexa/assignmentrecord", Reply(500, "broken"));
    server.On("GET", "/wexa/phonic/tag", Reply(500, "down"));
    bool succeeded = false;
    std::optional<std::string> failed;
    auto success = [&succeeded](std::string) { succeeded = true; };
    WexaNetworkManager::Instance()->PostAssignmentRecord("{}", success,
                                                         [&failed](std::string error) { failed = error; });
    ASSERT_TRUE(Await([&] { return failed.has_value(); }));
    EXPECT_NE(failed->find("broken"), std::string::npos);
    // This call has no error callback, so there is nothing to wait for directly; SchoolRequests
    // supplies the signal. Its count of 2 is one request for each call, with no repeat after the
    // failure.
    WexaNetworkManager::Instance()->PostAssignmentRecord("{}", success);
    EXPECT_EQ(SchoolRequests().size(), 2u);
    EXPECT_FALSE(succeeded);
    EXPECT_FALSE(reported);

    // The same success callback is passed again, so the flag must stay false over all three calls.
    // The records left the field empty, so a report that appears now comes from this request.
    WexaNetworkManager::Instance()->GetDicSpkTag(3, success);
    ASSERT_TRUE(Await([&] { return reported.has_value(); }));
    EXPECT_NE(reported->find("down"), std::string::npos);
    EXPECT_FALSE(succeeded);
}

} // namespace
