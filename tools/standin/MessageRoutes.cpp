// The parent's private inbox conversation, the analytics relay and the notification
// subjects: what the home scene reads at its start and what a push message's inbox text
// posts. Each parent reads and writes only its own conversation, by its token.
#include "tools/standin/Crypto.h"
#include "tools/standin/Reply.h"
#include "tools/standin/Server.h"

#include <httplib.h>

#include <chrono>
#include <ctime>

namespace standin {
namespace {

constexpr const char* kConversation = "private_message";
constexpr std::size_t kMaxMessage = 4096;

// The current UTC time as "YYYY-MM-DDTHH:MM:SSZ".
std::string Now() {
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm utc{};
    gmtime_r(&now, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &utc);
    return text;
}

} // namespace

void Server::MessageRoutes() {
    // {"last_updated": the newest message's send date ("" for none), "message": the messages}.
    http_->Get("/api/chat_system/private", [this](const Request& request, Response& response) {
        auto parent = Authorize(request, response, TokenKind::Parent);
        if (!parent) return;
        Json messages = Json::array();
        for (auto& record : progress_.Records(*parent, kConversation)) messages.push_back(std::move(record));
        const std::string updated = messages.empty() ? "" : messages.back().value("send_date", "");
        Reply::Json(response, {{"last_updated", updated}, {"message", messages}});
    });
    // A message of the assistant side: {"message", "sender_id", "client_id"}.
    http_->Put("/api/chat_system/private/ai", [this](const Request& request, Response& response) {
        auto parent = Authorize(request, response, TokenKind::Parent);
        if (!parent) return;
        auto body = Reply::JsonObject(request, response);
        if (!body) return;
        const auto text = body->find("message");
        if (text == body->end() || !text->is_string() || text->get<std::string>().empty())
            return Reply::Error(response, 400, "message is missing");
        if (text->get<std::string>().size() > kMaxMessage) return Reply::Error(response, 400, "message is too long");
        const Json message = {{"text", *text},
                              {"sender_id", "system"},
                              {"send_date", Now()},
                              {"_id", Crypto::RandomHex(12)},
                              {"event_message_id", ""}};
        progress_.Add(*parent, kConversation, message);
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
