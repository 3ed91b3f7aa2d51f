/*
 * Follows the two ways out of the parent settings, a new password and another child. Picking a
 * child fetches a token and then that child's progress, and the progress reply decides between the
 * home scene and a failure message. A test that wants the failure changes `progress` before
 * calling ChangeChild, because the handler reads it per request.
 */
#include "account/panels/SelectChild.h"
#include "account/parentsettings/ParentSettingPopup.h"
#include "tests/account/parentsettings/ParentSettingsFixture.h"

#include "foundation/ui/UiBuild.h"

#include "engine/core/Object.h"
#include "engine/ui/Button.h"

#include <gtest/gtest.h>

namespace {

using testing_support::RecordedRequest;
using testing_support::Reply;

// Serves as the single list entry and as the child in the token reply, so the picked and the
// stored child agree.
constexpr const char* kChild = R"({"_id":"c1","firstname":"Ann","lastname":"Lee","avatarIndex":2})";

// The parent settings over a child picker that lists one child; the chosen
// child's progress answers with `progress`.
class ParentSettingPopupTest : public parentsettings_testing::ParentSettingsFixture {
protected:
    ParentSettingPopupTest()
        : ParentSettingsFixture("Student,Student\r\nmessage_LoadChildFail,The child's lessons did not load\r\n") {
        server.On("GET", "/api/users/children", Reply(200, std::string("[") + kChild + "]"));
        server.On("POST", "/api/users/children/gettoken",
                  Reply(200, std::string(R"({"token":"kid-tok","children_data":)") + kChild + "}"));
        server.On("GET", "/api/learningpath/user", [this](const RecordedRequest&) { return Reply(200, progress); });
        server.On("GET", "/api/storygame", Reply(200, "[]"));
        AnswerTheRest();
        popup = ParentSettingPopup::Build(canvas);
        // A bare panel is enough, since the settings just have to show it. It starts inactive so
        // that finding it active proves the button opened it.
        password = QuorUI::MakeRect("Password", canvas, {1280, 720})->gameObject()->AddComponent<UIPanelBehaviour>();
        password->gameObject()->SetActive(false);
        popup->changePasswordPopup = password;
        popup->Show();
        Slide();
    }

    // Opens the child picker from the popup and picks its first child.
    void ChangeChild() {
        popup->changeProfileBtn->onClick().Invoke();
        auto* picker = engine::Object::FindObjectOfType<Account::SelectChild>();
        // A failed ASSERT leaves this helper but not the calling test, which goes on to its own
        // checks.
        ASSERT_TRUE(picker);
        // Until the list arrives the slot is an empty one, and tapping it would open the form for
        // a new child instead of choosing.
        ASSERT_TRUE(Await([&] { return !picker->childHandles.at(0)->isDefault(); }));
        picker->childHandles.at(0)->myButton->onClick().Invoke();
        // Returns when the progress request is received, not when its reply is handled, so callers
        // still wait for the outcome.
        ASSERT_TRUE(Await([&] { return !Received("GET", "/api/learningpath/user").empty(); }));
    }

    std::string progress = R"(["a1"])";
    ParentSettingPopup* popup = nullptr;
    UIPanelBehaviour* password = nullptr;
};

TEST_F(ParentSettingPopupTest, ChangingThePasswordOpensItsPopupAndClosesTheSettings) {
    popup->changePasswordBtn->onClick().Invoke();
    Slide();
    EXPECT_TRUE(password->gameObject()->activeSelf());
    EXPECT_FALSE(popup->gameObject()->activeSelf());
    // The click is next to last because one more sound plays after it.
    EXPECT_EQ(Sounds().at(Sounds().size() - 2), "Click");
}

TEST_F(ParentSettingPopupTest, ChangingTheChildReloadsItsProgressAndOpensTheHomeScene) {
    ChangeChild();
    ASSERT_TRUE(Await([&] { return loaded.has_value(); }));
    EXPECT_EQ(*loaded, SceneName::newLearningPath);
    EXPECT_FALSE(OverlayUp());
    EXPECT_EQ(LocalDataPlayer::ChildToken(), "kid-tok");
    EXPECT_EQ(Received("GET", "/api/learningpath/user").at(0).Header("Authorization"), "kid-tok");
    EXPECT_EQ(Sounds().back(), "ClickGo");
}

TEST_F(ParentSettingPopupTest, AChildWhoseProgressDoesNotLoadHidesTheOverlayAndShowsTheFailure) {
    // The status stays 200, but an empty body is not valid JSON and counts as a failed load.
    progress = "";
    ChangeChild();
    ASSERT_TRUE(Await([&] { return !ShownDialog().empty(); }));
    EXPECT_EQ(ShownDialog(), "The child's lessons did not load");
    EXPECT_FALSE(OverlayUp());
    // Leaves time for a scene switch that should not come.
    Settle();
    EXPECT_FALSE(loaded.has_value());
}

} // namespace
