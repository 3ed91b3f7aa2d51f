/*
 * Drives the Facebook sign-in from the network login to the app's own sign-in route, with a
 * scripted SocialLogin and a local server. A test sets the outcome of the network side, calls
 * SignIn, and then looks at the recorded callbacks, the shown dialog, the stored tokens and the
 * requests the server received. The page callbacks report the app server's answer, while failures
 * before that request end in a dialog.
 */
#include "account/FacebookManager.h"
#include "foundation/ui/DialogHandleUI.h"
#include "foundation/ui/DialogTemplate.h"
#include "foundation/ui/VorlexDialog.h"
#include "tests/backend/RequestFixture.h"
#include "tests/support/LogCapture.h"

#include "engine/files/Files.h"
#include "engine/platform/SocialLogin.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

namespace {

using engine::SocialLogin;
using Strings = std::vector<std::string>;

// The REST client on a loopback server, a dialog box in the scene and the
// page's two callbacks recorded.
class FacebookManagerTest : public backend_testing::RequestFixture {
protected:
    FacebookManagerTest() {
        LocalTexts("message_ErrorFacebook,Facebook error\r\nmessage_CannotLoginFacebook,Cannot log in\r\n",
                   server.BaseUrl() + "/content/");
        // Starts without a parent token, so that finding one after a sign-in proves the sign-in
        // stored it.
        LocalDataPlayer::ParentToken("");
        Net();
        engine::GameObject::Create("Dialog")->AddComponent<VorlexDialog>()->dialogObj =
            VorlexService::RegisterDialogTemplate();
        Manager().CallBackSuccess = [this](std::string answer) { successes.push_back(answer); };
        Manager().CallbackError = [this](std::string error) { errors.push_back(error); };
        // The handler reads appAnswer when a request arrives, so a test can still change the
        // answer after this constructor has run.
        server.On("POST", "/api/users/facebook",
                  [this](const testing_support::RecordedRequest&) { return appAnswer; });
        AnswerTheRest();
        Step();
    }

    static FacebookManager& Manager() { return *FacebookManager::Instance(); }
    static SocialLogin::LoginResult Granted(const std::string& token) { return {SocialLogin::AccessToken{token, "u1"}, "", false}; }
    static std::string ShownDialog() {
        VorlexService::DialogHandleUI* view = VorlexDialog::Dialog();
        return view && view->contentText ? view->contentText->text() : "";
    }
    // Runs the sign-in and lets the chain and the server answer settle.
    void SignIn() {
        Manager().LoginWithFacebook();
        // Any one of the three outcomes ends the wait. Text left in the dialog by an earlier
        // sign-in would end it at once, so it has to be cleared before signing in again.
        Await([&] { return !successes.empty() || !errors.empty() || !ShownDialog().empty(); }, 300);
    }
    std::size_t AppSignIns() const {
        std::size_t count = 0;
        // The comparison adds 1 for a request to the app's sign-in route and 0 for one to another
        // route.
        for (const auto& request : server.Requests()) count += request.path == "/api/users/facebook";
        return count;
    }

