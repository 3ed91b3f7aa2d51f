#include "school/HomeUIControl.h"
#include "school/SideMenuWexa.h"
#include "tests/school/SchoolFixture.h"
#include "tests/support/LogCapture.h"

#include "foundation/ui/UiBuild.h"

#include "engine/files/Files.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/Texture2D.h"
#include "engine/platform/GalleryPicker.h"
#include "engine/platform/ImageCropper.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

namespace {

using testing_support::RecordedRequest;
using testing_support::Reply;
using WEXA::Home::SideMenuWexa;

class SideMenuWexaTest : public school_testing::SchoolFixture {
protected:
    // A fresh school user: no main account, no child.
    void Fresh() {
        LocalDataPlayer::ParentToken("");
        LocalDataPlayer::ChildToken("");
        LocalDataPlayer::UserData(nullptr);
    }
    // Runs the flow check; true once its callback ran.
    bool CheckFlow() {
        bool done = false;
        SideMenuWexa::CheckFlow([&done] { done = true; });
        return Await([&] { return done || !reported.empty(); }) && done;
    }
    // The menu that the school home's side-menu button opens.
    SideMenuWexa* OpenMenu() {
        engine::Canvas* canvas = QuorUI::MakeCanvas("Canvas", {1280.0f, 720.0f}, 0);
        auto* control = canvas->gameObject()->AddComponent<WEXA::Home::HomeUIControl>();
        control->canvasUI = canvas->transform();
        control->OpenSideMenu();
        Step();
        const auto menus = canvas->GetComponentsInChildren<SideMenuWexa>();
        EXPECT_EQ(menus.size(), 1u);
        return menus.empty() ? nullptr : menus.front();
    }
    std::string Picture(int width, int height) {
        engine::Texture2D texture(width, height);
        const auto png = texture.EncodeToPNG();
        const std::string path = (dataPath() / "photo.png").string();
        std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(png.data()), png.size());
        return path;
    }
};

// A fresh school user gets, in order, the main account, a child made for them, the children and
// the child's token, and then the callback.
TEST_F(SideMenuWexaTest, AFreshSchoolUserIsMadeAMainAccountAndAChild) {
    Fresh();
    server.On("POST", "/wexa/account",
              Reply(200, R"({"_id":"pid","username":"wexa-s1","token":"ptok","children":[]})"));
    server.On("POST", "/api/users/children", Reply(200, "{}"));
    server.On("GET", "/api/users/children", Reply(200, R"([{"_id":"c1","firstname":"Ann"}])"));
    server.On("POST", "/api/users/children/gettoken",
              Reply(200, R"({"token":"ctok","children_data":{"_id":"c1","firstname":"Ann"}})"));
    AnswerTheRest();
    ASSERT_TRUE(CheckFlow());
    const auto paths = Paths();
    ASSERT_GE(paths.size(), 4u);
    EXPECT_EQ(std::vector<std::string>(paths.begin(), paths.begin() + 4),
              (std::vector<std::string>{"POST /wexa/account", "POST /api/users/children", "GET /api/users/children",
                                        "POST /api/users/children/gettoken"}));
    EXPECT_EQ(server.Requests()[0].Header("Authorization"), "school-token");
    const auto child = engine::JsonUtility::Parse(server.Requests()[1].body);
    ASSERT_TRUE(child);
    EXPECT_EQ((*child)["parent_id"], "pid");
    EXPECT_EQ((*child)["firstname"], "Ann");
    EXPECT_EQ((*child)["levelSkill"], 0);
    EXPECT_GE((*child)["avatarIndex"].get<int>(), 0);
    EXPECT_LE((*child)["avatarIndex"].get<int>(), 8);
    EXPECT_EQ(server.Requests()[2].Query("parent_id"), "pid");
    EXPECT_EQ(LocalDataPlayer::ParentToken(), "ptok");
    EXPECT_EQ(LocalDataPlayer::ChildToken(), "ctok");
    EXPECT_TRUE(reported.empty());
}

// With both tokens the callback runs at once, asking nothing; a main account that lists a child
// only fetches the children and the token.
TEST_F(SideMenuWexaTest, WhatIsThereIsNotAskedAgain) {
    server.On("GET", "/api/users/children", Reply(200, R"([{"_id":"c1","firstname":"Ann"}])"));
    server.On("POST", "/api/users/children/gettoken", Reply(200, R"({"token":"ctok","children_data":{"_id":"c1"}})"));
    AnswerTheRest();
    ASSERT_TRUE(CheckFlow());
    EXPECT_TRUE(Paths().empty());

    LocalDataPlayer::ChildToken("");
    auto account = std::make_shared<::UserData>();
    account->_id = "pid";
    account->children = {"c1"};
    LocalDataPlayer::UserData(account);
    ASSERT_TRUE(CheckFlow());
    const auto paths = Paths();
    ASSERT_GE(paths.size(), 2u);
    EXPECT_EQ(paths[0], "GET /api/users/children");
    EXPECT_EQ(paths[1], "POST /api/users/children/gettoken");
}

