/*
 * Plays the inbox server for the tests: its routes read and extend one conversation held in
 * memory, and setters change what some of them answer. The send routes store their message through
 * AddMessage, and the next read of the conversation returns it. Routes and tests share this state,
 * so access to it goes through mutex_.
 */
#include "tests/stories/inbox/InboxFixture.h"

#include <cstdio>
#include <utility>

namespace inbox_testing {

using testing_support::RecordedRequest;
using testing_support::Reply;

InboxFixture::InboxFixture() : messages_(engine::JsonValue::array()) {
    server.On("GET", "/api/chat_system/private", [this](const RecordedRequest&) {
        std::lock_guard lock(mutex_);
        // AddMessage gives rising dates, so the last message holds the newest; an empty
        // conversation has an empty date.
        const std::string updated = messages_.empty() ? "" : messages_.back().value("send_date", "");
        engine::JsonValue list = {{"last_updated", updated}};
        list["message"] = messages_;
        return Reply(200, list.dump());
    });
    server.On("GET", "/api/chat_system/event_message", [this](const RecordedRequest&) {
        std::lock_guard lock(mutex_);
        return Reply(200, std::string(templates_));
    });
    server.On("PUT", "/api/chat_system/private/system", [this](const RecordedRequest& request) {
        {
            // The lock ends with this block because AddMessage takes the same mutex, which one
            // thread must not lock twice. With a fixed reply set, nothing is stored.
            std::lock_guard lock(mutex_);
            if (systemReply_) return *systemReply_;
        }
        const auto body = engine::JsonValue::parse(request.body);
        AddMessage("", "system", body.value("event_message_id", ""));
        return Reply(200, "{}");
    });
    server.On("PUT", "/api/chat_system/private/user", [this](const RecordedRequest& request) {
        AddMessage(engine::JsonValue::parse(request.body).value("text", ""), "pid");
        return Reply(200, "{}");
    });
    server.On("PUT", "/api/chat_system/private/ai", [this](const RecordedRequest& request) {
        AddMessage(engine::JsonValue::parse(request.body).value("message", ""), "system");
        return Reply(200, "{}");
    });
    server.On("PUT", "/api/currency/increase", [this](const RecordedRequest&) {
        std::lock_guard lock(mutex_);
        return Reply(creditStatus_, R"({"ticket":2})");
    });
    AnswerTheRest();
    Net();
}

std::string InboxFixture::AddMessage(const std::string& text, const std::string& sender,
                                     const std::string& templateId) {
    std::lock_guard lock(mutex_);
    char date[32];
    // minute_ counts the messages: 0 gives 10:00 and 75 gives 11:15. Up to 839, which is 23:59,
    // the time stays valid. It goes up before the id is made, so the message of 10:00 is m1.
    std::snprintf(date, sizeof date, "2026-01-01T%02d:%02d:00Z", 10 + minute_ / 60, minute_ % 60);
    ++minute_;
    messages_.push_back({{"text", text},
                         {"sender_id", sender},
                         {"send_date", date},
                         {"_id", "m" + std::to_string(minute_)},
                         {"event_message_id", templateId}});
    return date;
}

void InboxFixture::Templates(const std::string& json) {
    std::lock_guard lock(mutex_);
    templates_ = json;
}

void InboxFixture::SystemReply(std::optional<Reply> reply) {
    std::lock_guard lock(mutex_);
    systemReply_ = std::move(reply);
}

void InboxFixture::CreditStatus(int status) {
    std::lock_guard lock(mutex_);
    creditStatus_ = status;
}

std::vector<std::string> InboxFixture::SentTemplates() const {
    std::vector<std::string> ids;
    for (const RecordedRequest& request : backend_testing::RequestsOn(server, "/api/chat_system/private/system"))
        ids.push_back(engine::JsonValue::parse(request.body).value("event_message_id", ""));
    return ids;
}

void InboxFixture::Refresh() {
    // Counted before the update, so a request from an earlier refresh cannot end the wait. The
    // count tells of the request and not of its handling, hence Settle at the end.
    const std::size_t asked = backend_testing::RequestsOn(server, "/api/chat_system/event_message").size();
    Centre().UpdateChatEvent();
    ASSERT_TRUE(
        Await([&] { return backend_testing::RequestsOn(server, "/api/chat_system/event_message").size() > asked; }));
    Settle();
}

} // namespace inbox_testing
