#include "account/onboarding/ForgetPopup.h"
#include "account/welcome/NotifyIcon.h"
#include "account/welcome/SignInPages.h"
#include "tests/account/welcome/WelcomeFixture.h"

#include "tests/support/EngineFixture.h"

#include "engine/core/Event.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using namespace welcome_testing;

class ForgetPasswordPopupTest : public WelcomeFixture {};

// The login page's forgotten-password form: an empty address sends nothing,
// a refused one turns the title into an orange warning, closing starts the
// form afresh, and a sent one shows only the password's confirmation.
TEST_F(ForgetPasswordPopupTest, FailureWarnsInOrangeClosingResetsAndSuccessConfirms) {
    Store(false, false, "");
    OpenWelcome();
    Welcome().SwitchPage(newUI::Welcome::Page::LoginPage);
    ASSERT_TRUE(AwaitWelcomePage("LoginPage"));
    auto& login = PageOf<newUI::Welcome::LoginPage>();
    EXPECT_EQ(login.forgetText->text(), "Forgot Password / Forgot Username");
    auto& popup = PageOf<ForgetPopupManager>();
    auto& form = PageOf<ForgetPassword>();
    Click(login.forgetPassBtn);
    Step(2);
    ASSERT_TRUE(form.gameObject()->activeInHierarchy());
    EXPECT_FALSE(popup.forgetUser->activeSelf());

    const std::size_t start = server.RequestCount();
    Click(form.sentButtonPassword);
    Step(5);
    EXPECT_TRUE(On("/api/users/reset", start).empty()) << "an empty address sends nothing";

    Answer("POST", "/api/users/reset", Reply(404, "unknown"));
    Type(form.email_Input, "kim@mail.com");
    Click(form.sentButtonPassword);
    ASSERT_TRUE(Await([&] { return form.title_text->text() == "<color=#FFAC75>Unknown address</color>"; }));
    EXPECT_FALSE(OverlayShown());
    EXPECT_TRUE(ShownDialog().empty()) << "the form itself says so";
    EXPECT_TRUE(form.gameObject()->activeSelf()) << "the form stays for another try";

    popup.closePanel();
    Click(login.forgetPassBtn);
    EXPECT_EQ(form.email_Input->text(), "");
    EXPECT_EQ(form.title_text->text(), "Mail sent");

    Answer("POST", "/api/users/reset", Reply(200, "sent"));
    Type(form.email_Input, "kim@mail.com");
    Click(form.sentButtonPassword);
    ASSERT_TRUE(Await([&] { return popup.sentPopup->activeSelf(); }));
    EXPECT_FALSE(form.gameObject()->activeSelf());
    EXPECT_TRUE(popup.sentPassword->enabled());
    EXPECT_FALSE(popup.sentUsername->enabled());
    EXPECT_FALSE(OverlayShown());
}

// The badge follows the home scene controller's flag and event while shown,
// and a hidden badge hears nothing until something shows it again.
class NotifyIconTest : public testing_support::EngineFixture {
protected:
    NotifyIconTest() {
        NotifyIcon::isNewMessage = [this] { return flag; };
        // The removal may come at the engine's teardown, after the test's own members are gone.
        NotifyIcon::listenNewMessage = [event = events](std::function<void(bool)> listener) -> NotifyIcon::Unsubscribe {
            const engine::ListenerId id = event->Add(std::move(listener));
            return [event, id] { event->Remove(id); };
        };
    }
    engine::GameObject* MakeBadge() {
        engine::GameObject* badge = engine::GameObject::Create("Badge");
        badge->AddComponent<NotifyIcon>();
        Step(2);
        return badge;
    }

    bool flag = false;
    std::shared_ptr<engine::Event<bool>> events = std::make_shared<engine::Event<bool>>();
    engine::Event<bool>& onNewMessage = *events;
};

TEST_F(NotifyIconTest, TheBadgeFollowsNewMessagesWhileShown) {
    flag = true;
    engine::GameObject* shown = MakeBadge();
    EXPECT_TRUE(shown->activeSelf());
    onNewMessage.Invoke(false);
    EXPECT_FALSE(shown->activeSelf());
    EXPECT_TRUE(onNewMessage.Empty()) << "a hidden badge stops listening";
    onNewMessage.Invoke(true);
    EXPECT_FALSE(shown->activeSelf());

    shown->SetActive(true);
    onNewMessage.Invoke(false);
    EXPECT_FALSE(shown->activeSelf()) << "shown again, it listens again";

    flag = false;
    EXPECT_FALSE(MakeBadge()->activeSelf()) << "no new messages: the badge starts hidden";
}

} // namespace
