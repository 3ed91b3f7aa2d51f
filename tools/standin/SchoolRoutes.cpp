// The speech lab's class codes, the school edition's assignments and its random phonic words, from
// games/SPEECHLAB/school.json ("codes": code to word tag, "assignments", "groups" by id) over the
// words of games/SPEECHLAB/words.json. The school routes take the child's token as the school
// user's session.
#include "tools/standin/ContentFiles.h"
#include "tools/standin/Reply.h"
#include "tools/standin/Server.h"

#include <httplib.h>

#include <memory>

namespace standin {

void Server::SchoolRoutes() {
    auto load = [this](const std::string& name) -> Json {
        auto file = ResolveInside(content_.Folder() / "games", "SPEECHLAB/" + name);
        auto text = file ? ReadWholeFile(*file) : std::nullopt;
        Json parsed = text ? Json::parse(content_.WithOrigin(*text), nullptr, false) : Json();
        return parsed.is_discarded() || !parsed.is_object() ? Json::object() : parsed;
    };
    // The first word of any set with the id; null when none has it.
    auto wordById = [load](const std::string& id) {
        const Json sets = load("words.json");
        for (const auto& [tag, words] : sets.items())
            if (words.is_array())
                for (const Json& word : words)
                    if (word.value("_id", "") == id) return word;
        return Json();
    };

    http_->Get("/api/dicphonic/words", [this, load](const Request& request, Response& response) {
        if (!Authorize(request, response, TokenKind::Child)) return;
        auto code = Reply::Field(request, response, "code");
        if (!code) return;
        const Json codes = load("school.json").value("codes", Json::object());
        const Json sets = load("words.json");
        if (!codes.contains(*code) || !sets.contains(codes[*code].get<std::string>())) {
            Reply::Error(response, 404, "no word list has this code");
            return;
        }
        Reply::Json(response, sets[codes[*code].get<std::string>()]);
    });
    // Random phonic words of the school edition: the first `amount` words of the tag "easy".
    http_->Get("/api/phonic/tag", [this, load](const Request& request, Response& response) {
        if (!Authorize(request, response, TokenKind::Child)) return;
        auto amount = Reply::Count(request, response, "amount");
        if (!amount) return;
        Json words = Json::array();
        for (const Json& word : load("words.json").value("easy", Json::array()))
            if (words.size() < *amount) words.push_back(word);
        Reply::Json(response, words);
    });
    http_->Get(R"(/api/assignment/([a-z]*))", [this, load](const Request& request, Response& response) {
        if (!Authorize(request, response, TokenKind::Child)) return;
        Reply::Json(response, load("school.json").value("assignments", Json::array()));
    });
    http_->Get(R"(/api/phonic/group/([\w-]+))", [this, load](const Request& request, Response& response) {
        if (!Authorize(request, response, TokenKind::Child)) return;
        const Json groups = load("school.json").value("groups", Json::object());
        const std::string id = request.matches[1];
        if (!groups.contains(id)) {
            Reply::Error(response, 404, "no phonic group has this id");
            return;
        }
        Reply::Json(response, groups[id]);
    });
    http_->Get("/api/phonic/get", [this, wordById](const Request& request, Response& response) {
        if (!Authorize(request, response, TokenKind::Child)) return;
        auto id = Reply::Field(request, response, "phonic_id");
        if (!id) return;
        Json word = wordById(*id);
        if (word.is_null()) Reply::Error(response, 404, "no phonic word has this id");
        else Reply::Json(response, word);
    });
    auto records = std::make_shared<int>(0);
    http_->Post("/api/assignmentrecord", [this, records](const Request& request, Response& response) {
        if (!Authorize(request, response, TokenKind::Child)) return;
        const Json record = Json::parse(request.body, nullptr, false);
        if (record.is_discarded() || !record.is_object() || record.value("student_id", "").empty() ||
            record.value("assignment_id", "").empty() || !record.value("phonicsRecords", Json()).is_array()) {
            Reply::Error(response, 400, "an assignment record needs a student, an assignment and its words");
            return;
        }
        Json stored = record;
        stored["_id"] = "rec-" + std::to_string(++*records);
        Reply::Json(response, stored);
    });
    http_->Post("/api/event", [this](const Request& request, Response& response) {
        if (!Authorize(request, response, TokenKind::Child)) return;
        Reply::Json(response, Json::object());
    });
}

} // namespace standin
