#pragma once
#include "stories/inbox/MonitoringEventCenter.h"
#include "tests/backend/RequestFixture.h"
#include "tests/support/LogCapture.h"

#include "engine/json/JsonValue.h"

#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace inbox_testing {

// The inbox routes of the server on the loopback server, over one private
// conversation: each message sent is dated one minute after the one before
// (from 2026-01-01 10:00 UTC), and the list's last change is the newest date.
// The templates are answered as set, the ticket credit with the status set.
// Everything else answers "{}".
class InboxFixture : public backend_testing::RequestFixture {
protected:
    InboxFixture();

    KMInbox::MonitoringEventCenter& Centre() { return *KMInbox::MonitoringEventCenter::Instance(); }

    // Puts a message into the conversation as the server would; its date.
    std::string AddMessage(const std::string& text, const std::string& sender, const std::string& templateId = {});
    void Templates(const std::string& json);
    // The answer of the template send route in place of the stored message.
    void SystemReply(std::optional<testing_support::Reply> reply);
    // The status the ticket credit route answers (200 by default).
    void CreditStatus(int status);
    // The template ids sent so far, in order.
    std::vector<std::string> SentTemplates() const;
    // Runs a full refresh and waits until both of its requests were answered.
    void Refresh();

    testing_support::LogCapture log;

private:
    mutable std::mutex mutex_;
    engine::JsonValue messages_;
    std::string templates_ = "[]";
    std::optional<testing_support::Reply> systemReply_;
    int minute_ = 0;
    int creditStatus_ = 200;
};

} // namespace inbox_testing
