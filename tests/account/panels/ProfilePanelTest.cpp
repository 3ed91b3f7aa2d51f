/*
 * Opens the child profile panel on an existing profile or on none, edits it, saves it and checks
 * the request body, the caller's record and the panel's own state. The constructor registers the
 * routes, Open builds the panel once and reuses it, and Save clicks the button and waits for the
 * server. An existing profile is sent with PUT and a new child with POST. The update counter tells
 * a finished save from one that merely reached the server.
 */
#include "account/panels/ProfilePanel.h"
#include "tests/account/panels/PanelsFixture.h"

#include "engine/json/JsonUtility.h"
#include "engine/platform/Clipboard.h"
#include "engine/text/DateTime.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

#include <gtest/gtest.h>

namespace {

using testing_support::RecordedRequest;
using testing_support::Reply;

class ProfilePanelTest : public panels_testing::PanelsFixture {
protected:
    // The month's text differs from its key, so "Mars 2019" on the panel proves that the month is
    // looked up in the table.
    ProfilePanelTest() : PanelsFixture("Select Age,Pick a date\r\nMarch,Mars\r\n") {
        server.On("PUT", "/api/users/children", [](const RecordedRequest& r) { return Reply(200, r.body); });
        // The handler reads the member at the time of the request, so a test can replace the
        // answer after construction, as long as it does so before saving.
        server.On("POST", "/api/users/children", [this](const RecordedRequest&) { return addAnswer; });
        AnswerTheRest();
    }

    // A panel opened on the profile (none: a new child) whose slide has ended.
    newUI::ProfilePanel& Open(std::shared_ptr<ChildrenProfile> profile) {
        // The listener is added only when the panel is built. Adding it on every call would count
        // one save several times after a second Open.
        if (!panel) {
            panel = newUI::ProfilePanel::Build(canvas);
            panel->OnUpdateData.Add([this] { ++updates; });
        }
        panel->Setup(std::move(profile));
        panel->Show();
        Slide();
        return *panel;
    }
    // Saves and waits until the server has the request.
    void Save(const std::string& method) {
        // The count from before the click lets a repeated save be told from earlier ones on the
        // same route.
        const size_t before = Received(method, "/api/users/children").size();
        panel->confirmEditBtn->onClick().Invoke();
        ASSERT_TRUE(Await([&] { return Received(method, "/api/users/children").size() > before; }));
        const int saved = updates;
        // The result of this wait is ignored on purpose: a failed save raises no update, and the
        // caller checks the counter itself.
        Await([&] { return updates > saved; }, 200);
    }
    // Reads the latest body for the method, so a request must have arrived before; with none there
    // is no last element to take.
    ChildrenProfile Sent(const std::string& method) const {
        return engine::JsonUtility::FromJson<ChildrenProfile>(Received(method, "/api/users/children").back().body)
            .value();
    }

