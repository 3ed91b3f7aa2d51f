/*
 * Tests two popups of the parent area, the password change and the invitation share, against a
 * loopback server and a real dialog box. Each popup is assembled by hand, shown and left to settle
 * before a test touches it. From there its buttons lead to a rule's message, to one PUT request
 * or, behind the parent gate, to the share sheet. Results are read from the dialog's text, the
 * server's recorded requests, the log and the sheet's record of shares.
 */
#include "account/ParentVerify.h"
#include "account/popups/ChangePasswordPopup.h"
#include "account/popups/SharePopup.h"

#include "backend/storage/LocalDataPlayer.h"
#include "backend/storage/UserData.h"
#include "foundation/ui/DialogHandleUI.h"
#include "foundation/ui/DialogTemplate.h"
#include "foundation/ui/VorlexDialog.h"
#include "tests/backend/RequestFixture.h"
#include "tests/backend/scenes/LoadingFixture.h"
#include "tests/support/LogCapture.h"

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/files/Files.h"
#include "engine/platform/ShareSheet.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

using testing_support::RecordedRequest;
using testing_support::Reply;

// The parent area of a running app: the REST client on a loopback server,
// the loading overlay, a dialog box and an English table of the popups'
// texts; each popup sits on a canvas with its buttons and fields.
class ParentPopupsTest : public backend_testing::LoadingFixture<backend_testing::RequestFixture> {
protected:
    ParentPopupsTest() {
        // The popups' messages come from this table, so the tests compare against these texts. The
        // share message names its placeholder twice to show that both are filled.
        engine::Files::WriteText(dataPath() / "Localization" / "English.csv",
                                 "key,en\r\n"
                                 "System_PleaseEnterNewPassword,Enter a new password\r\n"
                                 "message_passLess4Char,Password too short\r\n"
                                 "System_PasswordNotMatch,Passwords differ\r\n"
                                 "System_UpdatePasswordComplete,Password changed\r\n"
                                 "share_title,Join us\r\n"
                                 "share_message,Code [invitation_code] - use [invitation_code]\r\n"
                                 "share_url,https://invite.example\r\n");
        // Accepts every PUT, whatever its path, so the path has to be checked on the recorded
        // request instead.
        server.OnRegex("PUT", ".*", [](const RecordedRequest&) { return Reply(200, R"({"_id":"pid"})"); });
        AnswerTheRest();
        Net();
        engine::GameObject* dialog = engine::GameObject::Create("Dialog");
        dialog->AddComponent<VorlexDialog>()->dialogObj = VorlexService::RegisterDialogTemplate();
        // Keeps the dialog box alive across scene loads.
        engine::Object::DontDestroyOnLoad(dialog);
        canvas = engine::GameObject::CreateWith<engine::RectTransform>("Canvas");
        canvas->AddComponent<engine::Canvas>();
    }

    // Objects get a RectTransform from the start, as they sit on a canvas.
    engine::GameObject* Child(const std::string& name, engine::GameObject* parent) {
        engine::GameObject* obj = engine::GameObject::CreateWith<engine::RectTransform>(name);
        obj->transform()->SetParent(parent->transform());
        return obj;
    }
    engine::Button* MakeButton(const std::string& name, engine::GameObject* parent) {
        return Child(name, parent)->AddComponent<engine::Button>();
    }
    // The field gets a text component on a child object of its own to display what is typed.
    engine::InputField* MakeField(const std::string& name, engine::GameObject* parent) {
        engine::GameObject* obj = Child(name, parent);
        auto* field = obj->AddComponent<engine::InputField>();
        field->textComponent(Child("Text", obj)->AddComponent<engine::Text>());
        return field;
    }
    // The members are set by hand, and all of them before Show, so that the popup finds its fields
    // and buttons when it opens. The 90 steps let the opening finish.
    ChangePasswordPopup* PasswordPopup() {
        engine::GameObject* root = Child("ChangePassword", canvas);
        auto* popup = root->AddComponent<ChangePasswordPopup>();
        popup->passwordField = MakeField("Password", root);
        popup->confirmPassField = MakeField("Confirm", root);
        popup->confirmBtn = MakeButton("ConfirmBtn", root);
        popup->closeBtn = MakeButton("CloseBtn", root);
        popup->Show();
        Step(90);
        return popup;
    }
    SharePopup* ShareScreen() {
        engine::GameObject* root = Child("Share", canvas);
        auto* popup = root->AddComponent<SharePopup>();
        popup->btn = MakeButton("ShareBtn", root);
        popup->close = MakeButton("CloseBtn", root);
        popup->Show();
        Step(90);
        return popup;
    }
    // Stores a fresh account with nothing but the id and the code, replacing the earlier one.
    static void Account(const std::string& code) {
        auto account = std::make_shared<UserData>();
        account->_id = "pid";
        account->invitation_code = code;
        LocalDataPlayer::UserData(account);
    }
    // An empty result means that no dialog is on screen: the box may not exist yet, may lack its
    // text or may be inactive, itself or through a parent.
    static std::string ShownDialog() {
        VorlexService::DialogHandleUI* view = VorlexDialog::Dialog();
        return view && view->contentText && view->gameObject()->activeInHierarchy() ? view->contentText->text() : "";
    }
    // The text has to match in full, so a different dialog on screen does not end the wait.
    bool AwaitDialog(const std::string& text) { return Await([&] { return ShownDialog() == text; }, 600); }
    // Counts PUTs on every path since the server started; the comparison adds 1 or 0. Other
    // methods are left out so that analytics posts do not disturb the count.
    std::size_t Puts() const {
        std::size_t count = 0;
        for (const RecordedRequest& request : server.Requests()) count += request.method == "PUT";
        return count;
    }

