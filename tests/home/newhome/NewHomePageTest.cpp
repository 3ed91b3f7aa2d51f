/*
 * Builds the home page panel and its manager from code on a test canvas and checks what they show
 * once they run. The fixture stores a child profile and sets the jewel reply before a test body
 * starts, so both are in place when the manager asks for its reward. Each test builds its objects
 * under the canvas, activates it with Wake and steps a frame before reading results. The
 * configuration and the player's stored flags are shared state that the tests overwrite case by
 * case.
 */
#include "home/newhome/NewHomeBuilders.h"
#include "home/newhome/NewHomePagePanel.h"
#include "home/newhome/NewHomepageManager.h"
#include "home/page/LayoutController.h"
#include "home/scene/SideMenuBehaviour.h"

#include "backend/startup/GameConfig.h"
#include "backend/storage/LocalDataPlayer.h"

#include "engine/app/Screen.h"
#include "engine/json/JsonValue.h"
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
        // Counts the requests as well as answering them, so a test can tell a single fetch from
        // repeated ones.
        server.On("GET", "/api/reward/child", [this](const RecordedRequest&) {
            ++rewardAsks;
            return Reply(200, R"([{"name":"jewel","amount":12}])");
        });
        AnswerTheRest();
        Net();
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
    // A remote configuration is not enough by itself: with only a Chinese list the panel still
    // falls back to b1, b2, b3. Once the English list has entries it replaces the built-in one
    // entirely, so r1 and r2 appear with no b cell after them.
    for (const Case& c : {Case{std::nullopt, {"b1", "b2", "b3"}}, Case{otherLanguages, {"b1", "b2", "b3"}},
                          Case{withEnglish, {"r1", "r2"}}}) {
        GameConfig::Instance()->configData.new_homepage = c.remote;
        engine::GameObject* holder = testing_support::MakeObject("Holder", root->transform());
        NewHomePagePanel* panel = NewHomeBuilders::BuildNewHomePagePanel(
            holder->transform(), R"([{"_id":"b1"},{"_id":"b2","format":3},{"_id":"b3"}])");
        // Only the first case finds the canvas inactive. Later cases build their panel under a
        // canvas that is already active, and Wake changes nothing there.
        Wake();
        Step();
        // The pages hold the list's cells in list order, none of them a next-group page.
        ASSERT_TRUE(panel->currentGroupCellData);
        std::vector<std::string> shown;
        for (const GroupData& page : *panel->currentGroupCellData) {
            EXPECT_NE(page.type, GroupData::Type::NextBtn);
            for (const HomeCellData& cell : page.cellsData) {
                // A cell with sub-cells is just a container, so its sub-cells' ids are taken
                // instead of its own. A container holding x and y adds x, y, which keeps the flat
                // list comparable with the source list.
                if (cell.subCellData.empty()) shown.push_back(cell._id);
                for (const HomeCellData& sub : cell.subCellData) shown.push_back(sub._id);
            }
        }
        EXPECT_EQ(shown, c.ids);
        EXPECT_EQ(panel->layoutController->Data->size(), panel->currentGroupCellData->size());
        // Removes this case's panel at once, so the next case does not run beside it on the same
        // canvas.
        engine::Object::DestroyImmediate(holder);
    }
}

TEST_F(NewHomePageTest, TheControllerShowsTheJewelsAndSlidesInTheMenuOfTheEdition) {
    // Both menus are registered before the manager exists, each as a bare object with the
    // behaviour that the taps look for. The lambda copies the name because it runs long after this
    // loop has ended.
    for (const char* name : {NewHomepageManager::kSideMenuTemplate, NewHomepageManager::kSchoolSideMenuTemplate})
        engine::ObjectTemplate::Register(name, [name] {
            engine::GameObject* menu = engine::GameObject::Create(name);
            menu->AddComponent<engine::RectTransform>();
            menu->AddComponent<SideMenuBehaviour>();
            return menu;
        });

    // Without a stored school login the switch check passes at once.
    NewHomepageManager* manager = NewHomeBuilders::BuildNewHomepageManager(root->transform());
    Wake();
    Step();
    EXPECT_EQ(engine::Screen::orientation(), engine::ScreenOrientation::LandscapeLeft);
    // The text starts at "0" and changes when the reply arrives; 12 is the amount in the fixture's
    // reply.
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
    // Either flag alone is enough for the school menu; the ordinary one needs both to be off.
    for (const Case& c : {Case{false, false, english}, Case{false, true, school_}, Case{true, false, school_}}) {
        LocalDataPlayer::ActiveWexa(c.activeWexa);
        LocalDataPlayer::ChangeMode(c.changeMode);
        manager->sideMunuBtn->onClick().Invoke();
        // A new menu is added as the last child of the canvas, so this finds the one just opened
        // even though the earlier menus are still there.
        engine::Transform* opened = manager->canvasUI->GetChild(manager->canvasUI->childCount() - 1);
        ASSERT_EQ(opened->name(), c.menu);
        EXPECT_TRUE(opened->GetComponent<SideMenuBehaviour>()->blocker) << "the menu slid in over its blocker";
    }
    EXPECT_EQ(manager->canvasUI->GetComponentsInChildren<SideMenuBehaviour>().size(), 3u)
        << "every tap makes a new menu";
}

} // namespace