    newUI::ProfilePanel* panel = nullptr;
    int updates = 0;
    Reply addAnswer{200, R"({"_id":"new"})"};
};

TEST_F(ProfilePanelTest, ABirthDateChosenSurvivesSaveAndReload) {
    auto profile = std::make_shared<ChildrenProfile>();
    profile->_id = "c1";
    profile->firstname = "Ann";
    profile->guideTour = 1;
    newUI::ProfilePanel::showDatePicker = [](std::function<void(engine::DateTime)> submit) {
        submit(engine::DateTime(2019, 3, 15));
    };
    Open(profile);
    EXPECT_EQ(panel->ageText->text(), "Pick a date");
    EXPECT_TRUE(panel->dovoToggle->isOn());
    panel->editAgeBtn->onClick().Invoke();
    EXPECT_EQ(panel->ageText->text(), "Mars 2019");

    Save("PUT");
    const ChildrenProfile sent = Sent("PUT");
    EXPECT_EQ(sent._id, "c1");
    EXPECT_EQ(sent.guideTour, 1);
    // The chosen date is stored as the Unix time of midnight in local time. The expected value is
    // built the same way, which keeps the test independent of the machine's time zone.
    EXPECT_EQ(sent.birthdate,
              engine::DateTime::SpecifyKind(engine::DateTime(2019, 3, 15), engine::DateTimeKind::Local).ToUnixTimeSeconds());
    EXPECT_EQ(profile->birthdate, sent.birthdate) << "the caller's record holds the saved values";
    EXPECT_EQ(updates, 1);
    Slide();
    EXPECT_FALSE(panel->gameObject()->activeSelf());

    // The copy is made from what the server received, so the reload tests the stored number and
    // not the record the panel has just edited.
    auto reloaded = std::make_shared<ChildrenProfile>(sent);
    Open(reloaded);
    EXPECT_EQ(panel->ageText->text(), "Mars 2019");
    EXPECT_EQ(panel->BirthDate().Month(), 3);
    EXPECT_EQ(panel->BirthDate().Year(), 2019);
}

TEST_F(ProfilePanelTest, ANewChildWithUntouchedTogglesGetsDovoAndNoBirthDate) {
    Open(nullptr);
    EXPECT_EQ(panel->mode, newUI::ProfilePanel::Mode::Create);
    EXPECT_FALSE(panel->piraToggle->isOn());
    EXPECT_FALSE(panel->dovoToggle->isOn());
    EXPECT_EQ(panel->ageText->text(), "Pick a date");

    panel->confirmEditBtn->onClick().Invoke();
    Settle();
    EXPECT_TRUE(log.Contains(engine::LogType::Warning, "Validate Input"));
    EXPECT_TRUE(Received("POST", "/api/users/children").empty()) << "an empty name sends nothing";

    // Only an empty name is refused. Three spaces get through and are sent unchanged, without
    // trimming.
    panel->nameInput->text("   ");
    panel->OnSelectedAvatar(4);
    Save("POST");
    const auto body = engine::JsonUtility::Parse(Received("POST", "/api/users/children").back().body).value();
    EXPECT_EQ(body["parent_id"], "pid");
    EXPECT_EQ(body["firstname"], "   ") << "spaces are a name";
    // Neither toggle was on when the panel opened, yet the value sent is 1, the same one that
    // switched the dovo toggle on for an existing profile.
    EXPECT_EQ(body["guideTour"], 1);
    EXPECT_EQ(body["birthdate"], 0);
    EXPECT_EQ(body["avatarIndex"], 4);
    EXPECT_EQ(updates, 1);
}

TEST_F(ProfilePanelTest, AFailedSaveKeepsThePanelOpenAndRaisesNothing) {
    std::vector<std::string> failures;
    VorlexNetworkManager::checkErrorHandler = [&](const std::string& report) { failures.push_back(report); };
    addAnswer = Reply(500, "broken");
    Open(nullptr);
    panel->nameInput->text("Kim");
    Save("POST");
    Await([&] { return !failures.empty(); });
    ASSERT_EQ(failures.size(), 1u);
    // The panel would need a slide to close, so the check waits that long; otherwise a panel on
    // its way out could still pass as open.
    Slide();
    EXPECT_TRUE(panel->gameObject()->activeSelf());
    EXPECT_EQ(updates, 0);
}

TEST_F(ProfilePanelTest, TheInvitationCodeIsCopiedOnlyWhenTheAccountHasOne) {
    Open(nullptr);
    EXPECT_FALSE(panel->copyCode->interactable());
    panel->copyInput->text("scene text");
    engine::Object::DestroyImmediate(panel->gameObject());
    // Open reuses a panel whose pointer is set, so the pointer must be cleared after the object is
    // destroyed. The next call then builds a fresh panel for the account that has a code.
    panel = nullptr;

    auto account = LocalDataPlayer::UserData();
    account->invitation_code = "INV-42";
    LocalDataPlayer::UserData(account);
    Open(nullptr);
    EXPECT_TRUE(panel->copyCode->interactable());
    EXPECT_EQ(panel->copyInput->text(), "INV-42");
    // Clearing the log drops the sounds made while opening, so the list below holds just the one
    // from the copy button.
    log.Clear();
    panel->copyCode->onClick().Invoke();
    EXPECT_EQ(engine::Clipboard::systemCopyBuffer(), "INV-42");
    EXPECT_EQ(Sounds(), std::vector<std::string>{"SFX_Writing"});
}

} // namespace
