#include "home/page/NewCellItem.h"
#include "tests/home/page/HomePageFixture.h"
#include "tests/support/SceneBuilders.h"

#include "engine/graphics/Sprite.h"
#include "engine/graphics/Texture2D.h"
#include "engine/ui/Image.h"
#include "engine/ui/Shadow.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

namespace {

using testing_support::Journal;

TEST(NewCellItemFrameTest, EachListedColourHasItsFrameAndEveryOtherTakesTheThird) {
    const std::vector<std::pair<std::string, int>> cases{{"#FFC944", 0}, {"#FF5F6B", 1}, {"#FF891D", 2}, {"#0E8DE1", 3},
                                                         {"#45E366", 4}, {"#04C4B5", 5}, {"#D66A7F", 6}, {"#41297F", 7},
                                                         {"#ffc944", 2}, {"", 2},        {"#123456", 2}};
    for (const auto& [code, index] : cases) EXPECT_EQ(NewCellItem::FrameIndex(code), index) << code;
}

// A shortcut tile with a title (and its outline), a frame and a quest marker.
class NewCellItemTest : public home_testing::HomePageFixture {
protected:
    NewCellItemTest() {
        Journal::Clear();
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
        for (int i = 0; i < 8; ++i) frames.push_back(engine::Sprite::Create(texture, {0, 0, 8, 8}, {0.5f, 0.5f}));
        HomePageHooks::topicFrame = [this](int index) { return frames.at(static_cast<std::size_t>(index)); };
        HomePageHooks::isDailyGameActive = [](GameDirectorType type) { return type == GameDirectorType::MiniChat; };
        HomePageHooks::setHomeMenuDatas = [](const std::vector<HomeMenuData>& entries) {
            Journal::Add("menu " + std::to_string(entries.size()));
        };
        HomePageHooks::goTo = [](GameDirectorType type, const std::string& title) {
            Journal::Add("go " + std::to_string(static_cast<int>(type)) + " " + title);
        };
    }
    ~NewCellItemTest() override {
        HomePageHooks::topicFrame = nullptr;
        HomePageHooks::isDailyGameActive = nullptr;
        HomePageHooks::setHomeMenuDatas = nullptr;
        HomePageHooks::goTo = nullptr;
    }

    static HomeCellData Director(int type, const std::string& name, const std::string& color, HCellType cellType) {
        HomeCellData cell;
        cell._id = "d";
        cell.type = cellType;
        cell.data = engine::JsonValue::parse(R"({"name":")" + name + R"(","type":)" + std::to_string(type) +
                                             R"(,"color_code":")" + color + "\"}");
        cell.childCellData.resize(2);
        return cell;
    }

    NewCellItem* tile = nullptr;
    std::vector<std::shared_ptr<engine::Sprite>> frames;
};

TEST_F(NewCellItemTest, ATileShowsItsTitleColourFrameAndQuestAndJumpsToItsDestination) {
    tile->Setup(Director(4, "Dictionary", "#FF5F6B", HCellType::Director));  // MiniChat
    EXPECT_EQ(tile->title->text(), "Word book");
    const engine::Color outline = tile->title->GetComponent<engine::Outline>()->effectColor();
    EXPECT_FLOAT_EQ(outline.r, 1.0f);
    EXPECT_NEAR(outline.g, 95.0f / 255.0f, 1e-4f);
    EXPECT_EQ(tile->frame->sprite(), frames[1]);
    EXPECT_TRUE(tile->newNavigate->activeSelf());
    EXPECT_FALSE(tile->iconPass->activeSelf());
    tile->OnClick();

    tile->Setup(Director(13, "Dictionary", "#FF891D", HCellType::Director));  // PlayGround
    EXPECT_EQ(tile->frame->sprite(), frames[2]);
    EXPECT_FALSE(tile->newNavigate->activeSelf());
    tile->OnClick();

    tile->Setup(Director(13, "Dictionary", "#FF891D", HCellType::PgGame));
    tile->OnClick();
    EXPECT_EQ(Journal::Entries(), (std::vector<std::string>{"go 4 Word book", "menu 2", "go 13 Word book"}));
    EXPECT_TRUE(Sounds().empty());
}

} // namespace
