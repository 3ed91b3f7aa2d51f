/*
 * Drives the child picker through its own buttons against a scripted server and checks the slots,
 * dialogs, requests and stored player data. The fixture's constructor registers the routes, shows
 * the picker and waits for the first list, so a test body starts from two filled and two empty
 * slots. The list route reads `children` when a request comes in, so a test changes that string
 * first and then causes a reload, either directly or by deleting a child.
 */
#include "account/panels/ProfilePanel.h"
#include "account/panels/SelectChild.h"
#include "foundation/ui/Tutorial.h"
#include "tests/account/panels/PanelsFixture.h"

#include "backend/localization/LocalizationService.h"
#include "engine/files/Files.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

namespace {

using testing_support::RecordedRequest;
using testing_support::Reply;

// The JSON is joined without escaping, so neither argument may hold a quote or a backslash. The
// last name is fixed: Child("c1", "Ann") shows up in a slot as "Ann Lee".
std::string Child(const std::string& id, const std::string& first) {
    return R"({"_id":")" + id + R"(","firstname":")" + first + R"(","lastname":"Lee","avatarIndex":2})";
}

// The picker from its template against a server that lists `children`.
class SelectChildTest : public panels_testing::PanelsFixture {
protected:
    SelectChildTest()
        : PanelsFixture("Student,Student\r\nCancel,Cancel\r\nbutton_DeleteChildProfile,Delete\r\n"
                        "message_ConfirmDeleteChild,Delete this child?\r\n") {
        // Capturing `this` makes each request see the current `children`; a ready-made Reply would
        // keep the list as it was at registration.
        server.On("GET", "/api/users/children", [this](const RecordedRequest&) { return Reply(200, children); });
        // The reply names c2 whatever id is posted, so a test that compares the stored child with
        // the tapped one has to tap the second slot.
        server.On("POST", "/api/users/children/gettoken", [](const RecordedRequest&) {
            return Reply(200, R"({"token":"kid-tok","children_data":)" + Child("c2", "Bo") + "}");
        });
        AnswerTheRest();
        picker = Account::SelectChild::Create();
        picker->Show([this] { ++chosen; });
        // Tests index the slots right away, so the list must be in before the body runs. This is
        // an EXPECT because gtest's ASSERT macros return from the function, which a constructor
        // does not allow.
        EXPECT_TRUE(ShowsNames({"Ann Lee", "Bo Lee", "Student", "Student"}));
    }

    // Waits until the slots show these names.
    bool ShowsNames(const std::vector<std::string>& names) {
        // Compares the whole row, order and length included, so an expected list has to name the
        // empty slots too.
        return Await([&] { return Names() == names; });
    }
    Account::ChildHandle& Slot(size_t i) { return *picker->childHandles.at(i); }
    std::vector<std::string> Names() {
        std::vector<std::string> names;
        for (const auto& slot : picker->childHandles) names.push_back(slot->childName->text());
        return names;
    }
    // False also when a parent object is inactive, so a button inside a hidden group counts as not
    // shown.
    bool Shown(const engine::Component* c) const { return c->gameObject()->activeInHierarchy(); }

