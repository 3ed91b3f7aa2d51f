/*
 * Runs the welcome scene from stored sign-in states and through whole journeys: registration,
 * child creation, accepting terms and signing out. Each test stores the state and prepares the
 * server's answers, opens the scene, then clicks through the pages while waiting for the next
 * page, dialog or scene. Requests are checked from a remembered count onwards, so that earlier
 * traffic on the same path does not interfere. Positions are read a few steps into a slide, before
 * the wait for its end.
 */
#include "account/panels/SelectChild.h"
#include "account/panels/TermAndPrivacyPanel.h"
#include "account/welcome/ChildPages.h"
#include "account/welcome/LandingPage.h"
#include "account/welcome/SignInPages.h"
#include "tests/account/welcome/WelcomeFixture.h"

#include "engine/json/JsonUtility.h"
#include "engine/ui/Toggle.h"

#include <gtest/gtest.h>

namespace {

using namespace welcome_testing;
using namespace newUI::Welcome;

class WelcomeFlowTest : public WelcomeFixture {};

// Every stored sign-in state the scene can start from, and where it ends.
TEST_F(WelcomeFlowTest, CheckFlowRoutesEachStoredStateToItsPageOrTheHomeScene) {
    struct Case {
        const char* what;
        bool parent, child;
        std::vector<std::string> children;
        const char* page;  // the page shown, or "" for the home scene
    };
    // The first row keeps a child token and a child to show that, without the parent token,
    // neither of them helps: the landing page still comes up.
    const Case cases[] = {
        {"no parent token", false, true, {"kid-1"}, "LandingPage"},
        {"a parent without children", true, false, {}, "ChildNamePage"},
        {"both tokens", true, true, {"kid-1"}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Store(c.parent, c.child, "", c.children);
        OpenWelcome();
        // Tests the first character of the name, so the empty string selects the home scene.
        if (*c.page) {
            ASSERT_TRUE(AwaitWelcomePage(c.page));
            // Only two rows lead to a page, so the parent flag is enough to tell the expected
            // index: 3 for the child's name page, 0 for the landing page.
            EXPECT_EQ(Welcome().targetIndex, c.parent ? 3 : 0);
        } else {
            ASSERT_TRUE(AwaitScene("newLearningPath"));
        }
        // Leaves the welcome or home scene, so that the next row cannot pass on what the previous
        // one left on screen.
        engine::SceneManager::LoadScene("SplashScene");
        Step(2);
    }
    EXPECT_TRUE(log.Contains("Null Account"));
}

// A parent with children and no chosen child sees the picker with no page
// behind it; the pick loads the child's data and opens the home scene, and a
// load that fails takes the overlay away and says so.
TEST_F(WelcomeFlowTest, ThePickedChildsDataLeadsHomeOrAFailureDialog) {
    for (const bool loads : {true, false}) {
        SCOPED_TRACE(loads ? "the data loads" : "the data does not load");
        // Both replies carry status 200; an empty body alone makes the load fail.
        Answer("GET", "/api/learningpath/user", Reply(200, loads ? R"(["a1"])" : ""));
        Answer("GET", "/api/users/children", Reply(200, R"([{"_id":"kid-1","firstname":"Mali"}])"));
        Store(true, false, "", {"kid-1"});
        OpenWelcome();
        auto* picker = engine::Object::FindObjectOfType<Account::SelectChild>();
        ASSERT_TRUE(picker);
        EXPECT_TRUE(WelcomePages().empty());
        // No page was chosen, which the index shows as -1.
        EXPECT_EQ(Welcome().targetIndex, -1);
        // The test calls the picker's success callback itself instead of clicking a child, so it
        // also stores the child's token first.
        LocalDataPlayer::ChildToken("child-tok");
        picker->onSuccess();
        if (loads) {
            ASSERT_TRUE(AwaitScene("newLearningPath"));
        } else {
            ASSERT_TRUE(AwaitDialog("message_Fail"));
            EXPECT_FALSE(OverlayShown());
            PressOk();
        }
        engine::SceneManager::LoadScene("SplashScene");
        Step(2);
    }
}

// A new parent: landing, registration, the child's name, age and guide, the
// first child created with the id the server gave it, the help page and home.
TEST_F(WelcomeFlowTest, ANewParentGoesThroughThePagesInOrderAndEndsInTheHomeScene) {
    Store(false, false, "");
    OpenWelcome();
    auto& landing = PageOf<LandingPage>();
    EXPECT_GT(X(&landing), 0.0f) << "the first page comes in from the right";
    Settle();
    EXPECT_EQ(X(&landing), 0.0f);

    Click(landing.registerBtn);
    auto& reg = PageOf<RegisterPage>();
    // Three steps are enough to start the slide but not to finish it, so both pages are still off
    // their resting place.
    Step(3);
    EXPECT_LT(X(&landing), 0.0f) << "a higher page pushes the old one out to the left";
    EXPECT_GT(X(&reg), 0.0f);
    ASSERT_TRUE(AwaitWelcomePage("RegisterPage"));

    const struct {
        const char* user;
        const char* pass;
        const char* email;
        const char* message;
    } rules[] = {{"abc", "ab", "kim@mail.com", "Name too short"},
                 {"abcd", "abc", "kim@mail.com", "Password too short"},
                 {"abcd", "abcd", "", "message_emailInvalid"},
                 {"abcd", "abcd", "kim.mail.com", "message_emailInvalid"}};
    // The first row breaks two rules, a three-letter name and a two-letter password, and the name
    // is reported: it is checked first. The next has a name of four letters, which passes, and a
    // password of three, which does not. The last two leave only the address at fault, once empty
    // and once without an @.
    for (const auto& rule : rules) {
        SCOPED_TRACE(rule.email);
        // Requests before this point are left out, so each row proves that it sent no registration
        // itself.
        const std::size_t start = server.RequestCount();
        Type(reg.userField, rule.user);
        Type(reg.passField, rule.pass);
        Type(reg.emailField, rule.email);
        Click(reg.registerbtn);
        ASSERT_TRUE(AwaitDialog(rule.message)) << ShownDialog();
        PressOk();
        Step(3);
        EXPECT_TRUE(On("/api/users", start).empty());
    }
    Type(reg.userField, "new parent");
    EXPECT_EQ(reg.userField->text(), "newparent") << "spaces never stay in the user name";

    // The account already carries the server's policy "p7", so no terms panel comes between
    // registration and the child's name.
    Answer("POST", "/api/users",
           Reply(200, R"({"_id":"pid","username":"newparent","token":"parent-tok","policy":"p7"})"));
    Answer("POST", "/api/users/children", Reply(200, R"({"_id":"new-kid","firstname":"Mali"})"));
    // The list holds another child of the same name on purpose: looking the new one up by name
    // would find "old-kid", and the token request below would carry the wrong id.
    Answer("GET", "/api/users/children", Reply(200, R"([{"_id":"old-kid","firstname":"Mali"}])"));
    Answer("POST", "/api/users/children/gettoken",
           Reply(200, R"({"token":"new-child-tok","children_data":{"_id":"new-kid","firstname":"Mali"}})"));
    const std::size_t start = server.RequestCount();
    // The user name is still in its field from the check above; only the password and the address
    // need new values.
    Type(reg.passField, "Secret");
    Type(reg.emailField, "kim@mail.com");
    Click(reg.registerbtn);
    ASSERT_TRUE(AwaitWelcomePage("ChildNamePage"));
    EXPECT_FALSE(OverlayShown());

    auto& name = PageOf<ChildNamePage>();
    // The name field is still empty here. The 30 steps give a wrong page change time to show.
    Click(name.nextBtn);
    Step(30);
    EXPECT_EQ(WelcomePages(), (std::vector<std::string>{"ChildNamePage"})) << "no name, no step";
    Type(name.nameField, "Mali");
    Click(name.nextBtn);
    ASSERT_TRUE(AwaitWelcomePage("ChildOldPage"));
    auto& age = *Welcome().childOldPage;
    Click(ButtonOf(&age, "Next"));
    ASSERT_TRUE(AwaitWelcomePage("SelectGuide"));

    auto& guide = PageOf<SelectGuide>();
    Click(guide.backBtn);
    // Again caught in the middle of the slide, this time in the backward direction.
    Step(3);
    EXPECT_GT(X(&guide), 0.0f) << "going back pushes the page out to the right";
    EXPECT_LT(X(&age), 0.0f) << "and brings the lower page in from the left";
    ASSERT_TRUE(AwaitWelcomePage("ChildOldPage"));
    Click(ButtonOf(&age, "Next"));
    ASSERT_TRUE(AwaitWelcomePage("SelectGuide"));
    // Coming back to the page, neither guide is preselected.
    EXPECT_FALSE(guide.dovoToggle->isOn());
    EXPECT_FALSE(guide.piraToggle->isOn());

    // No guide is chosen before going on, which is allowed; the request below then carries
    // guideTour 0.
    Click(guide.nextBtn);
    ASSERT_TRUE(AwaitWelcomePage("HelpChildPage"));
    const std::vector<RecordedRequest> adds = On("/api/users/children", start);
    ASSERT_EQ(adds.size(), 1u) << "the add-child answer names the child: no list is asked for";
    // Parsed rather than compared as text, because for the avatar only an upper limit is checked:
    // 8 is the highest index that passes.
    auto body = engine::JsonUtility::Parse(adds[0].body);
    ASSERT_TRUE(body);
    EXPECT_EQ((*body)["firstname"], "Mali");
    EXPECT_EQ((*body)["guideTour"], 0);
    EXPECT_LT((*body)["avatarIndex"].get<int>(), 9);
    EXPECT_EQ(On("/api/users/children/gettoken", start).at(0).formFields,
              (testing_support::NameValues{{"id", "new-kid"}}));
    // The token comes from the gettoken answer, so the new child is the one signed in before the
    // home scene opens.
    EXPECT_EQ(LocalDataPlayer::ChildToken(), "new-child-tok");

    Click(PageOf<HelpChildPage>().nextBtn);
    ASSERT_TRUE(AwaitScene("newLearningPath"));
}

// Terms that are new to the account are accepted first; the flow then goes on.
TEST_F(WelcomeFlowTest, ARegistrationWithNewTermsOpensTheTermsPanelAndGoesOnOnceAccepted) {
    Store(false, false, "");
    OpenWelcome();
    Welcome().SwitchPage(Page::RegisterPage);
    ASSERT_TRUE(AwaitWelcomePage("RegisterPage"));
    auto& reg = PageOf<RegisterPage>();
    // Unlike the registration in the previous test, this answer names no policy, so the account's
    // differs from the server's "p7" and the terms have to be accepted.
    Answer("POST", "/api/users", Reply(200, R"({"_id":"pid","username":"newparent","token":"parent-tok"})"));
    Type(reg.userField, "newparent");
    Type(reg.passField, "Secret");
    Type(reg.emailField, "kim@mail.com");
    Click(reg.registerbtn);
    ASSERT_TRUE(Await([] { return engine::Object::FindObjectOfType<newUI::TermAndPrivacyPanel>() != nullptr; }));
    EXPECT_FALSE(OverlayShown());
    // Leaves time for a page change that must not happen while the panel waits.
    Step(30);
    EXPECT_EQ(WelcomePages(), (std::vector<std::string>{"RegisterPage"})) << "nothing goes on before the acceptance";

    // Taken after the registration, which uses the same path; the first request found from here on
    // is the one that reports the accepted policy.
    const std::size_t start = server.RequestCount();
    Click(engine::Object::FindObjectOfType<newUI::TermAndPrivacyPanel>()->acceptBtn);
    ASSERT_TRUE(AwaitWelcomePage("ChildNamePage"));
    ASSERT_TRUE(Await([&] { return !On("/api/users", start).empty(); }));
    EXPECT_EQ(On("/api/users", start).front().body, R"({"id":"pid","policy":"p7"})");
}

// The landing page of a signed-in parent offers the sign-out, which keeps the
// interface language and opens the welcome scene again, signed out.
TEST_F(WelcomeFlowTest, TheLandingPageSignsAParentOutAndKeepsTheLanguage) {
    Store(true, false, "", {"kid-1"});
    // Store has to run first, since the account is read back, given a role and a name, and stored
    // again.
    auto account = LocalDataPlayer::UserData();
    account->role_id = 2;
    account->username = "kim";
    LocalDataPlayer::UserData(account);
    OpenWelcome();
    // Opened with this state, the scene would not stop at the landing page: a parent with children
    // and no chosen child gets the picker. The test therefore switches by hand.
    Welcome().SwitchPage(Page::LandingPage);
    ASSERT_TRUE(AwaitWelcomePage("LandingPage"));
    Settle();
    auto& landing = PageOf<LandingPage>();
    EXPECT_EQ(landing.loginText->text(), "Logout Id: kim");

    // The scene has the same name before and after the sign-out, so the name cannot show that it
    // was loaded again. This reference turns false once the old manager is destroyed, which can.
    engine::Ref<WelcomeManager> signedIn(&Welcome());
    Click(landing.loginBtn);
    ASSERT_TRUE(AwaitDialog("message_confirmLogout"));
    PressOk();
    ASSERT_TRUE(Await([] { return LocalDataPlayer::ParentToken().empty(); }));
    EXPECT_EQ(LocalDataPlayer::Localization(), "English");
    ASSERT_TRUE(Await([&] { return !signedIn; }, 3000)) << "the welcome scene opens again";
    EXPECT_EQ(ActiveScene(), "Welcome");
    ASSERT_TRUE(AwaitWelcomePage("LandingPage"));
    // The same button text names the parent while signed in and offers the login afterwards.
    EXPECT_EQ(PageOf<LandingPage>().loginText->text(), "Login");
}

} // namespace
