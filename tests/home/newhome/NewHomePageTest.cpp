#include "home/newhome/NewHomeBuilders.h"
#include "home/newhome/NewHomePagePanel.h"
#include "home/newhome/NewHomepageManager.h"

#include "backend/startup/GameConfig.h"
#include "backend/storage/LocalDataPlayer.h"

#include "engine/app/Screen.h"
#include "engine/core/Task.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "tests/backend/RequestFixture.h"
#include "tests/home/newhome/NewHomeTestCells.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using testing_support::RecordedRequest;
using testing_support::Reply;

class NewHomePageTest : public newhome_testing::CanvasFixture<backend_testing::RequestFixture> {
protected:
    NewHomePageTest() {
        auto child = std::make_shared<ChildrenProfile>();
        child->_id = "kid";
        LocalDataPlayer::ChildrenProfile(child);
        server.On("GET", "/api/reward/child", [this](const RecordedRequest&) {
            ++rewardAsks;
            return Reply(200, R"([{"name":"jewel","amount":12}])");
        });
        AnswerTheRest();
        Net();
    }
    ~NewHomePageTest() override {
        NewHomePagePanel::showPages = nullptr;
        NewHomepageManager::checkSwitchToSchoolMode = nullptr;
        NewHomepageManager::tweenInSideMenu = nullptr;
    }

    int rewardAsks = 0;
};

TEST_F(NewHomePageTest, TheShortcutCellsComeFromTheRemoteListElseFromTheBuiltInOne) {
    struct Case {
        std::optional<NewHomepageData> remote;
        std::vector<std::string> ids;
    };
    NewHomepageData withEnglish;
    withEnglish.english = {engine::JsonValue{{"_id", "r1"}, {"type", 4}}, engine::JsonValue{{"_id", "r2"}}};
    NewHomepageData otherLanguages;
    otherLanguages.chinese = {engine::JsonValue{{"_id", "zh"}}};
    for (const Case& c : {Case{std::nullopt, {"b1", "b2", "b3"}}, Case{otherLanguages, {"b1", "b2", "b3"}},
                          Case{withEnglish, {"r1", "r2"}}}) {
        GameConfig::Instance()->configData.new_homepage = c.remote;
        std::vector<std::string> shown;
        NewHomePagePanel::showPages = [&shown](NewHomePagePanel& panel) {
            for (const HomeCellData& cell : panel.tempList) shown.push_back(cell._id);
        };
        engine::GameObject* holder = testing_support::MakeObject("Holder", root->transform());
        NewHomeBuilders::BuildNewHomePagePanel(holder->transform(),
                                               R"([{"_id":"b1"},{"_id":"b2","format":3},{"_id":"b3"}])");
        Wake();
        Step();
        EXPECT_EQ(shown, c.ids);
        engine::Object::DestroyImmediate(holder);
    }
}

TEST_F(NewHomePageTest, TheControllerWaitsForTheSchoolSwitchThenShowsTheJewelsAndOpensTheMenuOfTheEdition) {
    for (const char* name : {NewHomepageManager::kSideMenuTemplate, NewHomepageManager::kSchoolSideMenuTemplate})
        engine::ObjectTemplate::Register(name, [name] {
            engine::GameObject* menu = engine::GameObject::Create(name);
            menu->AddComponent<engine::RectTransform>();
            return menu;
        });
    std::vector<std::string> slidIn;
    NewHomepageManager::tweenInSideMenu = [&slidIn](engine::GameObject* menu) { slidIn.push_back(menu->name()); };
    engine::TaskCompletionSource<bool> school;
    NewHomepageManager::checkSwitchToSchoolMode = [&school] { return school.task(); };

    NewHomepageManager* manager = NewHomeBuilders::BuildNewHomepageManager(root->transform());
    Wake();
    Step(3);
    EXPECT_EQ(engine::Screen::orientation(), engine::ScreenOrientation::LandscapeLeft);
    manager->sideMunuBtn->onClick().Invoke();
    EXPECT_TRUE(slidIn.empty()) << "the menu button is bound after the school switch";
    EXPECT_EQ(manager->gemText->text(), "");

    school.SetResult(false);
    Step();
    EXPECT_EQ(manager->gemText->text(), "0");
    ASSERT_TRUE(Await([&] { return manager->gemText->text() == "12"; }));
    EXPECT_EQ(rewardAsks, 1);

    struct Case {
        bool activeWexa;
        bool changeMode;
        std::string menu;
    };
    const std::string english = std::string(NewHomepageManager::kSideMenuTemplate) + "(Clone)";
    const std::string school_ = std::string(NewHomepageManager::kSchoolSideMenuTemplate) + "(Clone)";
    for (const Case& c : {Case{false, false, english}, Case{false, true, school_}, Case{true, false, school_}}) {
        LocalDataPlayer::ActiveWexa(c.activeWexa);
        LocalDataPlayer::ChangeMode(c.changeMode);
        slidIn.clear();
        manager->sideMunuBtn->onClick().Invoke();
        ASSERT_EQ(slidIn, std::vector<std::string>{c.menu});
    }
    EXPECT_EQ(manager->canvasUI->childCount(), 2 + 3) << "every tap makes a new menu";
}

} // namespace
