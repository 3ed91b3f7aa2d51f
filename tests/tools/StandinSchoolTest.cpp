/*
 * Drives a running standin process over HTTP and checks its school routes by status code, by JSON
 * answer and by the files it leaves in its data folder. The fixture starts the process, reads the
 * account passwords from the file the process wrote, and logs in a teacher and two students, whose
 * tokens the tests then send. Requests go through one helper that opens a new client each time,
 * except the multipart upload, which builds its own. GoogleTest makes a new fixture for each test,
 * so records, joins and events carry over between the steps of a test but not from one test to
 * another.
 */
#include "tests/tools/StandinProcess.h"
#include "tests/tools/StandinRequests.h"

#include <gtest/gtest.h>
#include <httplib.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace tools_testing {
namespace {

using Json = nlohmann::json;

// A file that is missing or empty reads as an empty string, with no error, so a comparison with
// expected text is what reveals a missing file.
std::string ReadText(const std::filesystem::path& file) {
    std::stringstream text;
    // The temporary stream lives until the end of this statement, which keeps its buffer valid
    // while it is copied.
    text << std::ifstream(file).rdbuf();
    return text.str();
}

// The stand-in's school server with its teacher and two students signed in.
class StandinSchoolTest : public ::testing::Test {
protected:
    // Start must come first: Login takes the passwords from a file in the data folder of the
    // running process. A login answered without a token leaves that member empty, and requests
    // made with it then carry no Authorization header.
    StandinSchoolTest() {
        Start();
        teacher = Login("lin@north-school.example");
        ann = Login("ann@north-school.example");
        ben = Login("ben@north-school.example");
    }

    // emplace destroys a process already held before it constructs the next, so two never run on
    // the same folder. The folder and log paths are the same at each call, which is what makes a
    // second call a restart on the same data.
    void Start() { standin.emplace(folder.path() / "data", folder.path() / "requests.log"); }
    std::filesystem::path SchoolFolder() const { return folder.path() / "data" / "school"; }
    // Reads the file again at each call, so a change made by a restart would show. Text that does
    // not parse gives a discarded value rather than an exception here; Login's value() call would
    // then throw, since it needs an object.
    Json Passwords() const { return Json::parse(ReadText(SchoolFolder() / "passwords.json"), nullptr, false); }

    // This member hides the namespace function of the same name, hence the qualified call in the
    // body. With no answer the test is marked failed and the status is 0.
    Answer Send(const std::string& method, const std::string& path, const std::string& token = "",
                const std::string& body = "", const std::string& type = "application/json") {
        auto client = standin->Client();
        return tools_testing::Send(*client, method, path, token, body, type);
    }
    // The fields are sent exactly as given; the caller joins and encodes them.
    Answer Form(const std::string& path, const std::string& token, const std::string& fields) {
        return Send("POST", path, token, fields, "application/x-www-form-urlencoded");
    }
    // Returns the token, or an empty string when the JSON answer has none. An address absent from
    // the password file is sent with an empty password. Both values go into the form unencoded, so
    // they must hold no character with a meaning there, such as & or +.
    std::string Login(const std::string& email) {
        const std::string password = Passwords().value(email, "");
        return Form("/wexa/user/login", "", "email=" + email + "&password=" + password).json().value("token", "");
    }
    // Posts a record of the student's attempt at the assignment with the score.
    std::string Record(const std::string& token, const std::string& student, const std::string& assignment, int score) {
        // The score is written twice, for the whole attempt and for its single word. The innermost
        // braces make one object and the pair around them a list holding it; Json::array() is
        // spelled out because empty braces would not give a list.
        const Json record = {{"student_id", student},
                             {"assignment_id", assignment},
                             {"score", score},
                             {"phonicsRecords",
                              {{{"phonics_id", "spl-cat"},
                                {"score", score},
                                {"text", "cat"},
                                {"sound_id", ""},
                                {"break_down", Json::array()}}}}};
        // The id of the stored record, which the upload test needs; empty when the answer holds
        // none.
        return Send("POST", "/wexa/assignmentrecord", token, record.dump()).json().value("_id", "");
    }

