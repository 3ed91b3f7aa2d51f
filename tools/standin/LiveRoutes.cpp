// The live classes of documents/live_classes.json ("classes": key to class, with its resources,
// timeline and realtime-database endpoints; "groups": the on-demand groups by class key), the
// parent's history and bookings, the ratings, and what a class's members send: chat lines, answers
// and reactions, which the service side writes into the realtime database. A parent's chat line is
// always a plain line from that parent: teacher actions come from the service side only.
#include "tools/standin/ContentFiles.h"
#include "tools/standin/DatabaseTree.h"
#include "tools/standin/Reply.h"
#include "tools/standin/Server.h"
#include "tools/standin/TeacherScript.h"

#include <httplib.h>

#include <chrono>
#include <mutex>
#include <regex>

namespace standin {
namespace {

constexpr const char* kHistory = "live_history";
constexpr const char* kRatings = "live_rating";
constexpr const char* kParentData = "live_parent";
constexpr std::size_t kMaxLine = 4096;

// A calendar date "yyyy-MM-dd", which sorts as its text.
bool IsDate(const std::string& text) {
    static const std::regex date(R"(\d{4}-\d{2}-\d{2})");
    return std::regex_match(text, date);
}

// The date `seconds` from now (earlier when negative).
std::string SecondsFromNow(double seconds) {
    return Reply::Date(std::chrono::system_clock::now() +
                       std::chrono::milliseconds(static_cast<std::int64_t>(seconds * 1000)));
}

// A class with "starts_after_join_s" starts that many seconds after it is looked up to join.
void StartAfterJoin(Json& room) {
    if (room.contains("starts_after_join_s"))
        room["start_time"] = SecondsFromNow(room.value("starts_after_join_s", 0.0));
}

// A class with "starts_in_s" starts that many seconds from now (earlier when negative), so that
// the lobby shows each stage of its cards whenever it is opened.
void StartsIn(Json& classes) {
    for (auto& [key, room] : classes.items())
        if (room.contains("starts_in_s")) room["start_time"] = SecondsFromNow(room.value("starts_in_s", 0.0));
}

std::int64_t NowMs() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

// The lobby's form of a class: its listing keys only.
Json Listing(const Json& room) {
    static const char* const keys[] = {"_id",          "accent",           "class_id",    "title",
                                       "teacher_name", "teacher_image",    "class_info",  "duration",
                                       "image",        "start_time",       "is_ar",       "class_code",
                                       "tags",         "rate_point_total", "rate_amount", "description"};
    Json listing = Json::object();
    for (const char* key : keys) listing[key] = room.contains(key) ? room[key] : Json();
    return listing;
}

} // namespace

void Server::LiveRoutes() {
    const auto document = [this]() -> Json {
        auto file = ResolveInside(content_.Folder() / "documents", "live_classes.json");
        auto text = file ? ReadWholeFile(*file) : std::nullopt;
        Json parsed = text ? Json::parse(content_.WithOrigin(*text), nullptr, false) : Json();
        return parsed.is_object() ? parsed : Json::object();
    };
    const auto classes = [document] {
        Json all = document().value("classes", Json::object());
        StartsIn(all);
        return all;
    };
    const auto byField = [classes](const char* field, const std::string& value) -> Json {
        const Json all = classes();
        for (const auto& [key, room] : all.items())
            if (room.value(field, "") == value) return room;
        return Json();
    };
    // The parent's classes by id and their last status; a cancelled booking is gone. A class
    // "booked_for_every_parent" is booked until the parent says otherwise.
    const auto history = [this, classes](const std::string& parent) {
        Json statuses = Json::object();
        const Json all = classes();
        for (const auto& [key, room] : all.items())
            if (room.value("booked_for_every_parent", false)) statuses[room.value("class_id", "")] = "booked";
        for (const Json& record : progress_.Records(parent, kHistory)) {
            const std::string id = record.value("class_id", "");
            statuses.erase(id);
            if (record.value("status", "") != "cancelled") statuses[id] = record.value("status", "");
        }
        Json list = Json::array();
        for (const auto& [id, status] : statuses.items()) list.push_back({{"class_id", id}, {"status", status}});
        return list;
    };
    const auto recordStatus = [this, byField](const char* status) {
        return [this, byField, status](const Request& request, Response& response) {
            auto parent = Authorize(request, response, TokenKind::Parent);
            if (!parent) return;
            auto body = Reply::JsonObject(request, response);
            if (!body) return;
            const std::string id = body->value("class_id", "");
            if (byField("class_id", id).is_null()) return Reply::Error(response, 404, "no such class");
            progress_.Add(*parent, kHistory, {{"class_id", id}, {"status", status}});
            Reply::Json(response, {{"class_id", id}, {"status", status}});
        };
    };
    // The endpoint the body names under `key` when a class has it as its `field`.
    const auto endpointOf = [byField](const Json& body, const char* key,
                                      const char* field) -> std::optional<std::string> {
        const Json value = body.value(key, Json());
        if (!value.is_string() || value.get<std::string>().empty()) return std::nullopt;
        if (byField(field, value.get<std::string>()).is_null()) return std::nullopt;
        return value.get<std::string>();
    };

    // Every class by its key, or with ?class_code= the one class.
    http_->Get("/api/live/class", [this, classes, byField](const Request& request, Response& response) {
        if (!Authorize(request, response, TokenKind::Parent)) return;
        if (!request.has_param("class_code")) return Reply::Json(response, classes());
        Json room = byField("class_code", request.get_param_value("class_code"));
        if (room.is_null()) return Reply::Error(response, 404, "no such class");
        StartAfterJoin(room);
        Reply::Json(response, room);
    });
    // The classes starting on the days from startAt to endAt.
    http_->Get("/api/live/bytime", [this, classes](const Request& request, Response& response) {
        if (!Authorize(request, response, TokenKind::Parent)) return;
        const std::string start = request.get_param_value("startAt");
        const std::string end = request.get_param_value("endAt");
        if (!IsDate(start) || !IsDate(end)) return Reply::Error(response, 400, "startAt and endAt are dates");
        Json list = Json::array();
        const Json all = classes();
        for (const auto& [key, room] : all.items()) {
            const std::string day = room.value("start_time", "").substr(0, 10);
            if (day >= start && day <= end) list.push_back(room);
        }
        Reply::Json(response, list);
    });
    http_->Get("/api/live/groups", [this, document, classes](const Request& request, Response& response) {
        if (!Authorize(request, response, TokenKind::Parent)) return;
        const Json all = classes();
        Json groups = Json::array();
        for (const Json& group : document().value("groups", Json::array())) {
            Json listed = Json::array();
            for (const Json& key : group.value("classes", Json::array()))
                if (key.is_string() && all.contains(key.get<std::string>()))
                    listed.push_back(Listing(all[key.get<std::string>()]));
            groups.push_back({{"name", group.value("name", "")},
                              {"is_publish", group.value("is_publish", false)},
                              {"classes", listed}});
        }
        Reply::Json(response, groups);
    });
    // The parent's history; with ?status=booked the booked classes with their listing.
    http_->Get("/api/live/history", [this, history, byField](const Request& request, Response& response) {
        auto parent = Authorize(request, response, TokenKind::Parent);
        if (!parent) return;
        const Json list = history(*parent);
        if (request.get_param_value("status") != "booked") return Reply::Json(response, list);
        Json booked = Json::array();
        for (const Json& entry : list)
            if (entry["status"] == "booked")
                booked.push_back({{"class_id", entry["class_id"]},
                                  {"status", "booked"},
                                  {"class_room", Listing(byField("class_id", entry["class_id"].get<std::string>()))}});
        Reply::Json(response, booked);
    });
    http_->Post("/api/live/history/booking", recordStatus("booked"));
    http_->Post("/api/live/history/booking/cancel", recordStatus("cancelled"));
    http_->Post("/api/live/history/finish", recordStatus("finished"));
    // Joining a class makes the parent one of its members (the status leaf is the client's own) and
    // starts its teacher script.
    http_->Get("/api/live/join", [this, byField](const Request& request, Response& response) {
        auto parent = Authorize(request, response, TokenKind::Parent);
        if (!parent) return;
        Json room = byField("class_code", request.get_param_value("class_code"));
        if (room.is_null()) return Reply::Json(response, Json());
        std::string error;
        const std::string base = "members/" + room.value("members_endpoint", "") + "/" + *parent;
        if (tree_) {
            tree_->Set(base + "/_id", *parent, error);
            tree_->Set(base + "/username", request.get_param_value("username"), error);
        }
        StartAfterJoin(room);
        if (teacher_) teacher_->Start(room);
        Reply::Json(response, room);
    });
    // A member's chat line: always a plain line of the parent of the token.
    http_->Post("/api/live/message", [this, endpointOf](const Request& request, Response& response) {
        auto parent = Authorize(request, response, TokenKind::Parent);
        if (!parent) return;
        auto body = Reply::JsonObject(request, response);
        if (!body) return;
        const auto endpoint = endpointOf(*body, "message_endpoint", "messages_endpont");
        if (!endpoint) return Reply::Error(response, 404, "no class has this chat");
        const Json config = body->value("message_config", Json::object());
        const Json sender = body->value("live_sender", Json::object());
        const Json text = config.is_object() ? config.value("data", Json()) : Json();
        if (!text.is_string() || text.get<std::string>().empty() || text.get<std::string>().size() > kMaxLine)
            return Reply::Error(response, 400, "message_config.data is not a line");
        const Json name = sender.is_object() ? sender.value("user_name", Json()) : Json();
        const Json line = {{"message_id", Json()},
                           {"message_config", {{"message_type", "msg"}, {"data", text}}},
                           {"message_time", NowMs()},
                           {"live_sender", {{"user_id", *parent}, {"user_name", name.is_string() ? name : Json()}}},
                           {"message_endpoint", *endpoint},
                           {"isParasite", false},
                           {"dataParasite", Json()}};
        std::string error;
        auto key = tree_ ? tree_->Push("messages/" + *endpoint, line, error) : std::nullopt;
        if (!key) return Reply::Error(response, 503, "the chat is not there");
        Reply::Json(response, {{"key", *key}});
    });
    // A member's answer to an action, as that parent's; the class's teacher script may answer it.
    http_->Post("/api/live/actionfeedback", [this, endpointOf](const Request& request, Response& response) {
        auto parent = Authorize(request, response, TokenKind::Parent);
        if (!parent) return;
        auto body = Reply::JsonObject(request, response);
        if (!body) return;
        const auto endpoint = endpointOf(*body, "action_feedback_endpoint", "action_feedback_endpoint");
        if (!endpoint) return Reply::Error(response, 404, "no class has this feedback");
        Json answer = *body;
        answer["user_id"] = *parent;
        std::string error;
        auto key = tree_ ? tree_->Push("action_feedback/" + *endpoint, answer, error) : std::nullopt;
        if (!key) return Reply::Error(response, 503, "the answers are not there");
        if (const Json type = body->value("action_type", Json()); teacher_ && type.is_string())
            teacher_->Answered(*endpoint, type.get<std::string>());
        Reply::Json(response, {{"key", *key}});
    });
    // A reaction: its counter of the class goes up by one.
    http_->Post("/api/live/interaction", [this, endpointOf](const Request& request, Response& response) {
        if (!Authorize(request, response, TokenKind::Parent)) return;
        auto body = Reply::JsonObject(request, response);
        if (!body) return;
        const auto endpoint = endpointOf(*body, "end_point", "interaction_endpoint");
        if (!endpoint) return Reply::Error(response, 404, "no class has these reactions");
        const std::string reaction = body->value("interaction", "");
        if (reaction != "react_1" && reaction != "react_2" && reaction != "react_3")
            return Reply::Error(response, 400, "interaction is react_1 to react_3");
        if (!tree_) return Reply::Error(response, 503, "the reactions are not there");
        static std::mutex counting;
        std::lock_guard lock(counting);
        const std::string path = "interaction/" + *endpoint + "/" + reaction;
        const Json count = tree_->Get(path);
        std::string error;
        tree_->Set(path, (count.is_number_integer() ? count.get<std::int64_t>() : 0) + 1, error);
        Reply::Json(response, {{"status", "ok"}});
    });
    // The average of a class's ratings ({"avarate"}), and a parent's rating of it.
    http_->Get("/api/live/classrating", [this, byField](const Request& request, Response& response) {
        if (!Authorize(request, response, TokenKind::Parent)) return;
        const Json room = byField("class_code", request.get_param_value("class_code"));
        if (room.is_null()) return Reply::Error(response, 404, "no such class");
        std::int64_t sum = 0;
        const auto ratings = progress_.Records("class:" + room.value("class_id", ""), kRatings);
        for (const Json& rating : ratings) sum += rating.value("points", 0);
        Reply::Json(response, {{"avarate", ratings.empty() ? 0 : sum / static_cast<std::int64_t>(ratings.size())}});
    });
    http_->Post("/api/live/classrating", [this, byField](const Request& request, Response& response) {
        auto parent = Authorize(request, response, TokenKind::Parent);
        if (!parent) return;
        auto body = Reply::JsonObject(request, response);
        if (!body) return;
        const std::string id = body->value("class_id", "");
        const Json points = body->value("points", Json());
        if (byField("class_id", id).is_null()) return Reply::Error(response, 404, "no such class");
        if (!points.is_number_integer() || points.get<std::int64_t>() < 0 || points.get<std::int64_t>() > 5)
            return Reply::Error(response, 400, "points are 0 to 5");
        progress_.Add("class:" + id, kRatings, {{"parent", *parent}, {"points", points}});
        Reply::Json(response, {{"status", "ok"}});
    });
    // The parent's live-class data, as last saved ({"keys": [], "star_amount": 0} at first).
    http_->Get("/api/live_class/parent", [this](const Request& request, Response& response) {
        auto parent = Authorize(request, response, TokenKind::Parent);
        if (!parent) return;
        const auto saved = progress_.Records(*parent, kParentData);
        Reply::Json(response, saved.empty() ? Json{{"keys", Json::array()}, {"star_amount", 0}} : saved.back());
    });
    http_->Put("/api/live_class/parent", [this](const Request& request, Response& response) {
        auto parent = Authorize(request, response, TokenKind::Parent);
        if (!parent) return;
        auto body = Reply::JsonObject(request, response);
        if (!body) return;
        const Json keys = body->value("keys", Json::array());
        const Json stars = body->value("star_amount", Json(0));
        if (!keys.is_array() || !stars.is_number_integer()) return Reply::Error(response, 400, "keys and star_amount");
        const Json data = {{"keys", keys}, {"star_amount", stars}};
        progress_.Add(*parent, kParentData, data);
        Reply::Json(response, data);
    });
}

} // namespace standin
