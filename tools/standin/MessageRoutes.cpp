// The parent's private inbox conversation, the published message templates, the analytics
// relay and the notification subjects: what the home scene reads at its start, what a push
// message's inbox text posts and what the inbox screen sends. Each parent reads and writes only
// its own conversation, by its token. A parent's message gets a staff answer of ours a few
// seconds later: it is stored at once, dated then, and listed from that time on.
#include "tools/standin/Crypto.h"
#include "tools/standin/DatabaseTree.h"
#include "tools/standin/Reply.h"
#include "tools/standin/Server.h"

#include <httplib.h>

#include <algorithm>
#include <charconv>
#include <chrono>
#include <ctime>
#include <fstream>
#include <optional>
#include <sstream>

namespace standin {
namespace {

constexpr const char* kConversation = "private_message";
constexpr const char* kTemplates = "inbox/event_messages.json";
constexpr const char* kStaff = "staff";
constexpr std::size_t kMaxMessage = 4096;
// How long after the parent writes the staff answer is dated.
constexpr std::chrono::seconds kReplyDelay{3};
constexpr const char* kStaffReply =
    "<text>Thank you for your message! A teacher will read it and answer you here soon.</text>";

using Reply::Date;

std::string Now() { return Date(std::chrono::system_clock::now()); }

Json Message(const std::string& text, const std::string& sender, const std::string& date,
             const std::string& templateId = {}) {
    return {{"text", text},
            {"sender_id", sender},
            {"send_date", date},
            {"_id", Crypto::RandomHex(12)},
            {"event_message_id", templateId}};
}

// A whole number of the query, or the default without one; nothing for any other text.
std::optional<int> Index(const httplib::Request& request, const char* name, int fallback) {
    if (!request.has_param(name)) return fallback;
    const std::string text = request.get_param_value(name);
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc{} || end != text.data() + text.size() || value < 0) return std::nullopt;
    return value;
}

// The text field of a message body: present, a string, not empty and not too long.
std::optional<std::string> Text(const Json& body, const char* key, httplib::Response& response) {
    const auto text = body.find(key);
    if (text == body.end() || !text->is_string() || text->get<std::string>().empty()) {
        Reply::Error(response, 400, std::string(key) + " is missing");
        return std::nullopt;
    }
    if (text->get<std::string>().size() > kMaxMessage) {
        Reply::Error(response, 400, std::string(key) + " is too long");
        return std::nullopt;
    }
    return text->get<std::string>();
}

} // namespace

void Server::MessageRoutes() {
    const auto templates = [this]() -> std::optional<Json> {
        std::ifstream file(content_.Folder() / kTemplates);
        if (!file) return std::nullopt;
        std::stringstream text;
        text << file.rdbuf();
        Json list = Json::parse(content_.WithOrigin(text.str()), nullptr, false);
        return list.is_array() ? std::optional<Json>(std::move(list)) : std::nullopt;
    };
    // A change of the parent's conversation is told to the app through the realtime database.
    const auto notify = [this](const std::string& parent) {
        std::string error;
        if (tree_) tree_->Set("inbox_notification/" + parent, Json{{"last_updated", Now()}}, error);
    };
    // {"last_updated": the newest listed message's send date ("" for none), "message": the
    // messages dated by now, oldest first}: ?start= and ?end= (0 and 100 by default) pick them by
    // their place counted from the newest.
    http_->Get("/api/chat_system/private", [this](const Request& request, Response& response) {
        auto parent = Authorize(request, response, TokenKind::Parent);
        if (!parent) return;
        const auto start = Index(request, "start", 0);
        const auto end = Index(request, "end", 100);
        if (!start || !end || *end < *start) return Reply::Error(response, 400, "start and end are not a range");
        const std::string now = Now();
        std::vector<Json> listed;
        for (auto& record : progress_.Records(*parent, kConversation))
            if (record.value("send_date", "") <= now) listed.push_back(std::move(record));
        const std::size_t newest = listed.size();
        const std::size_t last = newest - std::min<std::size_t>(newest, *start);
        const std::size_t first = newest - std::min<std::size_t>(newest, *end);
        Json messages = Json::array();
        for (std::size_t i = first; i < last; ++i) messages.push_back(std::move(listed[i]));
        const std::string updated = messages.empty() ? "" : messages.back().value("send_date", "");
        Reply::Json(response, {{"last_updated", updated}, {"message", messages}});
    });
    // The published templates (examples/content/inbox/, "${origin}" the stand-in's address);
    // their texts hold every language.
    http_->Get("/api/chat_system/event_message", [this, templates](const Request& request, Response& response) {
        if (!Authorize(request, response, TokenKind::Parent)) return;
        auto list = templates();
        if (!list) return Reply::Error(response, 500, "the templates do not read");
        Reply::Json(response, *list);
    });
    // The parent's own message: {"text"}; the staff answer follows.
    http_->Put("/api/chat_system/private/user", [this, notify](const Request& request, Response& response) {
        auto parent = Authorize(request, response, TokenKind::Parent);
        if (!parent) return;
        auto body = Reply::JsonObject(request, response);
        if (!body) return;
        const auto text = Text(*body, "text", response);
        if (!text) return;
        const auto now = std::chrono::system_clock::now();
        const Json message = Message(*text, *parent, Date(now));
        progress_.Add(*parent, kConversation, message);
        progress_.Add(*parent, kConversation, Message(kStaffReply, kStaff, Date(now + kReplyDelay)));
        notify(*parent);
        Reply::Json(response, message);
    });
    // A message of the assistant side: {"message", "sender_id", "client_id"}.
    http_->Put("/api/chat_system/private/ai", [this, notify](const Request& request, Response& response) {
        auto parent = Authorize(request, response, TokenKind::Parent);
        if (!parent) return;
        auto body = Reply::JsonObject(request, response);
        if (!body) return;
        const auto text = Text(*body, "message", response);
        if (!text) return;
        const Json message = Message(*text, "system", Now());
        progress_.Add(*parent, kConversation, message);
        notify(*parent);
        Reply::Json(response, message);
    });
    // A message made from a published template: {"event_message_id", "sender_id"}; the app
    // shows the template's text in its place.
    http_->Put("/api/chat_system/private/system",
               [this, templates, notify](const Request& request, Response& response) {
                   auto parent = Authorize(request, response, TokenKind::Parent);
                   if (!parent) return;
                   auto body = Reply::JsonObject(request, response);
                   if (!body) return;
                   const auto id = Text(*body, "event_message_id", response);
                   if (!id) return;
                   const auto list = templates();
                   if (!list || std::none_of(list->begin(), list->end(),
                                             [&id](const Json& t) { return t.value("_id", "") == *id; }))
                       return Reply::Error(response, 400, "no such template");
                   const Json message = Message("", "system", Now(), *id);
                   progress_.Add(*parent, kConversation, message);
                   notify(*parent);
                   Reply::Json(response, message);
               });
    // The analytics relay takes every record; the request log names a tracked event.
    http_->Post("/api/mixpanel", [this](const Request& request, Response& response) {
        if (!Authorize(request, response, TokenKind::Parent)) return;
        if (Reply::JsonObject(request, response)) Reply::Json(response, {{"status", "ok"}});
    });
    // A subject the server answers with a push message of its own ("welcome_message").
    http_->Post("/api/notification/subject", [this](const Request& request, Response& response) {
        if (!Authorize(request, response, TokenKind::Parent)) return;
        if (Reply::JsonObject(request, response)) Reply::Json(response, {{"status", "ok"}});
    });
}

} // namespace standin
