/*
 * Walks a signed-out parent through the account pages: the pre-login check, login, registration,
 * the forgotten password and the terms, and ends with the plain text rules those pages depend on.
 * Each test sets the server's answer for a route, types and clicks as a user would, then waits for
 * a page, a dialog or a scene. What was sent is read back from the server's record, counted from a
 * number noted just before the click so that earlier requests to the same route do not interfere.
 * The pre-login page keeps the chosen account in a static member.
 */
#include "account/onboarding/ForgotPasswordPage.h"
#include "account/onboarding/LoginPage.h"
#include "account/onboarding/PreLogin.h"
#include "account/onboarding/RegexQuick.h"
#include "account/onboarding/RegisterPage.h"
#include "account/onboarding/TermsPage.h"
#include "tests/account/onboarding/OnboardingFixture.h"

#include "engine/text/Strings.h"
#include "engine/ui/Toggle.h"

#include <gtest/gtest.h>

namespace {

using namespace onboarding_testing;
using Strings = std::vector<std::string>;
using Onboarding::LoginPage;
using Onboarding::PreLogin;
using Onboarding::RegisterPage;

// A signed-out device on the pre-login page.
class SignInPagesTest : public OnboardingFixture {
protected:
    // The scene is opened signed out and then moved past the welcome page. The two frames let the
    // pre-login page start before a test touches its fields.
    SignInPagesTest() {
        Store(false, false, "");
        OpenScene();
        Manager().SwitchPage(Onboarding::Page::PreLoginPage);
        Step(2);
    }

