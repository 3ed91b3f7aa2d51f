/*
 * Checks the shortcut tile by itself, without opening the home page. The colour lookup is tested
 * as a plain function; the rest runs on a hand-built tile that is set up with a cell, inspected
 * and then clicked. Setup decides the title, outline, frame and quest marker, and OnClick turns
 * the same cell into a scene change.
 */
#include "home/menu/MenuControl.h"
#include "home/newhome/NewHomePagePanel.h"
#include "home/page/HomePageHooks.h"
#include "home/page/NewCellItem.h"
#include "tests/home/page/HomePageFixture.h"
#include "tests/support/SceneBuilders.h"

#include "engine/graphics/Sprite.h"
#include "engine/graphics/Texture2D.h"
#include "engine/json/JsonValue.h"
#include "engine/ui/Image.h"
#include "engine/ui/Shadow.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

namespace {


TEST(NewCellItemFrameTest, EachListedColourHasItsFrameAndEveryOtherTakesTheThird) {
    // Matching is case-sensitive: #ffc944 names the same colour as #FFC944 but gives 2 instead of
    // 0. Index 2 is also the listed frame of #FF891D, so a result of 2 does not tell a listed code
    // from an unknown one.
    const std::vector<std::pair<std::string, int>> cases{{"#FFC944", 0}, {"#FF5F6B", 1}, {"#FF891D", 2}, {"#0E8DE1", 3},
                                                         {"#45E366", 4}, {"#04C4B5", 5}, {"#D66A7F", 6}, {"#41297F", 7},
                                                         {"#ffc944", 2}, {"", 2},        {"#123456", 2}};
    for (const auto& [code, index] : cases) EXPECT_EQ(NewCellItem::FrameIndex(code), index) << code;
}

// A shortcut tile with a title (and its outline), a frame and a quest marker.
class NewCellItemTest : public home_testing::HomePageFixture {
protected:
    NewCellItemTest() {
        engine::GameObject* obj = engine::GameObject::CreateWith<engine::RectTransform>("Shortcut");
        tile = obj->AddComponent<NewCellItem>();
        engine::GameObject* text = engine::GameObject::CreateWith<engine::RectTransform>("Title");
        text->transform()->SetParent(obj->transform(), false);
        tile->title = text->AddComponent<engine::Text>();
        text->AddComponent<engine::Outline>();
        tile->frame = engine::GameObject::CreateWith<engine::RectTransform>("Frame")->AddComponent<engine::Image>();
        tile->newNavigate = engine::GameObject::Create("Quest");
        tile->iconPass = engine::GameObject::Create("Pass");
        auto texture = std::make_shared<engine::Texture2D>(8, 8);
        // One sprite for each index from 0 to 7. They share a texture but are separate objects, so
        // comparing pointers tells which frame was chosen.
        for (int i = 0; i < 8; ++i) frames.push_back(engine::Sprite::Create(texture, {0, 0, 8, 8}, {0.5f, 0.5f}));
        // The frames come from the newer home panel of the scene, which waits inactive.
        engine::GameObject* twin = engine::GameObject::Create("NewHomePagePanel");
        // Switched off before the panel is added, so the component joins an object that is already
        // inactive.
        twin->SetActive(false);
        twin->AddComponent<NewHomePagePanel>()->topicFrames = frames;
        HomePageHooks::isDailyGameActive = [](GameDirectorType type) { return type == GameDirectorType::MiniChat; };
        for (const char* scene : {"MiniChatMenu", "newLearningPath"})
            engine::SceneManager::RegisterScene(scene, [](engine::Scene) {});
    }

    // The type in the JSON picks the destination, while cellType is the kind of the cell itself.
    // Name and colour are pasted in unescaped, so they must not contain quotes or backslashes.
    static HomeCellData Director(int type, const std::string& name, const std::string& color, HCellType cellType) {
        HomeCellData cell;
        cell._id = "d";
        cell.type = cellType;
        cell.data = engine::JsonValue::parse(R"({"name":")" + name + R"(","type":)" + std::to_string(type) +
                                             R"(,"color_code":")" + color + "\"}");
        // Two blank children, which the playground jump is expected to hand on as two menu
        // entries.
        cell.childCellData.resize(2);
        return cell;
    }

    NewCellItem* tile = nullptr;
    std::vector<std::shared_ptr<engine::Sprite>> frames;
};

TEST_F(NewCellItemTest, ATileShowsItsTitleColourFrameAndQuestAndJumpsToItsDestination) {
    tile->Setup(Director(4, "Dictionary", "#FF5F6B", HCellType::Director));  // MiniChat
    EXPECT_EQ(tile->title->text(), "Word book");
    // The outline takes the cell's colour code: in #FF5F6B red FF is 1.0 and green 5F is 95 of
    // 255.
    const engine::Color outline = tile->title->GetComponent<engine::Outline>()->effectColor();
    EXPECT_FLOAT_EQ(outline.r, 1.0f);
    EXPECT_NEAR(outline.g, 95.0f / 255.0f, 1e-4f);
    EXPECT_EQ(tile->frame->sprite(), frames[1]);
    EXPECT_TRUE(tile->newNavigate->activeSelf());
    EXPECT_FALSE(tile->iconPass->activeSelf());
    tile->OnClick();
    EXPECT_EQ(manager->CurrentScene(), SceneName::MiniChatMenu);

    // The same tile is set up again, so the quest marker shown for the first cell has to be
    // switched off by this call.
    tile->Setup(Director(13, "Dictionary", "#FF891D", HCellType::Director));  // PlayGround
    EXPECT_EQ(tile->frame->sprite(), frames[2]);
    EXPECT_FALSE(tile->newNavigate->activeSelf());
    tile->OnClick();
    EXPECT_EQ(manager->CurrentScene(), SceneName::newLearningPath);
    // The playground entries went to the menu carousel first.
    EXPECT_EQ(MenuFancy::MenuControl::HomeMenuDatas.size(), 2u);

    // Only the director tile jumps.
    MenuFancy::MenuControl::HomeMenuDatas.clear();
    // The data is the same as before and only the cell type differs. The scene is already
    // newLearningPath, so the emptied menu list is what reveals an unwanted jump.
    tile->Setup(Director(13, "Dictionary", "#FF891D", HCellType::PgGame));
    tile->OnClick();
    EXPECT_TRUE(MenuFancy::MenuControl::HomeMenuDatas.empty());
    // The log is not cleared in this test, so this covers all three clicks.
    EXPECT_TRUE(Sounds().empty());
}

} // namespace
