/*
 * Drives the account-deletion panel through its whole life: the request behind the parent gate,
 * the pending state, the cancellation and the immediate deletion. A fake server holds one deletion
 * time and answers each update with the full account, so a button's effect travels from the panel
 * to the server and back into the locally stored account, where the tests read it. The static
 * sign-out and account-deleted hooks are replaced by recorders that show in which order they ran.
 * Tests that start with a pending deletion must set the server's time first and then store the
 * account again.
 */
#include "account/ParentVerify.h"
#include "account/parentsettings/PopupDeletePanel.h"
#include "backend/storage/LocalDataPlayer.h"
#include "backend/storage/UserData.h"
#include "tests/account/parentsettings/ParentSettingsFixture.h"

#include "engine/json/JsonUtility.h"
#include "engine/text/Clock.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

namespace {

using testing_support::RecordedRequest;
using testing_support::Reply;

// A deletion panel over a profile content, against a server that keeps the
// account's deletion_time as the last update sent it.
class PopupDeletePanelTest : public parentsettings_testing::ParentSettingsFixture {
protected:
    PopupDeletePanelTest()
        : ParentSettingsFixture("DeleteInfo,Delete your account?\r\n"
                                "DeletePendingInfo,[Account] will be deleted; asked at [Delete_time]\r\n") {
        // Only a body with the deletion_time key changes the stored time, and an empty string
        // counts as a value: that is how a cancellation clears it. An update without the key
        // leaves it alone.
        server.On("PUT", "/api/users", [this](const RecordedRequest& request) {
            auto body = engine::JsonUtility::Parse(request.body);
            if (body && body->contains("deletion_time")) deletionTime = (*body)["deletion_time"].get<std::string>();
            return Reply(200, Account());
        });
        // The flag is read at each request, so a test can still set it after the fixture is built.
        server.On("DELETE", "/api/users", [this](const RecordedRequest&) {
            return deleteFails ? Reply(500, "server down") : Reply(200, "{}");
        });
        AnswerTheRest();
        // No deletion time is set yet, so the panel is built over an account with nothing pending.
        SetAccount();
        profile = engine::GameObject::Create("ProfileContent");
        profile->transform()->SetParent(canvas);
        panel = PopupDeletePanel::Build(canvas, profile);
        // The hooks are static members of the panel, so each new fixture points them at its own
        // counters.
        PopupDeletePanel::signOut = [this] { ++signOuts; };
        // Looks at the sign-out count at the moment of the call: 0 gives "deleted", anything else
        // "late".
        PopupDeletePanel::accountDeleted = [this] { events.push_back(signOuts == 0 ? "deleted" : "late"); };
        Step();
    }

    std::string Account() const {
        // The same text serves as server reply and as local account, so the two agree once
        // SetAccount has run.
        return R"({"_id":"pid","username":"mum","email":"mum@example.com","deletion_time":")" + deletionTime +
               R"("})";
    }
    void SetAccount() { LocalDataPlayer::UserData(std::make_shared<UserData>(*engine::JsonUtility::FromJson<UserData>(Account()))); }
    // Asks for the deletion and passes the parent gate.
    void AskAndPassGate() {
        // The request only opens the gate; the panel appears after the positive answer. A failed
        // assertion in here ends this helper but not the test that called it.
        panel->DeletionAccount();
        Step();
        ParentVerify::Instance()->SendAnswers(true);
        ASSERT_TRUE(Await([&] { return panel->panelDeletion->activeSelf(); }));
    }
    // Taps a button and waits for the update's answer to reach the panel.
    void TapAndAwaitAnswer(engine::Button& button, size_t updates) {
        // The overlay has to be up straight after the click, with no frame between. The count is
        // the total of updates since the test began, not the new ones: 1 for the request, 2 for
        // the cancellation after it. Waiting for the overlay to go as well matters, because the
        // server records a request before the panel has handled its answer.
        button.onClick().Invoke();
        EXPECT_TRUE(OverlayUp());
        ASSERT_TRUE(Await([&] { return Received("PUT", "/api/users").size() == updates && !OverlayUp(); }));
    }
    // Tells the button's own active flag, so a button can count as shown although the panel around
    // it is hidden.
    static bool Shown(const engine::Ref<engine::Button>& b) { return b->gameObject()->activeSelf(); }
    // ask, back, cancel deletion, delete now
    std::vector<bool> Buttons() const {
        return {Shown(panel->delBtn), Shown(panel->cancelBtn), Shown(panel->cancelDelBtn), Shown(panel->delNowBtn)};
    }

    std::string deletionTime;
    engine::GameObject* profile = nullptr;
    PopupDeletePanel* panel = nullptr;
    int signOuts = 0;
    // The account's own data deleted, before ("deleted") or after ("late") the sign-out.
    std::vector<std::string> events;
    bool deleteFails = false;
};

TEST_F(PopupDeletePanelTest, NoPendingDeletionHidesThePanelAndLeavesTheProfileAlone) {
    panel->CheckDeletionAccount();
    EXPECT_FALSE(panel->panelDeletion->activeSelf());
    EXPECT_TRUE(profile->activeSelf());
    EXPECT_FALSE(Shown(panel->cancelDelBtn));
    EXPECT_FALSE(Shown(panel->delNowBtn));
}