    // Default initializers run before the constructor body, so the list is already set when the
    // constructor shows the picker and the first request arrives.
    std::string children = "[" + Child("c1", "Ann") + "," + Child("c2", "Bo") + "]";
    Account::SelectChild* picker = nullptr;
    int chosen = 0;
};

TEST_F(SelectChildTest, SlotsShowTheServersChildrenInOrderAndTheRestAreEmpty) {
    EXPECT_EQ(Names(), (std::vector<std::string>{"Ann Lee", "Bo Lee", "Student", "Student"}));
    EXPECT_FALSE(Slot(0).isDefault());
    EXPECT_TRUE(Slot(2).isDefault());
    EXPECT_FALSE(Slot(0).defaultImage->activeInHierarchy());
    EXPECT_TRUE(Slot(2).defaultImage->activeInHierarchy());
    // Entry 0 is the request sent while the fixture was being set up.
    EXPECT_EQ(Received("GET", "/api/users/children").at(0).Query("parent_id"), "pid");
    EXPECT_FALSE(Shown(picker->tutorialCreateChild.get()));
    EXPECT_EQ(picker->modeText->text(), "Delete");

    // Five children for four slots: E has no slot and is dropped, and the reload also has to
    // overwrite Ann and Bo.
    children = "[" + Child("a", "A") + "," + Child("b", "B") + "," + Child("c", "C") + "," + Child("d", "D") + "," +
               Child("e", "E") + "]";
    picker->GetChildren();
    EXPECT_TRUE(ShowsNames({"A Lee", "B Lee", "C Lee", "D Lee"})) << "only the first four";
}

TEST_F(SelectChildTest, AParentWithoutChildrenSeesEmptySlotsAndTheTutorialAndNoButtonsInEitherMode) {
    children = "[]";
    picker->GetChildren();
    // The tutorial appearing is the sign that the empty list has been handled. Without it the
    // slots could still hold Ann and Bo, so the test stops here on failure.
    ASSERT_TRUE(Await([&] { return Shown(picker->tutorialCreateChild.get()); }));
    EXPECT_EQ(Names(), (std::vector<std::string>(4, "Student")));
    // A filled slot shows one of the two buttons depending on the mode; an empty slot must show
    // neither, so both modes are tried.
    for (bool edit : {false, true}) {
        picker->ToggleMode(edit);
        for (const auto& slot : picker->childHandles) {
            EXPECT_FALSE(Shown(slot->removeBtn.get()));
            EXPECT_FALSE(Shown(slot->settingBtn.get()));
        }
    }
}

TEST_F(SelectChildTest, EditModeSwapsTheButtonsAndDeletingAsksFirst) {
    EXPECT_TRUE(Shown(Slot(0).settingBtn.get()));
    EXPECT_FALSE(Shown(Slot(0).removeBtn.get()));
    picker->modeText->GetComponent<engine::Button>()->onClick().Invoke();
    EXPECT_TRUE(picker->isEditMode);
    EXPECT_EQ(picker->modeText->text(), "Cancel");
    EXPECT_TRUE(Shown(Slot(0).removeBtn.get()));
    EXPECT_FALSE(Shown(Slot(0).settingBtn.get()));

    Slot(1).removeBtn->onClick().Invoke();
    EXPECT_EQ(ShownDialog(), "Delete this child?");
    AnswerDialog(false);
    // Gives a request sent by mistake time to arrive; checked at once, the list could be empty
    // just because it is early.
    Settle();
    EXPECT_TRUE(Received("DELETE", "/api/users/children").empty()) << "Cancel deletes nothing";

    Slot(1).removeBtn->onClick().Invoke();
    // The scripted DELETE does not touch `children`, so the shorter list is put in place before
    // the answer that sets off the deletion and the reload.
    children = "[" + Child("c1", "Ann") + "]";
    AnswerDialog(true);
    ASSERT_TRUE(Await([&] { return Received("DELETE", "/api/users/children").size() == 1; }));
    EXPECT_EQ(Received("DELETE", "/api/users/children")[0].Query("id"), "c2");
    EXPECT_TRUE(ShowsNames({"Ann Lee", "Student", "Student", "Student"}));
}

TEST_F(SelectChildTest, TappingAFilledSlotEvenInEditModeMakesThatChildActive) {
    // Planted so that the missing key at the end proves a removal.
    engine::PlayerPrefs::SetString("active_level_index", "3");
    picker->ToggleMode(true);
    Slot(1).myButton->onClick().Invoke();
    // The checks below do not wait again, so the token and the profile must be stored by the time
    // the callback runs.
    ASSERT_TRUE(Await([&] { return chosen == 1; }));
    const auto token = Received("POST", "/api/users/children/gettoken");
    ASSERT_EQ(token.size(), 1u);
    EXPECT_EQ(token[0].formFields, (testing_support::NameValues{{"id", "c2"}}));
    EXPECT_EQ(LocalDataPlayer::ChildToken(), "kid-tok");
    EXPECT_EQ(LocalDataPlayer::ChildrenProfile()->_id, "c2");
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("active_level_index")) << "the previous child's position is forgotten";
    EXPECT_TRUE(picker->gameObject()->activeSelf()) << "the opener closes the picker";
}

TEST_F(SelectChildTest, SlotsOpenTheProfilePanelForANewOrAnExistingChildAndASaveReloads) {
    newUI::ProfilePanel& panel = *picker->profilePanel;
    Slot(3).myButton->onClick().Invoke();
    EXPECT_EQ(panel.mode, newUI::ProfilePanel::Mode::Create);
    EXPECT_TRUE(panel.gameObject()->activeSelf());
    Slide();
    Slot(0).settingBtn->onClick().Invoke();
    EXPECT_EQ(panel.mode, newUI::ProfilePanel::Mode::Update);
    EXPECT_EQ(panel.nameInput->text(), "Ann");
    Slide();
    // The list has been fetched at least once already, so the reload is recognised by a growing
    // count and not by a fixed number.
    const size_t lists = Received("GET", "/api/users/children").size();
    panel.confirmEditBtn->onClick().Invoke();
    ASSERT_TRUE(Await([&] { return Received("GET", "/api/users/children").size() > lists; }));
    EXPECT_EQ(Received("PUT", "/api/users/children").size(), 1u);
}

TEST_F(SelectChildTest, ALanguageChangeRelabelsTheSlots) {
    engine::Files::WriteText(dataPath() / "Localization" / "Spanish.csv", "key,es\r\nStudent,Alumno\r\n");
    Localization::LocalizationService::Instance()->Localization("Spanish");
    // Read without waiting: the relabelling happens within the language call. The children's names
    // stay, and the two empty slots take the new word.
    EXPECT_EQ(Names(), (std::vector<std::string>{"Ann Lee", "Bo Lee", "Alumno", "Alumno"}));
}

} // namespace