    testing_support::LogCapture log;
    testing_support::Reply appAnswer{200, R"({"_id":"p7","username":"kim","token":"app-token"})"};
    Strings successes, errors;
};

TEST_F(FacebookManagerTest, AFreshDeviceInitialisesLogsInToTheNetworkAndSignsInToTheApp) {
    SocialLogin::LoginOutcome(Granted("net-secret"));
    SignIn();
    EXPECT_EQ(SocialLogin::InitCalls(), 1) << "the chain went on by itself once the SDK was ready";
    EXPECT_EQ(SocialLogin::LoginRequests(), (std::vector<Strings>{{"public_profile", "email"}}));
    EXPECT_EQ(LocalDataPlayer::FBToken(), "net-secret");
    ASSERT_EQ(AppSignIns(), 1u);
    EXPECT_EQ(server.Requests().back().body, R"({"facebook_token":"net-secret"})");
    ASSERT_EQ(successes.size(), 1u);
    EXPECT_EQ(LocalDataPlayer::ParentToken(), "app-token");
    EXPECT_TRUE(errors.empty());
    EXPECT_FALSE(log.Contains("net-secret")) << "the token is never logged";
    // The token lives in the protected store, not among the preferences.
    EXPECT_EQ(engine::Files::ReadText(prefsFile()).value_or("").find("net-secret"), std::string::npos);
}

TEST_F(FacebookManagerTest, ADeviceAlreadyLoggedInWithAKeptTokenGoesStraightToTheAppSignIn) {
    FacebookManager::InitFacebook();
    Step();
    SocialLogin::LoggedInAs({"kept", "u1"});
    // Being logged in to the network is not enough to skip its login screen: the token must also
    // be kept locally. Without it the flow ends in the "Facebook error" dialog, as the last case
    // of the failure test shows.
    LocalDataPlayer::FBToken("kept");
    appAnswer = testing_support::Reply(401, "refused");
    SignIn();
    EXPECT_TRUE(SocialLogin::LoginRequests().empty()) << "no network login screen";
    EXPECT_EQ(AppSignIns(), 1u);
    // A refusal by the app server goes to the page's error callback together with the server's
    // text.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("refused"), std::string::npos);
    EXPECT_TRUE(successes.empty());
}

TEST_F(FacebookManagerTest, FailuresShowTheirDialogAndCallNeitherPageCallback) {
    struct Case {
        const char* name;
        std::function<void()> arrange;
        const char* message;
        int logOuts;
    };
    // The order matters, because the SDK state carries over: the first case leaves the
    // initialisation failing and the second lets it succeed again. The second needs no login
    // outcome of its own, since the loop sets a cancelled one before arrange runs.
    const Case cases[] = {
        {"initialisation fails", [] { SocialLogin::InitSucceeds(false); }, "Facebook error", 0},
        {"network login cancelled", [] { SocialLogin::InitSucceeds(true); }, "Cannot log in", 0},
        {"network error", [] { SocialLogin::LoginOutcome({std::nullopt, "boom", false}); }, "Cannot log in",
         0},
        {"logged in without a kept token", [] { SocialLogin::LoggedInAs({"t", "u"}); }, "Facebook error", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SocialLogin::LogOut();
        SocialLogin::LoginOutcome({std::nullopt, "", true});
        if (VorlexDialog::Dialog()) VorlexDialog::Dialog()->contentText->text("");
        // Read after the LogOut that resets the state, so that only log-outs caused by the sign-in
        // are counted.
        const int before = SocialLogin::LogOutCalls();
        c.arrange();
        const int inits = SocialLogin::InitCalls();
        SignIn();
        EXPECT_EQ(ShownDialog(), c.message);
        EXPECT_LE(SocialLogin::InitCalls() - inits, 1) << "the initialisation is tried once";
        VorlexDialog::OnPositive("");
        // Counted after the dialog was confirmed, so a log-out made on confirming is included.
        // Only the case that is logged in without a kept token expects one.
        EXPECT_EQ(SocialLogin::LogOutCalls() - before, c.logOuts);
        Step(5);
    }
    EXPECT_TRUE(log.Contains("Result facebook Error message :boom"));
    EXPECT_TRUE(log.Contains("Facebook AccessToken Null"));
    EXPECT_EQ(AppSignIns(), 0u);
    EXPECT_TRUE(successes.empty());
    EXPECT_TRUE(errors.empty());
}

TEST_F(FacebookManagerTest, InitialisationRunsOnceAndTheNetworkOnlyLoginKeepsTheToken) {
    FacebookManager::InitFacebook();
    // The initialisation does not finish within the call; it is complete after the next step.
    EXPECT_FALSE(SocialLogin::IsInitialized());
    Step();
    EXPECT_TRUE(log.Contains("OnInitComplete Called IsLoggedIn='False' IsInitialized='True'"));
    FacebookManager::InitFacebook();
    EXPECT_EQ(SocialLogin::InitCalls(), 1);
    EXPECT_TRUE(log.Contains("Already Initialized"));

    SocialLogin::LoginOutcome(Granted("only-net"));
    Manager().FacebookLogin();
    Step();
    EXPECT_EQ(LocalDataPlayer::FBToken(), "only-net");
    // FacebookLogin stops after storing the network token, whereas LoginWithFacebook goes on to
    // the app's sign-in route.
    EXPECT_EQ(AppSignIns(), 0u);
    Manager().FacebookLogout();
    EXPECT_FALSE(SocialLogin::IsLoggedIn());
    EXPECT_TRUE(log.Contains("CallFBLogin..."));
    EXPECT_TRUE(log.Contains("CallFBLogout..."));
}

} // namespace
