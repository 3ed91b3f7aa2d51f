// The live class in the app process against the stand-in process: the demo child opens it with
// the home's live-class tab, and the scene reads the parent's live-class data and history before
// it shows its lobby; the class HELLO1 joined from the week's schedule plays to its rating.
#include "tests/e2e/AppRun.h"
#include "tests/e2e/SpokenScript.h"

#include <gtest/gtest.h>
#include <httplib.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace e2e {
namespace {

// The tab once the home page's cells are in: while they come, the home takes no touch.
constexpr const char* kScript = "0 wait GroupItem(Clone)/CellItem(Clone)\n"
                                "+1 tap CanvasNewUI/TabMenu/LiveClassBtn\n"
                                "+0 wait LiveClassCanvas/Lobby\n"
                                "+1 quit\n";

TEST(LiveClassRun, TheLiveClassTabOpensTheLobbyWithTheParentsData) {
    AppRun run;
    run.SignInDemoAccount();
    const AppResult result = run.Run({"--input", run.WriteFile("live.txt", kScript).string(), "--seconds", "60"});
    ASSERT_EQ(result.status, 0) << result.log;
    ASSERT_EQ(LinesWith(result.log, "[Input] +1 quit").size(), 1u) << result.log;
    EXPECT_NE(result.log.find("LoadScene:VorlexLiveClass"), std::string::npos) << result.log;
    EXPECT_EQ(LinesWith(result.log, "Init:").size(), 1u) << result.log;
    const auto requests = run.Requests();
    const auto asked = [&requests](const std::string& path) {
        return std::any_of(requests.begin(), requests.end(),
                           [&path](const Request& request) { return request.path == path; });
    };
    EXPECT_TRUE(asked("/api/live_class/parent"));
    EXPECT_TRUE(asked("/api/live/history"));
}

// HELLO1 is the third class of the week open to join (after STARS1 and SOON1). It starts four
// seconds after it is looked up: the waiting screen shows the download run's end and counts
// down, then the stream plays its timeline. The child taps the cat picture (1 s) and says "cat"
// to the speak button (4 s); the teacher answers the spoken word with a star on the chat
// channel. The tap game (34 s) puts the cat on the left of the picture and the dog on the right;
// the stream stands still while it is up, so the child taps the cat once both are there and the
// star display counts the word's three stars, the timeline's (15 s) and the teacher's: the
// teacher's star, written on the wall clock, is in before the one-minute stream ends in the rating.
constexpr const char* kClassScript = "0 wait GroupItem(Clone)/CellItem(Clone)\n"
                                     "+1 tap CanvasNewUI/TabMenu/LiveClassBtn\n"
                                     "+0 wait LiveClassCanvas/Lobby/OndemandPage/Groups/OnDemandGroup(Clone)\n"
                                     "+0.5 tap LiveClassCanvas/Lobby/ScheduleTab\n"
                                     "+0.5 tap Button{Join}#3\n"
                                     "+0 wait ClassRoom/WaitingScreen/Percent{100.00%}\n"
                                     "+0 wait ClassRoom/WaitingScreen/Message{The class will start in 00:01}\n"
                                     "+0 wait ClassRoom/ViewPort/VideoContent/pic-cat\n"
                                     "+1 tap ClassRoom/ViewPort/VideoContent/pic-cat\n"
                                     "+0 wait ClassRoom/ViewPort/VideoContent/SpeakButton\n"
                                     "+0.5 tap ClassRoom/ViewPort/VideoContent/SpeakButton\n"
                                     "+0 answer cat\n"
                                     "+0 wait ClassRoom/GameEntry/Tap(Clone)/RectButton(Clone)#2\n"
                                     "+0 wait ClassRoom/TimePanel\n"
                                     "+0 wait StarDisplay/Count{5}\n"
                                     "+1 tap 480 432\n"
                                     "+0 wait ClassRoom/RateClass/Card/Stars/Star4\n"
                                     "+0.5 tap ClassRoom/RateClass/Card/Stars/Star4\n"
                                     "+0.5 tap ClassRoom/RateClass/Card/Submit\n"
                                     "+0 wait LiveClassCanvas/Lobby\n"
                                     "+1 quit\n";

constexpr const char* kControlToken = "live-class-run";

nlohmann::json Get(const AppRun& run, const std::string& path, const std::string& token) {
    httplib::Client standin("127.0.0.1", run.Port());
    auto answer = standin.Get(path, httplib::Headers{{"Authorization", token}});
    return answer ? nlohmann::json::parse(answer->body, nullptr, false) : nlohmann::json();
}

// The child's answers to the class as the realtime database holds them.
std::vector<nlohmann::json> Answers(const AppRun& run) {
    httplib::Client standin("127.0.0.1", run.Port());
    const nlohmann::json ask = {{"op", "get"}, {"path", "action_feedback/live-hello-answers"}};
    auto answer = standin.Post("/control/rtdb", httplib::Headers{{"Authorization", kControlToken}}, ask.dump(),
                               "application/json");
    const nlohmann::json tree = answer ? nlohmann::json::parse(answer->body, nullptr, false) : nlohmann::json();
    std::vector<nlohmann::json> own;
    if (tree.is_object() && tree["data"].is_object())
        for (const auto& [key, entry] : tree["data"].items())
            if (entry.value("user_id", "") != "student-bo") own.push_back(entry);
    return own;
}

TEST(LiveClassRun, HelloPlaysFromTheScheduleThroughTheTapTheWordTheStarAndTheGameToTheRating) {
    AppRun run({"--control-token", kControlToken});
    run.SignInDemoAccount();
    const std::string parent = run.Tokens().at(0);
    const auto jewels = [&run] {
        for (const auto& balance : Get(run, "/api/reward/child", run.Tokens().at(1)))
            if (balance.value("name", "") == "jewel") return balance.value("amount", 0);
        return -1;
    };
    const int before = jewels();
    SpokenScript spoken(run);
    const std::string script = spoken.Spoken(kClassScript);
    // The class waits for its start on the device's clock while the frames run ahead of it.
    const AppResult result = run.Run({"--input", run.WriteFile("hello.txt", script).string(), "--seconds", "36000"});
    ASSERT_EQ(result.status, 0) << result.log;
    ASSERT_EQ(LinesWith(result.log, "[Input] +1 quit").size(), 1u) << result.log;

    // Every action of the timeline ran in time, and the teacher's star came on the chat channel.
    for (const char* type : {"update_background", "update_image", "update_animate", "play_sound", "teacher_voice",
                             "popup_mic", "make_choices", "update_video", "update_ar_camera", "play_tts"})
        EXPECT_EQ(LinesWith(result.log, std::string("ActiveAction Type:") + type + ",").size(), 1u) << type;
    EXPECT_EQ(LinesWith(result.log, "ActiveAction Type:give_star,").size(), 2u);
    EXPECT_EQ(LinesWith(result.log, "Action Event Add").size(), 1u);
    EXPECT_TRUE(LinesWith(result.log, "LostAction").empty());

    // The join, the waiting video, the stream, the word judged, the end and the rating, once each.
    const std::pair<const char*, const char*> servedOnce[] = {
        {"GET", "/api/live/join"},
        {"GET", "/media/clips/live_waiting.mp4"},
        {"GET", "/media/clips/live_stream.mp4"},
        {"POST", "/southeastasia/speech/recognition/conversation/cognitiveservices/v1"},
        {"POST", "/api/live/history/finish"},
        {"POST", "/api/live/classrating"}};
    for (const auto& [method, path] : servedOnce) EXPECT_EQ(run.Served(method, path), 1) << method << " " << path;

    // The tap on the picture and the word heard reached the class as the child's answers.
    const auto answers = Answers(run);
    ASSERT_EQ(answers.size(), 2u);
    EXPECT_EQ(answers[0].value("action_type", ""), "update_image");
    EXPECT_EQ(answers[0]["data"].value("resource_id", ""), "pic-cat");
    EXPECT_EQ(answers[1].value("action_type", ""), "popup_mic");
    EXPECT_EQ(answers[1]["data"].value("word", ""), "cat");
    const int heard = answers[1]["data"].value("star_amount", 0);
    EXPECT_GE(heard, 1);
    // The stars of the word, the timeline's and the chat channel's one each, and the game won in
    // time (3, as jewels too) are the parent's at the stand-in after the rating.
    EXPECT_EQ(Get(run, "/api/live_class/parent", parent).value("star_amount", -1), heard + 1 + 1 + 3);
    EXPECT_EQ(jewels(), before + 3);
}

} // namespace
} // namespace e2e
