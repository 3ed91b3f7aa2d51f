#include "tests/e2e/AppRun.h"

#include "engine/graphics/Texture2D.h"

#include <gtest/gtest.h>
#include <httplib.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <thread>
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

// The parent gate of a run with seed 1: the question it draws, waited for (another question would
// keep the run waiting), and its answer typed.
std::string PassGate(const std::string& question, int answer) {
    return "+0 wait ParentVerifyPanel/Question/Content{" + question + "}\n+0 tap ParentVerifyPanel/Answer\n+0 type " +
           std::to_string(answer) + "\n+0 key Return\n";
}

// The colour the home's inbox badge is drawn in at its centre, in a picture of the home that a
// run's screenshot took: the badge sits at (24, 24) from the inbox button's centre in the
// home's canvas units, whose scale the distance of the inbox and side menu buttons (120 units)
// gives.
unsigned BadgeColour(const AppResult& result, const std::filesystem::path& picture) {
    const auto buttons = DrawnButtons(result.log);
    const auto named = [&buttons](const std::string& name) {
        return std::find_if(buttons.begin(), buttons.end(), [&name](const DrawnButton& b) { return b.name == name; });
    };
    const auto inbox = named("InboxBtn");
    const auto menu = named("SideMenuBtn");
    if (inbox == buttons.end() || menu == buttons.end()) return 0;
    const float scale = (menu->x - inbox->x) / 120.0f;
    std::ifstream in(picture, std::ios::binary);
    const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    engine::Texture2D image(1, 1);
    if (!image.LoadImage(bytes)) return 0;
    const auto x = static_cast<std::size_t>(inbox->x + 24.0f * scale);
    const auto y = static_cast<std::size_t>(inbox->y + 24.0f * scale);
    const auto at = image.GetPixels32()[y * static_cast<std::size_t>(image.width()) + x];
    return static_cast<unsigned>(at.r) << 16 | static_cast<unsigned>(at.g) << 8 | at.b;
}

// Every run of the test draws this question first.
const std::string kQuestion = "2 + 1 = ?";
constexpr int kAnswer = 3;

constexpr unsigned kBadgeRed = 0xE53340; // the badge's tint (0.9, 0.2, 0.25) over its white round picture

// The parent's inbox as a family uses it, in the app process against the stand-in process. The
// end of the lesson "Colours" has put its message into the parent's list; the home starts, sends
// the timed welcome and lights the badge; the parent passes the gate, opens the inbox, reads the
// message with the lesson's and the unit's names filled in, and writes "Hi". The staff answer
// the stand-in makes a few seconds later shows at the next home start, which lights the badge
// again; once the parent has opened the inbox and closed it, the badge is off.
TEST(InboxRun, TheParentReadsTheLessonsMessageWritesHiAndSeesTheStaffAnswer) {
    AppRun run;
    run.SignInDemoAccount();
    httplib::Client standin("127.0.0.1", run.Port());
    const httplib::Headers parent{{"Authorization", run.Tokens().at(0)}};
    ASSERT_TRUE(standin.Put("/api/chat_system/private/system", parent,
                            R"({"event_message_id": "end-lesson-1-1-2", "sender_id": "system"})", "application/json"));
    const std::string read =
        run.WriteFile("read.txt", "0 wait InboxNoti\n+1 tap InboxBtn\n" + PassGate(kQuestion, kAnswer) +
                                      "+0 wait Text{Well done! Your child finished the lesson Colours of the "
                                      "unit Hello.}\n+0 tap InboxPanel/Input\n+0 type Hi\n+0 tap "
                                      "InboxPanel/SendBtn\n+0 wait Text{Hi}\n+1 quit\n")
            .string();
    const AppResult first = run.Run({"--input", read, "--seed", "1", "--seconds", "120"});
    ASSERT_EQ(LinesWith(first.log, "[Input] +1 quit").size(), 1u) << first.log;
    ASSERT_EQ(first.status, 0) << first.log;

    // The staff answer is listed once its time has come (a few seconds of the stand-in's clock).
    const auto answered = [&standin, &parent] {
        const auto list = standin.Get("/api/chat_system/private?start=0&end=100", parent);
        const auto messages = list
                                  ? nlohmann::json::parse(list->body, nullptr, false).value("message", nlohmann::json())
                                  : nlohmann::json();
        return std::any_of(messages.begin(), messages.end(),
                           [](const nlohmann::json& m) { return m.value("sender_id", "") == "staff"; });
    };
    for (int tries = 0; tries < 300 && !answered(); ++tries) std::this_thread::sleep_for(std::chrono::milliseconds(50));
    ASSERT_TRUE(answered());

    const auto lit = run.WriteFile("lit.png", "");
    const AppResult home =
        run.Run({"--input", run.WriteFile("home.txt", "0 wait InboxNoti\n+0 wait InboxBtn\n+3 quit\n").string(),
                 "--seed", "1", "--seconds", "120", "--screenshot", lit.string()});
    ASSERT_EQ(home.status, 0) << home.log;
    EXPECT_EQ(BadgeColour(home, lit), kBadgeRed) << home.log;

    const auto off = run.WriteFile("off.png", "");
    const std::string answer =
        run.WriteFile("answer.txt", "0 wait InboxNoti\n+1 tap InboxBtn\n" + PassGate(kQuestion, kAnswer) +
                                        "+0 wait Text{Thank you for your message! A teacher will read it and answer "
                                        "you here soon.}\n+1 tap OverlayCanvas(Clone)/UniversalBack\n+0 wait "
                                        "InboxBtn\n+1 quit\n")
            .string();
    const AppResult last =
        run.Run({"--input", answer, "--seed", "1", "--seconds", "120", "--screenshot", off.string()});
    ASSERT_EQ(LinesWith(last.log, "[Input] +1 quit").size(), 1u) << last.log;
    EXPECT_NE(BadgeColour(last, off), kBadgeRed) << last.log;
    EXPECT_NE(BadgeColour(last, off), 0u) << last.log;
}

