/*
 * Checks the panel that asks a parent to accept the terms: its title for each policy state, its
 * links behind the parent gate, and the request sent on acceptance. Open builds a panel whose
 * callback counts acceptances. Gate answers the check that a link button brings up, so it has to
 * follow a press on one of them.
 */
#include "account/ParentVerify.h"
#include "account/panels/TermAndPrivacyPanel.h"
#include "tests/account/panels/PanelsFixture.h"

#include "engine/app/Application.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

namespace {

using testing_support::Reply;
using UserType = VorlexVersions::UserType;

class TermAndPrivacyPanelTest : public panels_testing::PanelsFixture {
protected:
    TermAndPrivacyPanelTest()
        : PanelsFixture("newTerms,New terms\r\nupdateTerms,Updated terms\r\nTerm Condition,Terms\r\n"
                        "Privacy Policy,Privacy\r\n") {
        Setting("link_term_and_condition", "https://terms.example/");
        Setting("link_private_privacy", "https://privacy.example/");
        server.On("GET", "/api/server_status", Reply(200, R"({"status":true})"));
        // The policy "p7" returns in the body of the final PUT, which shows that the accepted
        // policy is the one the server named.
        server.On("GET", "/api/server", Reply(200, R"({"version":["1"],"policy":"p7"})"));
        AnswerTheRest();
    }

    newUI::TermAndPrivacyPanel* Open(UserType type) {
        auto* panel = newUI::TermAndPrivacyPanel::Build(canvas);
        // Set before TermInit so that the Readed case can show that the title is left as it was.
        panel->titleTxt->text("scene title");
        panel->TermInit(type, [this] { ++accepted; });
        return panel;
    }
    // Answers the gate and lets it fade out.
    void Gate(bool passed) {
        // Failing is played by hiding the gate without sending an answer, as when a parent backs
        // out.
        if (passed)
            ParentVerify::Instance()->SendAnswers(true);
        else
            ParentVerify::Instance()->Hide();
        Step(60);
    }

    int accepted = 0;
};

TEST_F(TermAndPrivacyPanelTest, TheTitleFollowsThePolicyState) {
    const std::pair<UserType, const char*> cases[] = {
        {UserType::New, "New terms"}, {UserType::Update, "Updated terms"}, {UserType::Readed, "scene title"}};
    for (const auto& [type, title] : cases) {
        auto* panel = Open(type);
        EXPECT_EQ(panel->titleTxt->text(), title);
        EXPECT_EQ(panel->termText->text(), "Terms");
        EXPECT_EQ(panel->privacyText->text(), "Privacy");
    }
}

TEST_F(TermAndPrivacyPanelTest, LinksOpenOnlyBehindAPassedGateAndAcceptingRecordsThePolicy) {
    auto* panel = Open(UserType::Update);
    // Reads as false once the panel is destroyed, where the plain pointer would dangle.
    engine::Ref<newUI::TermAndPrivacyPanel> alive(panel);
    panel->termBtn->onClick().Invoke();
    Step();
    Gate(false);
    EXPECT_TRUE(engine::Application::openedURLs().empty()) << "a closed gate opens nothing";
    panel->privacyBtn->onClick().Invoke();
    Step();
    Gate(true);
    panel->termBtn->onClick().Invoke();
    Step();
    Gate(true);
    // Terms was pressed first but refused. Its single entry after privacy shows that the refused
    // press was not kept and opened by a later pass.
    EXPECT_EQ(engine::Application::openedURLs(),
              (std::vector<std::string>{"https://privacy.example/", "https://terms.example/"}));

    panel->acceptBtn->onClick().Invoke();
    // Checked before waiting for the request: the callback runs with the press and does not depend
    // on the server's answer.
    EXPECT_EQ(accepted, 1);
    ASSERT_TRUE(Await([&] { return !Received("PUT", "/api/users").empty(); }));
    EXPECT_EQ(Received("PUT", "/api/users")[0].body, R"({"id":"pid","policy":"p7"})");
    EXPECT_FALSE(alive) << "the acceptance closes the panel for good";
}

} // namespace
