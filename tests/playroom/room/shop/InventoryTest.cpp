/*
 * Checks that the inventory turns the child's owned counts into cells, and that dragging a cell
 * places its item in the room or changes nothing. The fixture builds the interface and fills the
 * shop list; each test then hands owned counts to Build, which replaces the owned list and waits
 * for the inventory to call back. Drag plays the pointer events on a cell by hand, and the tests
 * read the result from the cells and from the children of the spawn point. The shop list lives in
 * the item services, so a test that changes it does so before Build.
 */
#include "playroom/room/shop/InventoryItem.h"
#include "playroom/room/shop/InventoryTab.h"
#include "playroom/room/shop/ShopInterface.h"
#include "playroom/room/shop/Toys25D.h"
#include "playroom/room/shop/UITab.h"
#include "playroom/world/InterfaceControl.h"
#include "playroom/world/ItemServicesCenter.h"

#include "foundation/sound/SoundManager.h"
#include "foundation/ui/UiBuild.h"
#include "tests/playroom/room/RoomScene.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/app/Input.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace room_tests {
namespace {

using PlayRoom::ItemData;
using PlayRoom::ShopitemData;
using Zerezore3V::ItemServicesCenter;

// Only the id, name and code are set; the other fields keep their defaults.
std::shared_ptr<ShopitemData> Record(const std::string& id, const std::string& name, const std::string& code) {
    auto record = std::make_shared<ShopitemData>();
    record->_id = id;
    record->name = name;
    record->item_code = code;
    return record;
}

// The room with the playroom's interface built on its canvas, and the shop's list and the
// child's owned items as the item services hold them.
class InventoryTest : public RoomScene {
protected:
    // The reward hook belongs to the class InterfaceControl and not to an object, so each fixture
    // replaces it with one that writes to its own list.
    InventoryTest() {
        engine::GameObject::Create("Sound")->AddComponent<SoundManager>();
        engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
        ShopInterface::Build(QuorUI::MakeScreenCanvas("PlayroomCanvas", 0)->transform());
        PlayRoom::InterfaceControl::createReward = [this](int coins) { rewards.push_back(coins); };
        auto& center = *ItemServicesCenter::Instance();
        // The id i-car is listed twice with different codes, so that a test can tell which of the
        // two records a cell was made from.
        center.shopItems = {Record("i-car", "car", "CAR"), Record("i-drum", "drum", "DRUM"),
                            Record("i-banana", "banana", "BANANA"), Record("i-ball", "ball", "BALL"),
                            Record("i-car", "car again", "CAR2")};
        Step();
    }

    static InventoryTab& Inventory() { return *InventoryTab::Instance(); }
    // The inventory rebuilt from these owned counts, with `placed` copies of the car in the room.
    void Build(const std::vector<std::pair<std::string, int>>& owned, int placed = 0) {
        auto& center = *ItemServicesCenter::Instance();
        // Owned counts from an earlier Build must go first, or a test that builds twice would see
        // both lists. Copies in the room are not cleared here.
        center.userItems.clear();
        for (const auto& [id, amount] : owned)
            center.userItems.push_back(std::make_shared<ItemData>(ItemData{.item_id = id, .amount = amount}));
        // The copies are bare objects, so their name alone ties them to the car. They must stand
        // in the room before Init, because the cells' counts are lowered by them: 3 owned and 2
        // placed give a cell at 1.
        for (int i = 0; i < placed; ++i)
            engine::GameObject::Create("CAR")->transform()->SetParent(Inventory().spawnPositionObj.get(), true);
        // The inventory keeps its callback and calls it again on later rebuilds: the flag is the fixture's.
        built = false;
        Inventory().Init([this] { built = true; });
        // A failed assertion leaves only Build; the calling test goes on.
        ASSERT_TRUE(RunUntil([this] { return built; }));
    }
    // Gives the first cell with this code, or null if there is none. Tests look a cell up again
    // after a drop, because the cell in the list may then be another object than the one dragged.
    static InventoryItem* CellOf(const std::string& code) {
        for (const auto& cell : Inventory().inventoryItemList)
            if (cell && cell->itemInfo.item_code == code) return cell.get();
        return nullptr;
    }
    int Placed() const { return Inventory().spawnPositionObj->childCount(); }