TEST_F(PopupDeletePanelTest, AFailedGateLeavesThePanelAndTheBackButtonReturnsToTheProfile) {
    panel->DeletionAccount();
    Step();
    // Closes the gate with no answer; the 60 steps after it give a wrongly opened panel time to
    // appear.
    ParentVerify::Instance()->Hide();
    Step(60);
    EXPECT_FALSE(panel->panelDeletion->activeSelf());
    EXPECT_TRUE(profile->activeSelf());

    AskAndPassGate();
    EXPECT_FALSE(profile->activeSelf());
    EXPECT_EQ(panel->deleteText->text(), "Delete your account?");
    panel->cancelBtn->onClick().Invoke();
    EXPECT_FALSE(panel->panelDeletion->activeSelf());
    EXPECT_TRUE(profile->activeSelf());
    // Covers the whole test: neither the closed gate nor the back button may send an update.
    EXPECT_TRUE(Received("PUT", "/api/users").empty());
}

TEST_F(PopupDeletePanelTest, ARequestedDeletionIsPendingWithTheLocalMomentAndCancellingEndsIt) {
    // 21:05:09 device time, the device seven hours ahead of UTC.
    engine::Clock::Set(engine::DateTime(2026, 3, 4, 21, 5, 9, engine::DateTimeKind::Local),
                       engine::TimeSpan::FromHours(7));
    AskAndPassGate();
    EXPECT_EQ(Buttons(), (std::vector<bool>{true, true, false, false}));

    TapAndAwaitAnswer(*panel->delBtn, 1);
    // The whole body is compared, so an extra field would fail too. The time is the device's local
    // one without an offset; in UTC the same moment would read 14:05:09.
    const auto sent = engine::JsonUtility::Parse(Received("PUT", "/api/users").at(0).body);
    EXPECT_EQ(*sent, (engine::JsonValue{{"id", "pid"}, {"deletion_time", "2026-03-04T21:05:09"}}));
    EXPECT_EQ(LocalDataPlayer::UserData()->deletion_time, "2026-03-04T21:05:09");
    EXPECT_TRUE(panel->panelDeletion->activeSelf());
    EXPECT_EQ(Buttons(), (std::vector<bool>{false, false, true, true}));
    // The account placeholder takes the email address, not the user name "mum".
    EXPECT_EQ(panel->deleteText->text(), "mum@example.com will be deleted; asked at 2026-03-04T21:05:09");

    // Every later visit of a scene with the panel shows the pending state again.
    PopupDeletePanel::Build(canvas, nullptr)->CheckDeletionAccount();

    TapAndAwaitAnswer(*panel->cancelDelBtn, 2);
    // The server keeps whatever time it was last sent, so its reply would bring the old moment
    // back unless the update carried an empty one.
    EXPECT_EQ(LocalDataPlayer::UserData()->deletion_time, "");
    EXPECT_FALSE(panel->panelDeletion->activeSelf());
    EXPECT_FALSE(profile->activeSelf()) << "cancelling does not bring the profile content back";
    EXPECT_FALSE(Shown(panel->cancelDelBtn));
    EXPECT_FALSE(Shown(panel->delNowBtn));
    // Kept in a named vector so that both iterators below belong to the same one; only the last
    // two sounds are compared.
    const std::vector<std::string> sounds = Sounds();
    EXPECT_EQ(std::vector<std::string>(sounds.end() - 2, sounds.end()),
              (std::vector<std::string>{"SFX_ClickApply", "Cancel"}));
}

TEST_F(PopupDeletePanelTest, DeletingAtOnceDeletesTheParentOnTheServerThenSignsOut) {
    // The server's time comes first because SetAccount builds the local account from it.
    deletionTime = "2026-03-04T21:05:09";
    SetAccount();
    panel->CheckDeletionAccount();
    panel->delNowBtn->onClick().Invoke();
    EXPECT_TRUE(OverlayUp());
    // The sign-out is the last step awaited; the single "deleted" event below then proves that the
    // account's data went before it.
    ASSERT_TRUE(Await([&] { return signOuts == 1; }));
    EXPECT_FALSE(OverlayUp());
    EXPECT_EQ(Received("DELETE", "/api/users").at(0).Query("id"), "pid");
    EXPECT_EQ(Received("DELETE", "/api/users").at(0).Header("Authorization"), "parent-tok");
    EXPECT_EQ(events, (std::vector<std::string>{"deleted"}));
}

TEST_F(PopupDeletePanelTest, AFailedDeletionShowsTheFailureAndDoesNotSignOut) {
    deleteFails = true;
    // Calls the deletion directly, without a button or a pending request.
    panel->DeleteAccountNow();
    ASSERT_TRUE(Await([&] { return !ShownDialog().empty(); }));
    // Lets remaining work finish, so that a late sign-out would still be caught by the checks
    // below.
    Settle();
    EXPECT_EQ(signOuts, 0);
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(LocalDataPlayer::ParentToken(), "parent-tok");
}

} // namespace
