#include "tests/e2e/AppRun.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace e2e {
namespace {

bool Has(const std::string& log, const std::string& text) { return !LinesWith(log, text).empty(); }

// The first line holding `first` comes before the first line holding `then` after it.
bool InOrder(const std::string& log, const std::string& first, const std::string& then) {
    const auto at = log.find(first);
    return at != std::string::npos && log.find(then, at) != std::string::npos;
}

// With the demo account the home scene opens; a lesson is opened from its first cell, paused
// with the shared pause button and left through the pause menu's exit, back to the home
// scene. Then the platform speaks: a push message with an inbox text, an app link, the app
// going to the background and back, the push client's device token.
TEST(PlatformRun, OverlaysPushMessagesAppLinksAndRemindersWorkInTheRunningApp) {
    AppRun run;
    run.SignInDemoAccount();
    const auto script = run.WriteFile("platform.txt", R"(0 tap GroupItem(Clone)/CellItem(Clone)
+2 tap OverlayCanvas(Clone)/UniversalPause/PauseBtn
+1 tap OverlayCanvas(Clone)/UniversalPause/MenuPanel/ExitBtn
+8 push inbox_text=Hello_from_your_teacher
+1 link vorlex://open?page=inbox
+1 pause
+1 resume
+1 token e2e-device-token
)");
    const auto result = run.Run({"--input", script.string(), "--seconds", "80"});
    ASSERT_EQ(result.status, 0) << result.log;
    const std::string& log = result.log;

    // The pause button opened the pause menu (its exit button could be reached), and the exit
    // led back to the home scene.
    EXPECT_TRUE(Has(log, "/UniversalPause/PauseBtn at (")) << log;
    EXPECT_TRUE(Has(log, " on PauseBtn")) << log;
    EXPECT_TRUE(Has(log, " on ExitBtn")) << log;
    EXPECT_TRUE(InOrder(log, "LoadScene:MovieGame", "LoadScene:newLearningPath")) << log;
    EXPECT_TRUE(InOrder(log, " on ExitBtn", "LoadScene:newLearningPath")) << log;

    const auto requests = run.Requests();
    // Every scene that loaded reported its screen view through the relay.
    const auto views = std::count_if(requests.begin(), requests.end(),
                                     [](const Request& r) { return r.event == "Page View" && r.status == 200; });
    EXPECT_GE(views, 3) << "home, lesson, home again";

    // The inbox text was posted into the parent's conversation, which was read again.
    EXPECT_TRUE(Has(log, "Receive Message data key:inbox_text value:Hello_from_your_teacher")) << log;
    const auto posted = std::find_if(requests.begin(), requests.end(), [](const Request& r) {
        return r.method == "PUT" && r.path == "/api/chat_system/private/ai";
    });
    ASSERT_NE(posted, requests.end());
    EXPECT_EQ(posted->status, 200);
    EXPECT_TRUE(std::any_of(posted, requests.end(), [](const Request& r) {
        return r.method == "GET" && r.path == "/api/chat_system/private" && r.status == 200;
    }));

    EXPECT_TRUE(Has(log, "[ProcessDeepLinkMngr] vorlex://open?page=inbox")) << log;

    // The device's first message token went onto the account, which then asked for its welcome
    // message; the token itself is in neither log.
    EXPECT_TRUE(Has(log, "add firebaseMessage token in order: 1")) << log;
    EXPECT_TRUE(std::any_of(requests.begin(), requests.end(), [](const Request& r) {
        return r.method == "POST" && r.path == "/api/notification/subject" && r.status == 200;
    }));
    EXPECT_EQ(log.find("e2e-device-token"), std::string::npos);
    EXPECT_EQ(run.RequestLog().find("e2e-device-token"), std::string::npos);
    for (const char* reminder : {"in 1440 minutes", "in 4320 minutes", "in 10080 minutes"})
        EXPECT_EQ(LinesWith(log, reminder).size(), 1u) << reminder;

    EXPECT_TRUE(LinesWith(log, "has woken").empty()) << log;
    EXPECT_TRUE(LinesWith(log, "[Dialog]").empty()) << log;
}

// A parent signs in through the onboarding pages while the stand-in takes its time over the
// answer: a second tap on the login button during the request reaches the waiting cover
// instead, so one sign-in request is sent, and the sign-in goes on to the child picker.
TEST(PlatformRun, ATapDuringASignInRequestIsTakenByTheWaitingCover) {
    AppRun run({"--slow", "/api/users/login:1500"});
    const std::string password = run.MakeDemoAccount();
    const auto script = run.WriteFile("signin.txt", "0 tap Canvas/BoardingManager/WelcomePage/Login\n"
                                                    "+0.5 tap Canvas/BoardingManager/PreLoginPage/Account\n"
                                                    "+0.2 type demo\n"
                                                    "+0.2 tap Canvas/BoardingManager/PreLoginPage/Continue\n"
                                                    "+0.5 tap Canvas/BoardingManager/LoginPage/Password\n"
                                                    "+0.2 type " +
                                                        password +
                                                        "\n"
                                                        "+0.2 tap Canvas/BoardingManager/LoginPage/Login\n"
                                                        "+0 tap 540 932\n"
                                                        "+0.5 tap SelectChild(Clone)/Slots/Child0\n");
    const auto result = run.Run({"--input", script.string(), "--seconds", "40"});
    ASSERT_EQ(result.status, 0) << result.log;
    const std::string& log = result.log;
    EXPECT_TRUE(Has(log, "[Input] +0.2 tap Canvas/BoardingManager/LoginPage/Login at (540, 931.875) on Label")) << log;
    EXPECT_TRUE(Has(log, "[Input] +0 tap 540 932 at (540, 932) on Normal")) << log;
    const auto requests = run.Requests();
    EXPECT_EQ(
        std::count_if(requests.begin(), requests.end(), [](const Request& r) { return r.path == "/api/users/login"; }),
        1);
    EXPECT_TRUE(InOrder(log, "[Input] +0 tap 540 932", "LoadScene:newLearningPath")) << log;
    EXPECT_EQ(log.find(password), std::string::npos);
}

} // namespace
} // namespace e2e