    // A drag of the cell by the movement, released over the drop area or not.
    engine::PointerEventData Pointer(engine::GameObject* dragged, engine::Vector2 delta = {}) {
        engine::PointerEventData data(engine::EventSystem::current());
        data.pointerDrag(dragged);
        data.delta(delta);
        return data;
    }
    // One event data object goes through all the calls and carries the cell to the drop panel as
    // its dragged object. The drop comes before the end of the drag, so a cell gets OnEndDrag with
    // the drop already handled.
    void Drag(InventoryItem* cell, bool overDropArea) {
        auto data = Pointer(cell->gameObject(), {40.0f, 30.0f});
        cell->OnBeginDrag(data);
        cell->OnDrag(data);
        if (overDropArea) NewShopUI::UITab::Instance()->DropPanel()->GetComponent<NewShopUI::DropPanel>()->OnDrop(data);
        cell->OnEndDrag(data);
        Step();
    }
    // The pointer over the middle of the floor, where a dropped item lands.
    void PointAtFloor() {
        const engine::Vector2 at = ScreenOf({0.5f, 0.0f, 1.5f});
        engine::Input::SetMousePosition({at.x, at.y, 0.0f});
        Step();
    }

    // One entry for each payment, holding the coins paid.
    std::vector<int> rewards;
    bool built = false;
};

TEST_F(InventoryTest, CellsFollowTheOwnedListSortedIntoFoodAndToysLeavingHiddenAndUnknownItemsOut) {
    // Five owned entries give three cells: the ball has a record but is hidden, and i-unknown has
    // no record. The cells keep the order of the owned list, not that of the shop list, where the
    // car comes first.
    Build({{"i-drum", 2}, {"i-banana", 1}, {"i-ball", 4}, {"i-unknown", 3}, {"i-car", 1}});
    ASSERT_EQ(Inventory().CellCount(), 3u);
    EXPECT_EQ(Inventory().Cell(0)->itemInfo.item_code, "DRUM");
    EXPECT_EQ(Inventory().Cell(1)->itemInfo.item_code, "BANANA");
    EXPECT_EQ(Inventory().Cell(2)->itemInfo.item_code, "CAR") << "the first record of an id wins";
    // A cell hangs beside the template of its kind, which is how food and toys end up in separate
    // lists.
    EXPECT_EQ(Inventory().Cell(1)->transform()->parent(), Inventory().foodTemplate->transform()->parent());
    EXPECT_EQ(Inventory().Cell(0)->transform()->parent(), Inventory().toyTemplate->transform()->parent());
    EXPECT_EQ(Inventory().Cell(0)->amouText->text(), "x 2");
    EXPECT_TRUE(Inventory().UserHaveItem("BANANA"));
    EXPECT_TRUE(Inventory().UserHaveItem("BALL")) << "owned, though it has no cell";
    EXPECT_FALSE(Inventory().UserHaveItem("CAKE"));
}

TEST_F(InventoryTest, CopiesStandingInTheRoomAreTakenFromTheCount) {
    struct Row {
        int placed;
        int count;
        bool badge;
        float alpha;
    };
    // With 3 cars owned, 2 placed leave 1, with the badge shown and the picture opaque; 3 placed
    // leave 0, with the badge hidden and the picture faded to 0.3.
    for (const Row& row : {Row{2, 1, true, 1.0f}, Row{3, 0, false, 0.3f}}) {
        SCOPED_TRACE(row.placed);
        // Build only adds copies, so those of the previous row are removed here. The loop runs
        // backwards because each child leaves at once and would shift the later ones down.
        for (int i = Placed() - 1; i >= 0; --i)
            engine::Object::DestroyImmediate(Inventory().spawnPositionObj->GetChild(i)->gameObject());
        Build({{"i-car", 3}}, row.placed);
        InventoryItem* car = CellOf("CAR");
        EXPECT_EQ(car->Count(), row.count);
        EXPECT_EQ(car->showCount->activeSelf(), row.badge);
        EXPECT_FLOAT_EQ(car->img->color().a, row.alpha);
        EXPECT_FALSE(car->isNew);
    }
}

TEST_F(InventoryTest, ACellDroppedOnTheDropAreaPlacesTheItemInTheRoom) {
    Build({{"i-car", 2}});
    // The bar is opened first, so that finding it closed at the end shows an effect of the drop.
    NewShopUI::UITab::Instance()->ShowInventory(PlayRoom::ShopCategory::Toy);
    Step(20);
    PointAtFloor();
    Drag(CellOf("CAR"), true);
    ASSERT_EQ(Placed(), 1);
    engine::GameObject* placed = Inventory().spawnPositionObj->GetChild(0)->gameObject();
    EXPECT_EQ(placed->name(), "CAR");
    EXPECT_NE(placed->GetComponent<Zerezore3V::CarItem25D>(), nullptr);
    EXPECT_EQ(CellOf("CAR")->Count(), 1) << "the copy left in the list carries on";
    EXPECT_FALSE(NewShopUI::UITab::Instance()->isShow) << "the bar closes after a drop";
}

// Two ways to place nothing: the drum has a unit left but misses the drop area, while the car
// reaches it with a count of 1 - 1 = 0. The one object in the room throughout is the car that
// Build put there.
TEST_F(InventoryTest, ACellReleasedElsewhereOrEmptyPlacesNothing) {
    Build({{"i-car", 1}, {"i-drum", 1}}, 1);
    PointAtFloor();
    Drag(CellOf("DRUM"), false);
    EXPECT_EQ(CellOf("DRUM")->Count(), 1);
    EXPECT_EQ(Placed(), 1);
    InventoryItem* car = CellOf("CAR");
    // The position is kept to show that the empty cell ends its drag where it began.
    const engine::Vector2 at = static_cast<engine::RectTransform*>(car->transform())->anchoredPosition();
    Drag(car, true);
    EXPECT_EQ(CellOf("CAR"), car) << "a cell at 0 is not copied";
    EXPECT_EQ(static_cast<engine::RectTransform*>(car->transform())->anchoredPosition(), at);
    EXPECT_EQ(Placed(), 1);
}

TEST_F(InventoryTest, TheAlertBadgePaysItsRewardOnTheFirstDragOnlyEvenAtCountZero) {
    // One car owned and one placed give a count of 0, so the reward cannot depend on the cell
    // having anything to place.
    Build({{"i-car", 1}}, 1);
    CellOf("CAR")->iconAlert->SetActive(true);
    // The first drag pays and hides the badge; the second finds it hidden and pays nothing.
    // Neither is over the drop area, so the reward does not need a drop.
    Drag(CellOf("CAR"), false);
    Drag(CellOf("CAR"), false);
    EXPECT_EQ(rewards.size(), 1u);
    EXPECT_FALSE(CellOf("CAR")->iconAlert->activeSelf());
}

TEST_F(InventoryTest, ACodeThatNamesNoTemplateEndsTheDropWithTheCountUnchanged) {
    // The last two codes contain the names of real templates but are not equal to them. They must
    // fail like the plainly unknown TRAIN, so a code has to match a template as a whole and is not
    // resolved like a path.
    for (const char* code : {"TRAIN", "../CAR", "CAR/../DRUM"}) {
        SCOPED_TRACE(code);
        ItemServicesCenter::Instance()->shopItems = {Record("i-odd", "odd", code)};
        Build({{"i-odd", 2}});
        PointAtFloor();
        Drag(Inventory().Cell(0), true);
        EXPECT_EQ(Placed(), 0);
        EXPECT_EQ(Inventory().Cell(0)->Count(), 2);
    }
}

TEST_F(InventoryTest, ReturnedItemsCreditTheFirstCellOfTheirCode) {
    Build({{"i-car", 1}, {"i-drum", 1}});
    // Repeating the car's entry and rebuilding gives the cells car, drum, car. Returning a car
    // raises the first from 1 to 2 and leaves the third at 1, while TRAIN matches no cell and
    // changes nothing.
    Inventory().listItem.push_back(Inventory().listItem.front());
    Inventory().CreateItemList();
    ASSERT_EQ(Inventory().CellCount(), 3u);
    Inventory().ReturnItem("CAR");
    Inventory().ReturnItem("TRAIN");
    EXPECT_EQ(Inventory().Cell(0)->Count(), 2);
    EXPECT_EQ(Inventory().Cell(2)->Count(), 1);
    EXPECT_EQ(Inventory().Cell(0)->amouText->text(), "x 2");
}

TEST_F(InventoryTest, AnAlertScrollsTheToyListOnlyWhenTheCellLiesBeyondTheViewport) {
    std::vector<std::pair<std::string, int>> owned;
    for (int i = 0; i < 6; ++i) {
        const std::string id = "t" + std::to_string(i);
        ItemServicesCenter::Instance()->shopItems.push_back(
            Record(id, "toy" + std::to_string(i), "TOY" + std::to_string(i)));
        owned.emplace_back(id, 1);
    }
    Build(owned);
    engine::RectTransform* viewport = Inventory().ScrollRectToy()->viewport();
    // With both anchors on one point the size delta is the viewport's full size, 600 by 180,
    // whatever its parent measures.
    viewport->anchorMin({0.5f, 0.5f});
    viewport->anchorMax({0.5f, 0.5f});
    viewport->sizeDelta({600.0f, 180.0f});
    struct Row {
        const char* code;
        float x;
    };
    // The toy list holds the hidden template at 0, so TOYn is its child n + 1.
    for (const Row& row : {Row{"TOY4", -1000.0f}, Row{"TOY2", 0.0f}, Row{"NONE", 0.0f}}) {
        SCOPED_TRACE(row.code);
        // The start at -7 differs from every expected value. A result of 0 therefore shows that
        // the list was set back to its beginning, which happens for a visible cell and for an
        // unknown code as well.
        Inventory().ScrollRectToy()->content()->anchoredPosition({-7.0f, 0.0f});
        Inventory().SetAlertItem(row.code);
        EXPECT_EQ(Inventory().ScrollRectToy()->content()->anchoredPosition().x, row.x);
    }
    EXPECT_TRUE(CellOf("TOY4")->iconAlert->activeSelf());
}

} // namespace
} // namespace room_tests