    // Declared before the process so that it is destroyed after it: members go in reverse order,
    // and the process must have stopped before its folder object ends.
    TempFolder folder;
    // Optional so that a test can stop the process and start another within its lifetime.
    std::optional<StandinProcess> standin;
    std::string teacher, ann, ben;
};

// The passwords are made once, kept hashed and written to an owner-only file; a wrong password is
// refused, and a restart on the same data keeps them.
TEST_F(StandinSchoolTest, TheAccountsHaveHashedPasswordsOfTheirOwn) {
    // Kept from before the restart, to be compared with the file as it stands afterwards.
    const Json passwords = Passwords();
    ASSERT_EQ(passwords.size(), 6u);
    struct stat info {};
    ASSERT_EQ(stat((SchoolFolder() / "passwords.json").c_str(), &info), 0);
    // st_mode also holds the file type, so the mask leaves just the permission bits: read and
    // write for the owner, nothing for others.
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    const std::string state = ReadText(SchoolFolder() / "state.json");
    // No password may occur anywhere in the stored state as plain text.
    for (const auto& [email, password] : passwords.items())
        EXPECT_EQ(state.find(password.get<std::string>()), std::string::npos) << email;

    // Sent without the Login helper because the whole answer is checked here, not just its token.
    const Json user = Form("/wexa/user/login", "",
                           "email=ann@north-school.example&password=" + passwords.value("ann@north-school.example", ""))
                          .json();
    EXPECT_EQ(user["id"], "ws-ann");
    EXPECT_EQ(user["role"], "student");
    EXPECT_FALSE(user.contains("password"));
    // A wrong password and an unknown address get the same status.
    EXPECT_EQ(Form("/wexa/user/login", "", "email=ann@north-school.example&password=wrong").status, 401);
    EXPECT_EQ(Form("/wexa/user/login", "", "email=nobody@north-school.example&password=x").status, 401);

    // Stops the first process before the second starts on its folder. The login afterwards shows
    // that the stored hash still matches the password in the file.
    standin.reset();
    Start();
    EXPECT_EQ(Passwords(), passwords);
    EXPECT_FALSE(Login("ben@north-school.example").empty());
}

// Every route but the login wants a school token: none, a child's or an unknown one is answered
// 401 with a JSON error.
TEST_F(StandinSchoolTest, EveryRouteButTheLoginChecksTheToken) {
    // A token the same process issued, but for a child account and not a school user. It must not
    // be empty, or its round would merely repeat the one without a token.
    const std::string child = standin->ChildToken();
    ASSERT_FALSE(child.empty());
    const std::vector<std::pair<std::string, std::string>> routes = {
        {"POST", "/wexa/account"},
        {"GET", "/wexa/studygroup/byTeacher"},
        {"GET", "/wexa/studygroup/byStudent"},
        {"GET", "/wexa/studygroup/students/sg-1a"},
        {"POST", "/wexa/studygroup/join"},
        {"GET", "/wexa/assignment/student"},
        {"GET", "/wexa/assignment/group/sg-1a"},
        {"GET", "/wexa/assignment/join/PETS-A"},
        {"GET", "/wexa/phonic/group/grp-pets"},
        {"GET", "/wexa/phonic/get?phonic_id=spl-cat"},
        {"GET", "/wexa/phonic/tag?amount=2"},
        {"POST", "/wexa/assignmentrecord"},
        {"POST", "/wexa/assignmentrecord/upload"},
        {"GET", "/wexa/assignmentrecord/report/as-pets"},
        {"GET", "/wexa/assignmentrecord/student/ws-ann/assignment/as-pets"},
        {"POST", "/wexa/event"},
    };
    // Sixteen routes with three tokens each make 48 requests. The empty string stands for no
    // token, since Send then leaves the header out. The POST body is an empty object, so a 401
    // also shows that the token is judged before missing fields are.
    for (const auto& [method, path] : routes)
        for (const std::string& token : {std::string(), child, std::string("not-a-token")}) {
            SCOPED_TRACE(method + " " + path + " with " + (token.empty() ? "no token" : token));
            const Answer answer = Send(method, path, token, "{}");
            EXPECT_EQ(answer.status, 401);
            EXPECT_TRUE(answer.json().is_object());
        }
}

// The first study group holds the five students; only a teacher lists groups by teacher; the
// teacher sees every assignment, a student those of the group and the one joined by code before,
// over the three words; a code joins its assignment.
TEST_F(StandinSchoolTest, GroupsAssignmentsAndWords) {
    const Json owned = Send("GET", "/wexa/studygroup/byTeacher", teacher).json();
    // ASSERT and not EXPECT, as in the size checks below: indexing a const Json array past its end
    // is undefined, so the test has to end here if the list is short.
    ASSERT_EQ(owned.size(), 2u);
    EXPECT_EQ(owned[0]["_id"], "sg-1a");
    EXPECT_EQ(owned[1]["_id"], "sg-2b");
    // The list of groups leaves out their members, which have a route of their own.
    EXPECT_FALSE(owned[0].contains("students"));
    // 403 and not 401: the token is valid, but its user is a student.
    EXPECT_EQ(Send("GET", "/wexa/studygroup/byTeacher", ann).status, 403);
    EXPECT_EQ(Send("GET", "/wexa/studygroup/byStudent", ben).json()[0]["_id"], "sg-1a");
    const Json students = Send("GET", "/wexa/studygroup/students/sg-1a", teacher).json();
    ASSERT_EQ(students.size(), 5u);
    EXPECT_EQ(students[0]["_id"], "ws-ann");
    EXPECT_EQ(students[1]["name"], "Ben");
    EXPECT_EQ(Send("GET", "/wexa/studygroup/students/none", teacher).status, 404);

    // Joining reads the app's form, which it sends named JSON.
    EXPECT_TRUE(Send("GET", "/wexa/studygroup/byStudent", teacher).json().empty());
    // The teacher belongs to no group as a student, as the line before checks, so the join has a
    // visible effect. The body is a form although Send labels it JSON by default. An unknown group
    // gives 404, a missing one 400.
    EXPECT_EQ(Send("POST", "/wexa/studygroup/join", teacher, "study_group_id=sg-1a&level=1").status, 200);
    EXPECT_EQ(Send("GET", "/wexa/studygroup/byStudent", teacher).json()[0]["_id"], "sg-1a");
    EXPECT_EQ(Send("POST", "/wexa/studygroup/join", teacher, "study_group_id=none").status, 404);
    EXPECT_EQ(Send("POST", "/wexa/studygroup/join", teacher, "level=1").status, 400);

    // Ann's four are the three of group sg-1a and as-moon. Joining SUN-C further down adds as-sun,
    // which makes her list five long.
    EXPECT_EQ(Send("GET", "/wexa/assignment/teacher", teacher).json().size(), 5u);
    const Json mine = Send("GET", "/wexa/assignment/student", ann).json();
    ASSERT_EQ(mine.size(), 4u);
    // An archived assignment stays in the student's list and is marked there.
    EXPECT_TRUE(mine[2]["archived"].get<bool>());
    EXPECT_EQ(mine[3]["_id"], "as-moon") << "joined before, of another group";
    const Json assignments = Send("GET", "/wexa/assignment/group/sg-1a", ann).json();
    ASSERT_EQ(assignments.size(), 3u);
    // Follows the links as a client would: from an assignment to its word group, then from each id
    // in the group to the word itself.
    const Json group =
        Send("GET", "/wexa/phonic/group/" + assignments[1]["phonic_group_id"].get<std::string>(), ann).json();
    ASSERT_EQ(group["phonic_ids"].size(), 3u);
    for (const Json& id : group["phonic_ids"])
        EXPECT_EQ(Send("GET", "/wexa/phonic/get?phonic_id=" + id.get<std::string>(), ann).json()["_id"], id);
    const Json two = Send("GET", "/wexa/phonic/tag?amount=2", ann).json();
    ASSERT_EQ(two.size(), 2u);
    EXPECT_EQ(two[0]["word"], "cat");
    // rfind with position 0 can match only at the start, so this is a prefix test. The expected
    // origin is built at run time because the port differs from run to run.
    EXPECT_EQ(two[0].value("img_uri", "").rfind(standin->Origin() + "/media/", 0), 0u);
    // Asking for 12 words gives 10 and no error, while an amount that is not a number is refused.
    EXPECT_EQ(Send("GET", "/wexa/phonic/tag?amount=12", ann).json().size(), 10u);
    EXPECT_EQ(Send("GET", "/wexa/phonic/tag?amount=many", ann).status, 400);

    EXPECT_EQ(Send("GET", "/wexa/assignment/join/PETS-B", ben).json()["_id"], "as-pets-again");
    EXPECT_EQ(Send("GET", "/wexa/assignment/join/SUN-C", ann).json()["_id"], "as-sun");
    EXPECT_EQ(Send("GET", "/wexa/assignment/student", ann).json().size(), 5u);
    // %2F and %3F are an encoded slash and question mark. Written plainly, the slash would add a
    // path segment and the question mark would begin a query, so the code would not arrive whole.
    const Answer unknown = Send("GET", "/wexa/assignment/join/NO%2FCODE%3F", ben);
    EXPECT_EQ(unknown.status, 404);
    EXPECT_FALSE(unknown.json().value("error", "").empty());
}

// The report ranks each student's best score from the stored records (the first assignment starts
// with five); a student's attempts come back oldest first; a record of no known student is refused.
TEST_F(StandinSchoolTest, TheReportIsComputedFromTheRecords) {
    const Json seeded = Send("GET", "/wexa/assignmentrecord/report/as-pets", teacher).json();
    ASSERT_EQ(seeded["rank"].size(), 5u);
    EXPECT_EQ(seeded["rank"][0]["name"], "Ben");
    EXPECT_EQ(seeded["rank"][4]["student_id"], "ws-ann");
    // An assignment without records still gets a report, with an average of "0" and nobody ranked.
    // Scores in a report are strings.
    const Json empty = Send("GET", "/wexa/assignmentrecord/report/as-pets-again", teacher).json();
    EXPECT_EQ(empty["averageScore"], "0");
    EXPECT_TRUE(empty["rank"].empty());
    // Ann's best is 90 and Ben's 70, so the total is 160 and the average 80; counting Ann's 60 too
    // would give 220. Ben's 100 belongs to another assignment, and would put him first if it
    // leaked into this report.
    Record(ann, "ws-ann", "as-pets-again", 60);
    Record(ann, "ws-ann", "as-pets-again", 90);
    Record(ben, "ws-ben", "as-pets-again", 70);
    Record(ben, "ws-ben", "as-sun", 100);
    const Json report = Send("GET", "/wexa/assignmentrecord/report/as-pets-again", teacher).json();
    ASSERT_EQ(report["rank"].size(), 2u);
    EXPECT_EQ(report["rank"][0]["student_id"], "ws-ann");
    EXPECT_EQ(report["rank"][0]["score"], "90");
    EXPECT_EQ(report["rank"][1]["name"], "Ben");
    EXPECT_EQ(report["rank"][1]["score"], "70");
    EXPECT_EQ(report["averageScore"], "80");
    EXPECT_EQ(report["totalScore"], "160");
    EXPECT_EQ(report["report"]["spl-cat"]["word"], "cat");

    // A tie is ranked by name.
    Record(ben, "ws-ben", "as-pets-again", 90);
    // Ben's best has risen from 70 to 90, level with Ann's.
    EXPECT_EQ(Send("GET", "/wexa/assignmentrecord/report/as-pets-again", teacher).json()["rank"][0]["name"], "Ann");

    // Both of Ann's attempts are kept although the report uses only the better one. Scores are
    // numbers here, not strings as in the report.
    const Json attempts = Send("GET", "/wexa/assignmentrecord/student/ws-ann/assignment/as-pets-again", teacher).json();
    ASSERT_EQ(attempts.size(), 2u);
    EXPECT_EQ(attempts[0]["score"], 60);
    EXPECT_EQ(attempts[1]["score"], 90);
    EXPECT_EQ(Send("POST", "/wexa/assignmentrecord", ann,
                   R"({"student_id":"nobody","assignment_id":"as-pets","phonicsRecords":[]})")
                  .status,
              400);
}

// A recording of a stored record is kept under a name the stand-in makes, whatever file name the
// request gives; one of an unknown record is refused.
TEST_F(StandinSchoolTest, UploadsAreKeptUnderNamesOfTheStandinsOwn) {
    // The upload has to name a stored record, and that record's id is also the name of the folder
    // its recordings go into.
    const std::string record = Record(ann, "ws-ann", "as-pets", 80);
    ASSERT_FALSE(record.empty());
    auto client = standin->Client();
    // Gives 0 when no answer came, which matches neither expected status.
    auto upload = [&](const std::string& recordId) {
        // Each item is name, content, file name and content type. The file name climbs two
        // folders, so it would land in the school folder if joined to the record's folder, and in
        // the data folder if joined to "uploads"; the last two checks look in both places.
        const httplib::MultipartFormDataItems items = {{"sound_id", "snd-1", "", ""},
                                                       {"user_id", "ws-ann", "", ""},
                                                       {"assignmentrecord_id", recordId, "", ""},
                                                       {"file", "RIFF-bytes", "../../escape.wav", "audio/wav"}};
        auto result = client->Post("/wexa/assignmentrecord/upload", {{"Authorization", ann}}, items);
        return result ? result->status : 0;
    };
    EXPECT_EQ(upload(record), 200);
    EXPECT_EQ(upload("rec-999"), 404);
    // The first recording of a record is 1.wav, and its bytes are stored as sent.
    EXPECT_EQ(ReadText(SchoolFolder() / "uploads" / record / "1.wav"), "RIFF-bytes");
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "data" / "escape.wav"));
    EXPECT_FALSE(std::filesystem::exists(SchoolFolder() / "escape.wav"));
}

