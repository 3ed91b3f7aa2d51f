// The speech lab's class codes on the product's API, and the school server of the school edition
// under "/wexa/", over games/SPEECHLAB/school.json ("codes": code to word tag; "accounts",
// "study_groups", "assignments" and the word "groups" by id) and the words of
// games/SPEECHLAB/words.json. Every school route but the login takes the school user's token
// (TokenKind::School) and answers 401 without it.
#include "tools/standin/ContentFiles.h"
#include "tools/standin/Crypto.h"
#include "tools/standin/Reply.h"
#include "tools/standin/SchoolData.h"
#include "tools/standin/Server.h"

#include <httplib.h>

#include <fstream>
#include <memory>

namespace standin {

// Registers the handlers once. They outlive this call, so they capture the helper lambdas and the
// shared school data by value. A handler returns as soon as a helper gives nothing, because the
// helper has then written the answer.
void Server::SchoolRoutes() {
    // Reads the file anew on each call, so a changed word list counts from the next request. A
    // missing or unreadable document becomes an empty object, and lookups in it end in a handler's
    // own 404 or an empty list.
    auto load = [this](const std::string& name) -> Json {
        auto file = ResolveInside(content_.Folder() / "games", "SPEECHLAB/" + name);
        auto text = file ? ReadWholeFile(*file) : std::nullopt;
        Json parsed = text ? Json::parse(content_.WithOrigin(*text), nullptr, false) : Json();
        return parsed.is_discarded() || !parsed.is_object() ? Json::object() : parsed;
    };
    // The first word of any set with the id; null when none has it.
    auto wordById = [load](const std::string& id) {
        // Kept in a named variable because items() refers to the object it walks.
        const Json sets = load("words.json");
        for (const auto& [tag, words] : sets.items())
            if (words.is_array())
                for (const Json& word : words)
                    if (word.value("_id", "") == id) return word;
        // Null stands for "not found"; the handler of "/wexa/phonic/get" tests for it.
        return Json();
    };

    http_->Get("/api/dicphonic/words", [this, load](const Request& request, Response& response) {
        if (!Authorize(request, response, TokenKind::Child)) return;
        auto code = Reply::Field(request, response, "code");
        if (!code) return;
        const Json codes = load("school.json").value("codes", Json::object());
        const Json sets = load("words.json");
        // Two lookups must succeed: the code gives a tag and the tag gives a list. If "A1" maps to
        // "easy", the answer is the "easy" list of words.json. Each contains comes before its
        // operator[], which doesn't check for the key on a const document.
        if (!codes.contains(*code) || !sets.contains(codes[*code].get<std::string>())) {
            Reply::Error(response, 404, "no word list has this code");
            return;
        }
        Reply::Json(response, sets[codes[*code].get<std::string>()]);
    });

    // Unlike the words, school.json is read here once, so its accounts, groups and assignments
    // stay as they were at registration. The handlers share this one object and with it its mutex
    // and state.
    auto school = std::make_shared<SchoolData>(load("school.json"), content_.DataFolder() / "school");
    // The school user of the request's token; otherwise answers 401.
    auto user = [this, school](const Request& request, Response& response) -> std::optional<Json> {
        auto owner = Authorize(request, response, TokenKind::School);
        if (!owner) return std::nullopt;
        // The token only names an id. A token whose account is no longer in the content is
        // answered 401 as well.
        auto account = school->Account(*owner);
        if (!account) Reply::Error(response, 401, "token invalid");
        return account;
    };

    http_->Post("/wexa/user/login", [this, school](const Request& request, Response& response) {
        auto email = Reply::FormField(request, response, "email");
        if (!email) return;
        auto password = Reply::FormField(request, response, "password");
        if (!password) return;
        auto account = school->Login(*email, *password);
        // An unknown address and a wrong password get the same answer. The account is a copy, so
        // the token added next isn't stored with the school's data.
        if (!account) return Reply::Error(response, 401, "invalid e-mail or password");
        (*account)["token"] = store_.IssueToken(TokenKind::School, (*account)["id"]);
        Reply::Json(response, *account);
    });
    // The product's main account of the school user, made on the first request, with a fresh parent token.
    http_->Post("/wexa/account", [this, school, user](const Request& request, Response& response) {
        auto account = user(request, response);
        if (!account) return;
        const std::string id = (*account)["id"];
        auto kept = school->MainAccount(id);
        // A remembered id may belong to an account the store doesn't have any more; the record is
        // then empty and a new account is registered as on a first request.
        std::optional<Json> record = kept ? store_.Account(*kept) : std::nullopt;
        if (!record) {
            // A school user "t1" gets the name "wexa-t1". The random password is passed on and not
            // kept here; the user gets in with the token issued below.
            record = store_.Register("wexa-" + id, Crypto::RandomHex(16), account->value("email", ""), 2);
            if (!record) return Reply::Error(response, 409, "the main account's name is taken");
            // Linked only once registering has worked, so a refused name leaves no link behind.
            school->MainAccount(id, (*record)["_id"]);
        }
        (*record)["token"] = store_.IssueToken(TokenKind::Parent, (*record)["_id"]);
        Reply::Json(response, *record);
    });

    http_->Get("/wexa/studygroup/byTeacher", [school, user](const Request& request, Response& response) {
        auto account = user(request, response);
        if (!account) return;
        // The role comes from the account the token names, not from the request.
        if (account->value("role", "") != "teacher") return Reply::Error(response, 403, "not a teacher");
        Reply::Json(response, school->GroupsOfTeacher((*account)["id"]));
    });
    http_->Get("/wexa/studygroup/byStudent", [school, user](const Request& request, Response& response) {
        auto account = user(request, response);
        // Filtered by the caller's own id, so a user who is in no group gets an empty array rather
        // than an error.
        if (account) Reply::Json(response, school->GroupsOfStudent((*account)["id"]));
    });
    http_->Get(R"(/wexa/studygroup/students/([^/]+))", [school, user](const Request& request, Response& response) {
        if (!user(request, response)) return;
        // matches[1] is the path segment the pattern captured; matches[0] would be the whole path.
        auto students = school->Students(request.matches[1]);
        if (!students) return Reply::Error(response, 404, "no study group has this id");
        Reply::Json(response, *students);
    });
    http_->Post("/wexa/studygroup/join", [school, user](const Request& request, Response& response) {
        auto account = user(request, response);
        if (!account) return;
        // The app names its URL-encoded form JSON, so the body is read as a form whatever its type.
        httplib::Params fields;
        // Reply::FormField can't serve here, as it goes by the content type and would answer 400
        // for this body.
        httplib::detail::parse_query_text(request.body, fields);
        const auto group = fields.find("study_group_id");
        if (group == fields.end() || group->second.empty())
            return Reply::Error(response, 400, "missing study_group_id");
        // False only for an unknown group; a student who is already a member gets "joined" again.
        if (!school->Join(group->second, (*account)["id"]))
            return Reply::Error(response, 404, "no study group has this id");
        Reply::Json(response, {{"message", "joined"}});
    });

    // The user's assignments, whatever role the path names.
    http_->Get(R"(/wexa/assignment/([A-Za-z]*))", [school, user](const Request& request, Response& response) {
        // The pattern must match the whole path and its letters can't hold "/", so
        // "/wexa/assignment/group/g1" passes on to the route below. The star also lets
        // "/wexa/assignment/" through.
        auto account = user(request, response);
        if (account) Reply::Json(response, school->Assignments((*account)["id"]));
    });
    http_->Get(R"(/wexa/assignment/group/([^/]+))", [school, user](const Request& request, Response& response) {
        // An unknown group gives an empty array, not a 404.
        if (user(request, response)) Reply::Json(response, school->AssignmentsOfGroup(request.matches[1]));
    });
    // The code is the rest of the decoded path, so a code holding "/" is one code.
    http_->Get(R"(/wexa/assignment/join/(.+))", [school, user](const Request& request, Response& response) {
        auto account = user(request, response);
        if (!account) return;
        // Although this is a GET, it changes the state: the assignment is added to the student's
        // list, once however often the code is sent.
        auto assignment = school->JoinByCode(request.matches[1], (*account)["id"]);
        // The body has the single key "error", unlike the "status" and "message" of Reply::Error.
        if (!assignment) return Reply::Json(response, {{"error", "no assignment has this code"}}, 404);
        Reply::Json(response, *assignment);
    });

    http_->Get(R"(/wexa/phonic/group/([^/]+))", [school, user](const Request& request, Response& response) {
        if (!user(request, response)) return;
        auto group = school->WordGroup(request.matches[1]);
        if (!group) return Reply::Error(response, 404, "no phonic group has this id");
        Reply::Json(response, *group);
    });
    http_->Get("/wexa/phonic/get", [user, wordById](const Request& request, Response& response) {
        if (!user(request, response)) return;
        // The id comes from the query here, not from the path.
        auto id = Reply::Field(request, response, "phonic_id");
        if (!id) return;
        Json word = wordById(*id);
        if (word.is_null()) Reply::Error(response, 404, "no phonic word has this id");
        else Reply::Json(response, word);
    });
    // Random phonic words of the school edition: the first `amount` words of the tag "easy".
    http_->Get("/wexa/phonic/tag", [load, user](const Request& request, Response& response) {
        if (!user(request, response)) return;
        auto amount = Reply::Count(request, response, "amount");
        if (!amount) return;
        Json words = Json::array();
        // Stops adding at the amount asked for: 2 of three words gives the first two, 5 gives all
        // three and 0 gives an empty array. value returns a copy of the list, so it outlives the
        // loaded document.
        for (const Json& word : load("words.json").value("easy", Json::array()))
            if (words.size() < *amount) words.push_back(word);
        Reply::Json(response, words);
    });

    http_->Post("/wexa/assignmentrecord", [school, user](const Request& request, Response& response) {
        if (!user(request, response)) return;
        auto record = Reply::JsonObject(request, response);
        if (!record) return;
        // A missing "phonicsRecords" reads as null, which isn't an array, so it is refused like
        // one of the wrong type. Report counts on the array when it walks a record's words.
        if (!school->Account(record->value("student_id", "")) || record->value("assignment_id", "").empty() ||
            !record->value("phonicsRecords", Json()).is_array())
            return Reply::Error(response, 400, "an assignment record needs a student, an assignment and its words");
        // The answer carries the new "_id", which the client then sends as "assignmentrecord_id"
        // with a recording.
        Reply::Json(response, school->AddRecord(std::move(*record)));
    });
    // A recording of a stored record, kept under a name of the stand-in's own.
    http_->Post("/wexa/assignmentrecord/upload", [school, user](const Request& request, Response& response) {
        if (!user(request, response)) return;
        auto record = Reply::FormField(request, response, "assignmentrecord_id");
        if (!record) return;
        if (!request.has_file("file")) return Reply::Error(response, 400, "missing the file");
        // Must come before NewUpload, which uses the id as a folder name and raises the upload
        // count. A refused request thus leaves neither a folder nor a gap in the numbers.
        if (!school->HasRecord(*record)) return Reply::Error(response, 404, "no assignment record has this id");
        // Binary mode writes the recording's bytes as they came.
        std::ofstream(school->NewUpload(*record), std::ios::binary) << request.get_file_value("file").content;
        Reply::Json(response, {{"message", "uploaded"}});
    });
    http_->Get(R"(/wexa/assignmentrecord/report/([^/]+))", [school, user](const Request& request, Response& response) {
        // An assignment without records still gets a report: total and average "0", an empty rank
        // and no words.
        if (user(request, response)) Reply::Json(response, school->Report(request.matches[1]));
    });
    http_->Get(R"(/wexa/assignmentrecord/student/([^/]+)/assignment/([^/]+))",
               [school, user](const Request& request, Response& response) {
                   if (user(request, response))
                       Reply::Json(response, school->Records(request.matches[1], request.matches[2]));
               });

    http_->Post("/wexa/event", [school, user](const Request& request, Response& response) {
        auto account = user(request, response);
        if (!account) return;
        auto event = Reply::JsonObject(request, response);
        if (!event) return;
        // The log is chosen by the token's account, so an id inside the event has no say in it.
        school->AddEvent((*account)["id"], *event);
        Reply::Json(response, Json::object());
    });
}

} // namespace standin
