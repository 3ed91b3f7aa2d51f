#include "tests/e2e/AppRun.h"

#include <gtest/gtest.h>
#include <httplib.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <regex>
#include <string>
#include <vector>

namespace e2e {
namespace {

std::size_t Count(const std::vector<Request>& requests, const std::string& method, const std::string& path) {
    return static_cast<std::size_t>(std::count_if(requests.begin(), requests.end(), [&](const Request& r) {
        return r.method == method && r.path == path && r.status == 200;
    }));
}

// The demo parent's first home start in the app process against the stand-in process: the
// inbox reads the private list and the published templates, the timed welcome becomes a
// message of the parent's list, and the monthly ticket gift is credited and then claimed on
// the parent's record. The next start sends neither again.
TEST(InboxRun, TheFirstHomeStartSendsTheTimedWelcomeAndClaimsTheMonthlyGiftOnce) {
    AppRun run;
    run.SignInDemoAccount();
    httplib::Client standin("127.0.0.1", run.Port());
    const httplib::Headers parent{{"Authorization", run.Tokens().at(0)}};
    const auto claim = [&standin, &parent] {
        const auto record = standin.Get("/api/users/data", parent);
        return record ? nlohmann::json::parse(record->body, nullptr, false).value("last_claim_token", "") : "";
    };
    const auto settled = [&run, &claim](const std::string&) {
        const auto requests = run.Requests();
        return Count(requests, "PUT", "/api/chat_system/private/system") == 0 ||
               Count(requests, "GET", "/api/chat_system/private") < 2 || claim().empty();
    };
    const auto first = run.Run({"--seconds", "60"}, settled);
    const auto requests = run.Requests();
    ASSERT_EQ(Count(requests, "PUT", "/api/chat_system/private/system"), 1u) << first.log;
    EXPECT_GE(Count(requests, "GET", "/api/chat_system/event_message"), 1u);
    EXPECT_EQ(Count(requests, "PUT", "/api/currency/increase"), 1u);
    // Claimed in the form the server keeps: "MM/dd/yyyy HH:mm:ss".
    const std::string claimed = claim();
    EXPECT_TRUE(std::regex_match(claimed, std::regex(R"(\d{2}/\d{2}/\d{4} \d{2}:\d{2}:\d{2})"))) << claimed;
    EXPECT_TRUE(LinesWith(first.log, "[Dialog]").empty()) << first.log;

    const auto list = standin.Get("/api/chat_system/private?start=0&end=100", parent);
    ASSERT_TRUE(list);
    const auto messages = nlohmann::json::parse(list->body, nullptr, false).value("message", nlohmann::json());
    ASSERT_EQ(messages.size(), 1u) << list->body;
    EXPECT_EQ(messages[0].value("event_message_id", ""), "welcome");
    const auto tickets = standin.Get("/api/currency", parent);
    ASSERT_TRUE(tickets);
    EXPECT_EQ(nlohmann::json::parse(tickets->body, nullptr, false).value("ticket", 0), 2) << tickets->body;

    // The next start, signed in afresh (the session then carries the claim the server keeps):
    // the private list and the templates are read again, nothing is sent.
    run.SignInDemoAccount();
    const std::size_t before = run.Requests().size();
    const auto second = run.Run({"--seconds", "60"}, [&run, before](const std::string&) {
        const auto all = run.Requests();
        const std::vector<Request> later(all.begin() + static_cast<std::ptrdiff_t>(std::min(before, all.size())),
                                         all.end());
        return Count(later, "GET", "/api/chat_system/event_message") == 0;
    });
    const auto after = run.Requests();
    EXPECT_EQ(Count(after, "PUT", "/api/chat_system/private/system"), 1u) << second.log;
    EXPECT_EQ(Count(after, "PUT", "/api/currency/increase"), 1u) << second.log;
}

} // namespace
} // namespace e2e