    static PreLogin& Pre() { return PageOf<PreLogin>(); }
    // Submits an account on the pre-login page and waits for the page it leads to.
    void Submit(const std::string& account) {
        Type(Pre().inputField, account);
        Click(Pre().continueBtn);
    }
    // Reaches the login or registration page through the pre-login check.
    void ReachPage(const std::string& account, bool exists, const std::string& page) {
        // The answer is registered before the account is submitted, because the click sends the
        // check. The flag in it picks the page: true leads to login, and false with a mail address
        // leads to registration.
        Answer("GET", "/api/users/check", Reply(200, exists ? R"({"isExist":true})" : R"({"isExist":false})"));
        Submit(account);
        ASSERT_TRUE(AwaitPage(page));
        Step(2);
    }
    // Runs a send that must be stopped by a field rule. The request count is taken first, so only
    // newer requests on the path are looked at, and a few frames pass after the dialog closes so
    // that a late request would still be caught.
    void ExpectFieldWarnings(const std::function<void()>& send, const std::string& path, const std::string& message) {
        const std::size_t start = server.RequestCount();
        send();
        ASSERT_TRUE(AwaitDialog(message));
        PressOk();
        Step(3);
        EXPECT_TRUE(On(path, start).empty()) << "nothing is sent";
    }
};

TEST_F(SignInPagesTest, ThePreLoginPageSignsTheDeviceOutAndKeepsSpacesOutOfTheAccount) {
    EXPECT_EQ(LocalDataPlayer::UserData()->_id.value_or(""), "") << "reaching the page signed the device out";
    EXPECT_FALSE(Pre().appleBtn->gameObject()->activeSelf());
    EXPECT_FALSE(Pre().qrScean->activeSelf()) << "the QR login is off in the configuration";
    Type(Pre().inputField, "ki m@x. com");
    EXPECT_EQ(Pre().inputField->text(), "kim@x.com");

    // The shortest name accepted has four characters: "kim" has three and warns, "kimm" has four
    // and clears the warning again. The event is invoked directly, and the text to check is its
    // argument.
    const struct {
        const char* typed;
        const char* warning;
    } cases[] = {{"kim", "Name too short*"}, {"kimm", ""}};
    for (const auto& c : cases) {
        Pre().inputField->onEndEdit().Invoke(c.typed);
        EXPECT_EQ(Pre().warningTxt->text(), c.warning) << c.typed;
    }
}

// The check's text travels percent-encoded and lower-cased; its answer and
// the form of the text choose the next page.
TEST_F(SignInPagesTest, ThePreLoginCheckChoosesLoginRegistrationOrAWarning) {
    ExpectFieldWarnings([&] { Submit("kim"); }, "/api/users/check", "Name too short");

    struct Case {
        const char* account;
        bool exists;
        const char* page;     // "" stays on the pre-login page
        const char* warning;  // the pre-login warning afterwards
    };
    // The first row carries +, & and =, which would split or change the query if they were not
    // encoded. The third is a display name with an address, which does not count as a plain
    // address, so an unknown account of that form cannot go on to registration; nor can the bare
    // name in the fourth.
    const Case cases[] = {
        {"Kim+Lee&x=1@Mail.com", true, "LoginPage", ""},
        {"new.parent@mail.com", false, "RegisterPage", ""},
        {"Kim<kim@mail.com>", false, "", "Sign up with an e-mail address"},
        {"kimlee", false, "", "Sign up with an e-mail address"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.account);
        Manager().SwitchPage(Onboarding::Page::PreLoginPage);
        // The last two rows expect the same warning. Without clearing it, the text left by the
        // third row would satisfy the wait of the fourth.
        Pre().warningTxt->text("");
        const std::size_t start = server.RequestCount();
        Answer("GET", "/api/users/check", Reply(200, c.exists ? R"({"isExist":true})" : R"({"isExist":false})"));
        Submit(c.account);
        ASSERT_TRUE(Await([&] { return !On("/api/users/check", start).empty(); }));
        const RecordedRequest check = On("/api/users/check", start).front();
        // The server gets the account in lower case, while the static account checked further down
        // keeps the case that was typed.
        EXPECT_EQ(check.query, (testing_support::NameValues{{"param", engine::ToLowerInvariant(c.account)}}));
        EXPECT_EQ(check.Header("Authorization"), std::nullopt);
        // The first character is tested, so an empty page name selects the branch for an account
        // that stays on the pre-login page.
        if (*c.page) {
            ASSERT_TRUE(AwaitPage(c.page));
            EXPECT_EQ(PreLogin::Account, c.account);
        } else {
            ASSERT_TRUE(Await([&] { return Pre().warningTxt->text() == c.warning; }, 300));
            EXPECT_EQ(PreLogin::Account, "");
            EXPECT_EQ(ShownPages(), Strings{"PreLoginPage"});
        }
    }
}

TEST_F(SignInPagesTest, LoginChecksItsFieldsInOrderAndALoginEndsInTheHomeScene) {
    ReachPage("Kim.Lee", true, "LoginPage");
    auto& login = PageOf<LoginPage>();
    EXPECT_EQ(login.accountField->text(), "Kim.Lee");
    EXPECT_FALSE(login.accountField->interactable()) << "the account chosen before cannot change here";

    // The first row breaks both rules and gets the message about the name, which shows that the
    // name is checked first. The third has a valid name and a password of three characters, so the
    // password rule is reached.
    const struct {
        const char* user;
        const char* password;
        const char* message;
    } rules[] = {{"kim", "abc", "Name too short"}, {"kim", "abcd", "Name too short"}, {"kimm", "abc", "Password too short"}};
    for (const auto& rule : rules) {
        SCOPED_TRACE(std::string(rule.user) + "/" + rule.password);
        // The text is set directly because the field cannot be edited on this page.
        login.accountField->text(rule.user);
        Type(login.passwordField, rule.password);
        ExpectFieldWarnings([&] { Click(login.loginBtn); }, "/api/users/login", rule.message);
    }

    // A refused login shows the server's text.
    login.accountField->text("Kim.Lee");
    Type(login.passwordField, "wrong");
    Answer("POST", "/api/users/login", Reply(401, "bad password"));
    Click(login.loginBtn);
    // The dialog is searched for the server's text instead of compared with it, so it may hold
    // other words as well.
    ASSERT_TRUE(Await([] { return ShownDialog().find("bad password") != std::string::npos; }));
    PressOk();

    // An account with children goes to the picker, and the pick to the home scene.
    Answer("POST", "/api/users/login", Reply(200, R"({"_id":"pid","username":"kim.lee","token":"parent-tok",
                                                      "invitation_code":"INV","children":["kid-1"]})"));
    // The refused login went to the same route. Counting from here makes the first request found
    // the successful one.
    const std::size_t start = server.RequestCount();
    Type(login.passwordField, "s3cret");
    Click(login.loginBtn);
    ASSERT_TRUE(Await([&] { return !pickerOpenings.empty(); }));
    const RecordedRequest sent = On("/api/users/login", start).front();
    // The user name is sent in lower case, but the password goes out exactly as typed.
    EXPECT_EQ(sent.formFields, (testing_support::NameValues{{"username", "kim.lee"}, {"password", "s3cret"}}));
    EXPECT_EQ(LocalDataPlayer::ParentToken(), "parent-tok");
    EXPECT_EQ(LocalDataPlayer::Password(), "") << "the password is not kept";
    auto profile = std::make_shared<ChildrenProfile>();
    profile->firstname = "Mali";
    LocalDataPlayer::ChildrenProfile(profile);
    PickChild();
    ASSERT_TRUE(AwaitScene("newLearningPath"));
}

TEST_F(SignInPagesTest, RegistrationNeedsTheTermsChecksItsFieldsInOrderAndGoesOnToTheLevelPage) {
    ReachPage("new.parent@mail.com", false, "RegisterPage");
    auto& page = PageOf<RegisterPage>();
    // The button follows the terms toggle alone: it is clickable with empty fields, and the fields
    // are checked only on the click.
    EXPECT_FALSE(page.registerbtn->interactable());
    page.termPrivacyToggle->isOn(true);
    EXPECT_TRUE(page.registerbtn->interactable());
    page.termPrivacyToggle->isOn(false);
    EXPECT_FALSE(page.registerbtn->interactable());
    page.termPrivacyToggle->isOn(true);

    // The first row breaks all three rules and each later row repairs one, so the messages prove
    // the order: name, password, confirmation. "Secret" against "secret" shows that the comparison
    // minds the case.
    const struct {
        const char* account;
        const char* password;
        const char* confirm;
        const char* message;
    } rules[] = {
        {"abc", "ab", "xy", "Name too short"},
        {"abcd", "ab", "xy", "Password too short"},
        {"abcd", "Secret", "secret", "Passwords differ"},
    };
    for (const auto& rule : rules) {
        SCOPED_TRACE(rule.message);
        page.accountField->text(rule.account);
        Type(page.passwordField, rule.password);
        Type(page.confirmPasswordField, rule.confirm);
        ExpectFieldWarnings([&] { Click(page.registerbtn); }, "/api/users", rule.message);
    }

    Answer("POST", "/api/users", Reply(200, R"({"_id":"pid","username":"new.parent@mail.com","token":"parent-tok"})"));
    const std::size_t start = server.RequestCount();
    page.accountField->text("New.Parent@mail.com");
    Type(page.passwordField, "Secret");
    Type(page.confirmPasswordField, "Secret");
    Click(page.registerbtn);
    ASSERT_TRUE(AwaitPage("LevelPage"));
    // The confirmation is compared on the device and is not sent. The account was entered with
    // capitals and arrives in lower case, while the password keeps its capital.
    EXPECT_EQ(On("/api/users", start).front().formFields,
              (testing_support::NameValues{{"username", "new.parent@mail.com"}, {"password", "Secret"}, {"role_id", "2"}}));
}

TEST_F(SignInPagesTest, ThePasswordCanBeShownAndMaskedAgain) {
    ReachPage("Kim.Lee", true, "LoginPage");
    auto& login = PageOf<LoginPage>();
    using ContentType = engine::InputField::ContentType;
    EXPECT_EQ(login.passwordField->contentType(), ContentType::Password);
    Click(login.showPasswordBtn);
    EXPECT_EQ(login.passwordField->contentType(), ContentType::Standard);
    Click(login.showPasswordBtn);
    EXPECT_EQ(login.passwordField->contentType(), ContentType::Password);
}

TEST_F(SignInPagesTest, ForgottenPasswordMailsTheAccountsAddressOrSaysItIsUnknown) {
    ReachPage("kim@mail.com", true, "LoginPage");
    Click(PageOf<LoginPage>().forgotPassBtn);
    auto& forgot = PageOf<Onboarding::ForgotPasswordPage>();
    ASSERT_TRUE(Await([&] { return forgot.gameObject()->activeSelf(); }));
    Step(2);
    EXPECT_EQ(forgot.input->text(), "kim@mail.com");

    // A 404 is taken to mean that the address is unknown. The page has to stay open after the
    // dialog so that the parent can try again, and the 30 frames below give a wrong closing time
    // to show.
    Answer("POST", "/api/users/reset", Reply(404, "no such user"));
    Click(forgot.sendBtn);
    ASSERT_TRUE(AwaitDialog("Unknown address"));
    PressOk();
    Step(30);
    EXPECT_TRUE(forgot.gameObject()->activeSelf()) << "the page stays for another try";

    Answer("POST", "/api/users/reset", Reply(200, "sent"));
    // The failed attempt used the same route, so the count is taken again to pick out the second
    // request.
    const std::size_t start = server.RequestCount();
    Click(forgot.sendBtn);
    ASSERT_TRUE(AwaitDialog("Mail sent"));
    EXPECT_EQ(On("/api/users/reset", start).front().formFields,
              (testing_support::NameValues{{"email", "kim@mail.com"}}));
    PressOk();
    ASSERT_TRUE(Await([&] { return !forgot.gameObject()->activeSelf(); }, 100));
}

TEST_F(SignInPagesTest, TheTermsPageShowsTheServersTextWithItsLineBreaks) {
    // In the raw string the JSON holds an escaped backslash followed by n, so the parsed text
    // contains those two characters and no line break. The page has to turn them into a real one.
    Answer("GET", "/api/terms_and_conditions", Reply(200, R"({"content":"Rule one.\\nRule two."})"));
    auto& terms = PageOf<Onboarding::TermsPage>();
    terms.Show();
    ASSERT_TRUE(Await([&] { return !terms.text->text().empty(); }));
    EXPECT_EQ(terms.text->text(), "Rule one.\nRule two.");
}

TEST(RegexQuickTest, LengthAndMailAddressRules) {
    const struct {
        const char* text;
        bool minChars;
    } lengths[] = {{"", false}, {"abc", false}, {"abcd", true}, {"ab\ncd", false}, {"ab\nabcd", true}, {"กขคง", true}};
    for (const auto& c : lengths) EXPECT_EQ(RegexQuick::IsValidMinMaxChar(c.text), c.minChars) << c.text;

    const struct {
        const char* text;
        // A quoted local part may contain a space, and a domain needs no dot. Empty parts, doubled
        // or leading dots, surrounding spaces and display names with angle brackets are all
        // refused.
        bool email;
    } mails[] = {{"", false},
                 {"kim@mail.com", true},
                 {"kim.lee+tag@mail.co.th", true},
                 {"kim@localhost", true},
                 {"\"kim lee\"@mail.com", true},
                 {"kim", false},
                 {"kim@", false},
                 {"@mail.com", false},
                 {"kim..lee@mail.com", false},
                 {".kim@mail.com", false},
                 {"Kim <kim@mail.com>", false},
                 {"<kim@mail.com>", false},
                 {" kim@mail.com", false},
                 {"kim@mail..com", false}};
    for (const auto& c : mails) EXPECT_EQ(RegexQuick::IsValidEmail(c.text), c.email) << c.text;
}

} // namespace