// The wall clock's time as the stand-in dates messages, "YYYY-MM-DDTHH:MM:SSZ".
std::string UtcNow() {
    const std::time_t now = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&now, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &utc);
    return text;
}

// The demo parent reads the inbox (the badge goes off); while the home stays open a reply is
// written into the parent's conversation at the stand-in, whose realtime database then tells the
// app, and the badge lights again without a restart.
TEST(InboxRun, AReplyWrittenWhileTheHomeIsOpenLightsTheBadge) {
    AppRun run;
    run.SignInDemoAccount();
    httplib::Client standin("127.0.0.1", run.Port());
    const httplib::Headers parent{{"Authorization", run.Tokens().at(0)}};
    const std::string script =
        "0 wait InboxNoti\n+1 tap InboxBtn\n" + PassGate(kQuestion, kAnswer) +
        "+0 wait InboxPanel/Input\n"
        "+1 tap OverlayCanvas(Clone)/UniversalBack\n+0 wait InboxBtn\n+2 wait InboxBtn\n+0 wait InboxNoti\n+1 quit\n";
    const auto lit = run.WriteFile("lit.png", "");
    bool replied = false;
    const AppResult result = run.Run(
        // Engine seconds pass far faster than the wall clock's: enough of them for the reply's way
        // through the stand-in and its database.
        {"--input", run.WriteFile("reply.txt", script).string(), "--seed", "1", "--seconds", "3600", "--screenshot",
         lit.string()},
        [&](const std::string& log) {
            if (!replied && log.find("[Input] +2 wait InboxBtn") != std::string::npos) {
                // The stand-in dates messages in whole seconds: the reply must come a second after
                // the newest message the parent has read to be a newer one.
                const auto list = standin.Get("/api/chat_system/private?start=0&end=100", parent);
                const std::string read =
                    list ? nlohmann::json::parse(list->body, nullptr, false).value("last_updated", "") : "";
                while (UtcNow() <= read) std::this_thread::sleep_for(std::chrono::milliseconds(50));
                replied = static_cast<bool>(standin.Put("/api/chat_system/private/ai", parent,
                                                        R"({"message": "See you in class!"})", "application/json"));
            }
            return true;
        });
    ASSERT_TRUE(replied) << result.log;
    ASSERT_EQ(LinesWith(result.log, "[Input] +1 quit").size(), 1u) << result.log;
    EXPECT_EQ(BadgeColour(result, lit), kBadgeRed) << result.log;
}

} // namespace
} // namespace e2e
