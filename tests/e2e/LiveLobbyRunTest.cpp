// The lobby and a whole class in the app process against the stand-in process, by scripted
// input from the home's live-class tab: a booking, a class joined from its card's JOIN button, a
// chat line, the teacher's stars converted at the end, the rating, and back in the lobby.
#include "tests/e2e/AppRun.h"

#include <gtest/gtest.h>
#include <httplib.h>
#include <nlohmann/json.hpp>

#include <string>

namespace e2e {
namespace {

// The lobby's tab and cards once the home page's cells are in; the class of twelve stars runs
// its one-minute stream to the conversion and the rating.
constexpr const char* kScript = "0 wait GroupItem(Clone)/CellItem(Clone)\n"
                                "+1 tap CanvasNewUI/TabMenu/LiveClassBtn\n"
                                "+0 wait LiveClassCanvas/Lobby/OndemandPage/Groups/OnDemandGroup(Clone)\n"
                                "+0.5 tap LiveClassCanvas/Lobby/ScheduleTab\n"
                                "+0.5 tap Button{Book}\n"
                                "+0.5 wait Button{Booked}#2\n"
                                "+0.5 tap Button{Join}\n"
                                "+0 wait ClassRoom/Chat/Input\n"
                                "+1 tap ClassRoom/Chat/Input\n"
                                "+0.2 type hello teacher\n"
                                "+0.2 tap ClassRoom/Chat/SendBtn\n"
                                "+0 wait ClassRoom/ConvertStar/Card/Confirm\n"
                                "+4.5 tap ClassRoom/ConvertStar/Card/Confirm\n"
                                "+0 wait ClassRoom/RateClass/Card/Stars/Star4\n"
                                "+0.5 tap ClassRoom/RateClass/Card/Stars/Star4\n"
                                "+0.5 tap ClassRoom/RateClass/Card/Submit\n"
                                "+0 wait LiveClassCanvas/Lobby\n"
                                "+1 quit\n";

nlohmann::json Get(int port, const std::string& path, const std::string& token) {
    httplib::Client standin("127.0.0.1", port);
    auto answer = standin.Get(path, httplib::Headers{{"Authorization", token}});
    return answer ? nlohmann::json::parse(answer->body, nullptr, false) : nlohmann::json();
}

// The child's jewels as the stand-in keeps them.
std::int64_t Jewels(const AppRun& run) {
    for (const auto& balance : Get(run.Port(), "/api/reward/child", run.Tokens().at(1)))
        if (balance.value("name", "") == "jewel") return balance.value("amount", 0);
    return -1;
}

TEST(LiveLobbyRun, TheParentBooksJoinsChatsConvertsRatesAndIsBackInTheLobby) {
    AppRun run;
    run.SignInDemoAccount();
    const std::int64_t jewels = Jewels(run);
    const AppResult result = run.Run({"--input", run.WriteFile("lobby.txt", kScript).string(), "--seconds", "240"});
    ASSERT_EQ(result.status, 0) << result.log;
    ASSERT_EQ(LinesWith(result.log, "[Input] +1 quit").size(), 1u) << result.log;
    EXPECT_EQ(run.Served("GET", "/api/live/bytime"), 1);
    EXPECT_EQ(run.Served("GET", "/api/live/groups"), 1);
    EXPECT_EQ(run.Served("POST", "/api/live/history/booking"), 1);
    EXPECT_EQ(run.Served("GET", "/api/live/join"), 1);
    EXPECT_EQ(run.Served("POST", "/api/live/message"), 1);
    EXPECT_EQ(run.Served("POST", "/api/live/history/finish"), 1);

    const std::string parent = run.Tokens().at(0);
    const nlohmann::json history = Get(run.Port(), "/api/live/history", parent);
    const auto status = [&history](const std::string& id) {
        for (const auto& entry : history)
            if (entry.value("class_id", "") == id) return entry.value("status", "");
        return std::string();
    };
    EXPECT_EQ(status("live-class-8904"), "booked") << history;
    EXPECT_EQ(status("live-class-8902"), "finished") << history;
    // Twelve stars: one gem and two stars left, kept with the parent's data.
    EXPECT_EQ(Jewels(run), jewels + 1);
    EXPECT_EQ(Get(run.Port(), "/api/live_class/parent", parent).value("star_amount", -1), 2);
    EXPECT_EQ(Get(run.Port(), "/api/live/classrating?class_code=STARS1", parent).value("avarate", -1), 4);
}

// A push message naming a class opens the live-class scene; a class the week's schedule does not
// hold is reported once the schedule is in.
TEST(LiveLobbyRun, APushMessagesClassOpensTheLobbyAndOneNotThereIsReported) {
    AppRun run;
    run.SignInDemoAccount();
    const std::string script = "0 wait GroupItem(Clone)/CellItem(Clone)\n"
                               "+1 push live_class=NOPE1\n"
                               "+0 wait LiveClassCanvas/Lobby\n"
                               "+0 wait Popup/Content{This class could not be found.}\n"
                               "+0.5 tap Popup/Buttons/Positive\n"
                               "+1 quit\n";
    const AppResult result = run.Run({"--input", run.WriteFile("push.txt", script).string(), "--seconds", "60"});
    ASSERT_EQ(result.status, 0) << result.log;
    ASSERT_EQ(LinesWith(result.log, "[Input] +1 quit").size(), 1u) << result.log;
    EXPECT_NE(result.log.find("LoadScene:VorlexLiveClass"), std::string::npos) << result.log;
}

} // namespace
} // namespace e2e
