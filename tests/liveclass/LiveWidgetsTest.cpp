#include "tests/liveclass/LiveClassFixture.h"

#include "liveclass/login/LoginInSceneLiveClass.h"
#include "liveclass/scene/LiveClassScene.h"
#include "liveclass/widgets/InterracEmotion.h"

#include "app/AppServices.h"

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/SceneManager.h"
#include "engine/prefs/PlayerPrefs.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using LiveClass::LoginInSceneLiveClass;
using liveclass_testing::LiveClassFixture;

class LiveWidgetsTest : public LiveClassFixture {
protected:
    LiveWidgetsTest() { vorlex::RegisterSceneWithServices("Login", &LiveClassScene::BuildLogin); }

    LoginInSceneLiveClass& OpenLogin() {
        engine::SceneManager::LoadScene("Login");
        EXPECT_TRUE(Await([] { return engine::Object::FindObjectOfType<LoginInSceneLiveClass>() != nullptr; }));
        Step(2);
        return *engine::Object::FindObjectOfType<LoginInSceneLiveClass>();
    }
    static std::string ActiveScene() { return engine::SceneManager::GetActiveScene().name(); }
};

// With a stored parent token and the automatic login chosen, the live-class scene opens after
// 3 s; switching the choice off within them keeps the login screen and stores 0.
TEST_F(LiveWidgetsTest, TheAutomaticLoginOpensTheClassAfterThreeSecondsUnlessSwitchedOff) {
    for (const bool switchOff : {false, true}) {
        SCOPED_TRACE(switchOff);
        engine::PlayerPrefs::SetInt(LoginInSceneLiveClass::autoLoginKey, 1);
        LoginInSceneLiveClass& login = OpenLogin();
        EXPECT_EQ(login.titleTxt->text(), " Auto Login In 3 Sec");
        EXPECT_TRUE(login.autoLogin->isOn());
        Step(100); // 2 s
        if (switchOff) {
            login.autoLogin->isOn(false);
            EXPECT_EQ(login.titleTxt->text(), "Login Live Class");
            EXPECT_EQ(engine::PlayerPrefs::GetInt(LoginInSceneLiveClass::autoLoginKey), 0);
        }
        Step(40); // 2.8 s
        EXPECT_EQ(ActiveScene(), "Login");
        Step(20); // 3.2 s
        if (switchOff) {
            Step(100);
            EXPECT_EQ(ActiveScene(), "Login");
        } else {
            ASSERT_TRUE(Await([] { return ActiveScene() == "VorlexLiveClass"; }));
            EXPECT_EQ(engine::PlayerPrefs::GetInt(LoginInSceneLiveClass::autoLoginKey), 1);
        }
    }
}

// Spaces typed into the user name are taken out; a failed login shows its report in red.
TEST_F(LiveWidgetsTest, TheUserNameLosesItsSpacesAndAFailedLoginShowsItsReport) {
    LoginInSceneLiveClass& login = OpenLogin();
    EXPECT_EQ(login.titleTxt->text(), "Login Live Class");
    login.userField->text("ann smith");
    EXPECT_EQ(login.userField->text(), "annsmith");
    login.CallbackError("Wrong password");
    EXPECT_EQ(login.titleTxt->text(), "Wrong password");
    EXPECT_EQ(login.titleTxt->color(), engine::Color::red());
}

// Reaction button 2 of 3 sends "react_2" and shows the second effect over that button.
TEST_F(LiveWidgetsTest, AReactionButtonSendsItsNumberAndShowsItsEffect) {
    OpenScene();
    JoinClass(ClassJson("[]"));
    LiveClass::InterracEmotion& reactions = *Room().interracEmotion;
    engine::Button& love = *reactions.enoList.at(1);
    love.onClick().Invoke();
    ASSERT_TRUE(Await([this] { return !On("/api/live/interaction").empty(); }));
    EXPECT_NE(On("/api/live/interaction").back().body.find(R"("interaction":"react_2")"), std::string::npos);
    EXPECT_EQ(love.transform()->childCount(), 2); // its count label and the effect
}

} // namespace