    engine::GameObject* canvas = nullptr;
};

TEST_F(ParentPopupsTest, PasswordRulesFailInOrderAndShowTheFirstInTheFailDialog) {
    ChangePasswordPopup* popup = PasswordPopup();
    struct Case {
        const char* password;
        const char* confirmation;
        const char* message;
    };
    // The order of the rules shows in the rows. A missing confirmation is reported as a missing
    // password even when the first field is filled, and two empty fields give that message rather
    // than the length one. "abc" matches itself, so only its three characters are at fault. Four
    // characters pass the length rule, which leaves the difference to be found, and "ABCD" shows
    // that case counts.
    const Case cases[] = {{"", "", "Enter a new password"},
                          {"abcd", "", "Enter a new password"},
                          {"abc", "abc", "Password too short"},
                          {"abcd", "abce", "Passwords differ"},
                          {"abcd", "ABCD", "Passwords differ"}};
    for (const Case& c : cases) {
        popup->passwordField->text(c.password);
        popup->confirmPassField->text(c.confirmation);
        // A new capture for each row: the first two rows and the last two share a message, so an
        // earlier row's log entry must not count for a later one.
        testing_support::LogCapture log;
        popup->confirmBtn->onClick().Invoke();
        EXPECT_TRUE(AwaitDialog(c.message)) << c.password << " / " << c.confirmation;
        EXPECT_TRUE(log.Contains(c.message));
        EXPECT_EQ(popup->passwordField->text(), c.password) << "the fields keep their texts";
        // The dialog has to be gone before the next row, or its old text could satisfy the wait
        // for the same message.
        VorlexDialog::Dialog()->positiveBtn->onClick().Invoke();
        Step(30);
    }
    // Gives a request sent by mistake time to arrive before the count is checked.
    Settle();
    EXPECT_EQ(Puts(), 0u);
}

TEST_F(ParentPopupsTest, AcceptedPasswordIsSentThenConfirmedAndOkClosesThePopup) {
    ChangePasswordPopup* popup = PasswordPopup();
    popup->passwordField->text("s3cret");
    popup->confirmPassField->text("s3cret");
    popup->confirmBtn->onClick().Invoke();
    ASSERT_TRUE(AwaitDialog("Password changed"));
    // Has to be an assertion that stops the test: the search below dereferences its result, which
    // is only valid if a PUT exists.
    ASSERT_EQ(Puts(), 1u);
    // The change is the one PUT; an analytics post may arrive after it.
    const std::vector<RecordedRequest> requests = server.Requests();
    const RecordedRequest sent = *std::ranges::find(requests, std::string("PUT"), &RecordedRequest::method);
    EXPECT_EQ(sent.path, "/api/users");
    EXPECT_EQ(sent.body, R"({"id":"pid","password":"s3cret"})");
    // The popup stays until the success message is confirmed; it is the OK button that closes it.
    VorlexDialog::Dialog()->positiveBtn->onClick().Invoke();
    EXPECT_TRUE(Await([&] { return !popup->gameObject()->activeSelf(); }, 120));
}

TEST_F(ParentPopupsTest, InvitationCarriesTheCodeInEveryPlaceholderAndTheLink) {
    SharePopup* popup = ShareScreen();
    // The account is set after the popup has opened, and changed again below, so the invitation
    // must be composed from the account of the moment.
    Account("K7Q");
    SharePopup::Invitation invitation = popup->Compose();
    EXPECT_EQ(invitation.title, "Join us");
    EXPECT_EQ(invitation.text, "Code K7Q - use K7Q");
    // The link is the table's address with the code added as a query value.
    EXPECT_EQ(invitation.url, "https://invite.example?invite=K7Q");

    Account("");
    invitation = popup->Compose();
    // An empty code still replaces both placeholders, which leaves two spaces before the dash and
    // one at the end.
    EXPECT_EQ(invitation.text, "Code  - use ");
    EXPECT_EQ(invitation.url, "https://invite.example?invite=");
}

TEST_F(ParentPopupsTest, SharingNeedsThePassedGateAndReportsTheSheetsOutcome) {
    SharePopup* popup = ShareScreen();
    Account("K7Q");
    // Decides in advance what the sheet will report once it is opened.
    engine::ShareSheet::Outcome(engine::ShareSheet::Result::Shared, "chat");

    popup->btn->onClick().Invoke();
    Step();
    ParentVerify::Instance()->Hide();  // closed without an answer
    Step(60);
    EXPECT_TRUE(engine::ShareSheet::Shares().empty());

    // Starts after the closed gate, so the outcome found in the log belongs to the second attempt.
    testing_support::LogCapture log;
    popup->btn->onClick().Invoke();
    Step();
    ParentVerify::Instance()->SendAnswers(true);
    ASSERT_TRUE(Await([] { return !engine::ShareSheet::Shares().empty(); }, 120));
    // The share carries the composed invitation's link, with the stored account's code in it.
    EXPECT_EQ(engine::ShareSheet::Shares()[0].url, "https://invite.example?invite=K7Q");
    EXPECT_TRUE(Await([&] { return log.Contains("Share result: Shared, selected app: chat"); }, 30));
}

} // namespace