// The "account" route makes the school user's main account once and signs it in with a parent token.
TEST_F(StandinSchoolTest, TheAccountRouteMakesOneMainAccount) {
    // The same user asks twice: the second answer must name the account made by the first. The id
    // is checked for being present before the two are compared.
    const Json first = Send("POST", "/wexa/account", ann).json();
    const Json again = Send("POST", "/wexa/account", ann).json();
    ASSERT_FALSE(first.value("_id", "").empty());
    EXPECT_EQ(again["_id"], first["_id"]);
    // Another school user gets a different account.
    EXPECT_NE(Send("POST", "/wexa/account", ben).json()["_id"], first["_id"]);
    // The token from the repeated call works on a route outside the school's.
    EXPECT_EQ(Send("GET", "/api/users/data", again.value("token", "")).status, 200);
}

// Events are kept per user, one line each.
TEST_F(StandinSchoolTest, EventsAreKeptPerUser) {
    EXPECT_EQ(Send("POST", "/wexa/event", ann, R"({"event_type":"session_time","data":3})").status, 200);
    EXPECT_EQ(Send("POST", "/wexa/event", ben, R"({"event_type":"speak_word"})").status, 200);
    // Valid JSON, but not an object. It is sent before the files are read, so the check of Ben's
    // file also shows that a refused event leaves no line.
    EXPECT_EQ(Send("POST", "/wexa/event", ben, "[1]").status, 400);
    // The line must equal the text that was sent, key order included: parsing it into
    // nlohmann::json and dumping it again would sort "data" before "event_type".
    EXPECT_EQ(ReadText(SchoolFolder() / "events" / "ws-ann.jsonl"), R"({"event_type":"session_time","data":3})"
                                                                    "\n");
    EXPECT_EQ(ReadText(SchoolFolder() / "events" / "ws-ben.jsonl"), R"({"event_type":"speak_word"})"
                                                                    "\n");
}

} // namespace
} // namespace tools_testing