// An account answer without a token makes no progress: after the bound the failure dialog shows
// and the callback never runs.
TEST_F(SideMenuWexaTest, AnAnswerThatMakesNoProgressEndsInTheDialog) {
    Fresh();
    server.On("POST", "/wexa/account", Reply(200, R"({"_id":"pid","username":"wexa-s1"})"));
    EXPECT_FALSE(CheckFlow());
    ASSERT_EQ(reported.size(), 1u);
    EXPECT_EQ(Paths(), std::vector<std::string>(SideMenuWexa::kFlowRounds, "POST /wexa/account"));
}

// A teacher gets the teacher's menu, without the join button; any other role the student's.
TEST_F(SideMenuWexaTest, TheMenuFollowsTheRole) {
    struct Case {
        const char* role;
        std::string menu;
        bool join;
    };
    for (const Case& c :
         {Case{"Teacher", "SideMenuWexaTeacher(Clone)", false}, Case{"teachers", "SideMenuWexa(Clone)", true},
          Case{"student", "SideMenuWexa(Clone)", true}}) {
        SCOPED_TRACE(c.role);
        SchoolUser(c.role);
        SideMenuWexa* menu = OpenMenu();
        ASSERT_TRUE(menu);
        EXPECT_EQ(menu->gameObject()->name(), c.menu);
        EXPECT_EQ(static_cast<bool>(menu->joinAssignmentCodeBtn), c.join);
        EXPECT_TRUE(menu->changeModeBtn);
        EXPECT_EQ(menu->childText->text(), "Ann");
    }
}

// The newer home's school menu, in play mode, has neither the join nor the mode button of the school
// home's menus; its own button leads back into school mode.
TEST_F(SideMenuWexaTest, TheNewerHomesMenuLeadsBackIntoSchoolMode) {
    LocalDataPlayer::ActiveWexa(false);
    LocalDataPlayer::ChangeMode(true);
    engine::Canvas* canvas = QuorUI::MakeCanvas("Canvas", {1280.0f, 720.0f}, 0);
    engine::GameObject* opened =
        engine::Object::Instantiate(WEXA::Home::SideMenuWexaNewHomePage::Template(), canvas->transform());
    Step();
    auto* menu = opened->GetComponent<WEXA::Home::SideMenuWexaNewHomePage>();
    ASSERT_TRUE(menu);
    EXPECT_FALSE(menu->joinAssignmentCodeBtn);
    EXPECT_FALSE(menu->changeModeBtn);
    EXPECT_TRUE(menu->pickPhotoGallery);
    EXPECT_EQ(menu->childText->text(), "Ann");
    menu->schoolModeBtn->onClick().Invoke();
    EXPECT_TRUE(LocalDataPlayer::ActiveWexa());
    EXPECT_FALSE(LocalDataPlayer::ChangeMode());
}

// The photo button does nothing while the gallery is open; a cancelled crop changes nothing; a
// confirmed one shows the square 256-pixel picture and uploads it.
TEST_F(SideMenuWexaTest, ThePhotoIsPickedCroppedSquareAndUploaded) {
    server.On("POST", "/wexa/user/uploadAvatar", Reply(200, R"({"id":"s1","avatar":"http://pic"})"));
    SideMenuWexa* menu = OpenMenu();
    ASSERT_TRUE(menu);
    const auto before = menu->childImage->sprite();
    const std::string path = Picture(600, 300);
    testing_support::LogCapture log;

    engine::GalleryPicker::ChooseNext(std::nullopt);
    menu->pickPhotoGallery->onClick().Invoke();
    ASSERT_TRUE(engine::GalleryPicker::IsMediaPickerBusy());
    menu->pickPhotoGallery->onClick().Invoke();
    std::size_t asked = 0;
    for (const auto& entry : log.Entries()) asked += entry.message.starts_with("Permission result: ");
    EXPECT_EQ(asked, 1u);
    engine::GalleryPicker::Finish(path);
    Step(2);
    ASSERT_TRUE(engine::ImageCropper::IsCropperActive());
    engine::ImageCropper::Cancel();
    Step();
    EXPECT_TRUE(log.Contains(engine::LogType::Warning, "missing result"));
    EXPECT_EQ(menu->childImage->sprite(), before);

    engine::GalleryPicker::ChooseNext(path);
    menu->pickPhotoGallery->onClick().Invoke();
    Step(2);
    ASSERT_TRUE(engine::ImageCropper::IsCropperActive());
    engine::ImageCropper::Confirm({10.0f, 0.0f, 300.0f, 200.0f});
    ASSERT_TRUE(Await([this] { return !server.Requests().empty(); }));
    EXPECT_EQ(Paths(), std::vector<std::string>{"POST /wexa/user/uploadAvatar"});
    const auto shown = menu->childImage->sprite();
    ASSERT_TRUE(shown && shown != before);
    EXPECT_EQ(shown->texture()->width(), SideMenuWexa::kAvatarSize);
    EXPECT_EQ(shown->texture()->height(), SideMenuWexa::kAvatarSize);
}

} // namespace
