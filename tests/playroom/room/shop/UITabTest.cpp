/*
 * Checks the sliding shop bar, its inventory button and drop area, and the animation that counts
 * money down. Animations are sampled by stepping a number of frames, at 0.02 s each, and reading
 * positions, active flags or texts. Build is separate from the fixture's constructor so that a
 * test can change settings the interface reads while it is built. The helpers go through
 * UITab::Instance() and are of use just after Build.
 */
#include "playroom/room/shop/AnimateBuyItem.h"
#include "playroom/room/shop/InventoryItem.h"
#include "playroom/room/shop/ShopInterface.h"
#include "playroom/room/shop/UITab.h"

#include "backend/storage/LocalDataPlayer.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/ui/UiBuild.h"
#include "tests/support/EngineFixture.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/PointerEventData.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using NewShopUI::UITab;
using PlayRoom::ShopCategory;

// The playroom's interface on its canvas, the bar closed.
class UITabTest : public testing_support::EngineFixture {
protected:
    UITabTest() { engine::GameObject::Create("Sound")->AddComponent<SoundManager>(); }
    void Build() {
        engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
        ShopInterface::Build(QuorUI::MakeScreenCanvas("PlayroomCanvas", 0)->transform());
        Step();
    }
    static UITab& Bar() { return *UITab::Instance(); }
    static float BarY() { return Bar().uiTabPanel->anchoredPosition().y; }
    // The bar has two pages, and the one held in tabContentShop is the toy page.
    static bool ToyPage() { return Bar().tabContentShop->activeSelf(); }
    static bool FoodPage() { return Bar().tabContentInventory->activeSelf(); }
};

TEST_F(UITabTest, TheBarSlidesInAndOutAndClosingEndsOnTheInventoryPage) {
    Build();
    EXPECT_FALSE(Bar().isShow);
    Bar().ShowInventory(ShopCategory::Toy);
    // The slide must be over within 15 frames, 0.3 s.
    Step(15);
    EXPECT_FLOAT_EQ(BarY(), UITab::kShownY);
    EXPECT_TRUE(Bar().DropPanel()->activeSelf());
    EXPECT_TRUE(ToyPage());
    EXPECT_FALSE(FoodPage());
    Bar().ShowInventory(ShopCategory::Toy);
    EXPECT_FALSE(Bar().isShow) << "on an open bar it is a toggle";
    EXPECT_FALSE(Bar().DropPanel()->activeSelf());
    EXPECT_TRUE(ToyPage()) << "the pages switch at once";
    Step(15);
    EXPECT_FLOAT_EQ(BarY(), UITab::kHiddenY);
    EXPECT_FALSE(ToyPage());
    EXPECT_TRUE(FoodPage()) << "back on the inventory page once the slide has ended";
    EXPECT_FALSE(Bar().newPanelObj->activeSelf());
}

TEST_F(UITabTest, TheInventoryButtonSlidesAsideAndBack) {
    Build();
    auto* button = static_cast<engine::RectTransform*>(Bar().inventoryButton->transform());
    Bar().ShowHideInventoryBottom(false);
    // 25 frames are 0.5 s of a one-second slide, where ease-out-quart has covered 1 - 0.5^4 =
    // 0.9375 of the way. The 30 frames after that bring it to 1.1 s, past the end, so the final
    // position compares exactly.
    Step(25);
    EXPECT_GT(button->anchoredPosition().x, 0.0f) << "ease-out-quart is past half way at half time";
    Step(30);
    EXPECT_FLOAT_EQ(button->anchoredPosition().x, UITab::kButtonHiddenX);
    Bar().ShowHideInventoryBottom(true);
    Step(55);
    EXPECT_FLOAT_EQ(button->anchoredPosition().x, UITab::kButtonShownX);
}

TEST_F(UITabTest, TheDropAreaMarksOnlyAnInventoryCell) {
    Build();
    engine::GameObject* cell = engine::Object::Instantiate(InventoryItem::Template());
    engine::GameObject* other = engine::GameObject::Create("Other");
    auto* area = Bar().DropPanel()->GetComponent<NewShopUI::DropPanel>();
    // The object that is no cell and the null pointer come first: the handler has to get through
    // both before it marks the cell.
    for (engine::GameObject* dragged : {other, static_cast<engine::GameObject*>(nullptr), cell}) {
        engine::PointerEventData data(engine::EventSystem::current());
        data.pointerDrag(dragged);
        area->OnDrop(data);
    }
    EXPECT_TRUE(cell->GetComponent<InventoryItem>()->IsDrop());
}

TEST_F(UITabTest, InTheSchoolEditionTheInventoryButtonIsGoneAndTheShopButtonDoesNotShow) {
    // Set before Build, because the edition decides what becomes of the buttons. The inventory
    // button is destroyed, so its reference turns false, while the shop button stays with its
    // image switched off.
    LocalDataPlayer::ActiveWexa(true);
    Build();
    Step();
    EXPECT_FALSE(Bar().inventoryButton);
    EXPECT_FALSE(Bar().shopButton->GetComponent<engine::Image>()->enabled());
}

// The spending animation: one token per ten and per unit above nine, each lowering the texts.
TEST_F(UITabTest, TheSpendingAnimationLowersTheTextsByEachTokensWorth) {
    struct Row {
        int price;
        std::size_t tokens;
        std::vector<int> shownAfterEach;
    };
    // A price of 25 gives two tokens worth ten and five worth one, 2 + 5 = 7, with the tens first:
    // 100, 90, 80, then 79 down to 75. A price of 9 has no ten in it and gives nine single tokens.
    for (const Row& row : {Row{9, 9, {99, 98, 97, 96, 95, 94, 93, 92, 91}}, Row{25, 7, {90, 80, 79, 78, 77, 76, 75}}}) {
        SCOPED_TRACE(row.price);
        engine::GameObject* root = QuorUI::MakeScreenCanvas("Spend", 0)->gameObject();
        auto* spend = root->AddComponent<NewShopUI::AnimateBuyItem>();
        spend->coinShow = engine::ObjectTemplate::FindOrRegister("Tests/CoinToken",
                                                                 [] { return engine::GameObject::Create("Token"); });
        spend->textShow = QuorUI::MakeText("Shown", root->transform(), QuorUI::Fill(), "100");
        spend->coinTextItem = QuorUI::MakeText("Bar", root->transform(), QuorUI::Fill(), "100");
        spend->Init(row.price, {});
        ASSERT_EQ(spend->coinShowList.size(), row.tokens);
        bool finished = false;
        spend->AnimateCoin([&] { finished = true; });
        // Token i goes at 0.2 × i s: the texts are read half way between two tokens.
        Step(5);
        // The five frames before the loop put the first reading at 0.1 s, and the ten after each
        // reading add 0.2 s. Reading i thus falls at 0.1 + 0.2 × i s, after token i and before the
        // next.
        for (std::size_t i = 0; i < row.tokens; ++i, Step(10)) {
            EXPECT_EQ(spend->textShow->text(), std::to_string(row.shownAfterEach[i])) << i;
        }
        ASSERT_TRUE(RunUntil([&] { return finished; }, 200));
        EXPECT_EQ(spend->coinTextItem->text(), std::to_string(row.shownAfterEach.back()));
        engine::Object::DestroyImmediate(root);
    }
}

} // namespace
