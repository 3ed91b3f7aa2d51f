/*
 * Drags, holds, taps and releases items of the flat playroom and checks where they end up: in the
 * backpack, in the character's mouth or back on the floor. An item gathers isRemove and
 * BackpackTimer while it is held over the backpack and isOnCharacter while it is over the
 * character, and the release decides from them, setting isRemoved when the item is to go. Its
 * object lives on for some frames while it shrinks, so the tests keep a Ref that turns false once
 * the object is gone. The remaining tests cover the release listeners, the sound after a tap and
 * the shadow on the floor.
 */
#include "tests/playroom/room/flat/FlatRoom.h"

#include "playroom/room/shop/BackpackController.h"
#include "playroom/room/shop/InventoryItem.h"
#include "playroom/room/shop/InventoryTab.h"
#include "playroom/room/shop/ShopInterface.h"
#include "playroom/world/ItemServicesCenter.h"

#include "foundation/sound/SoundManager.h"
#include "foundation/ui/UiBuild.h"

#include "playroom/room/flat/ShadowController.h"

#include "engine/core/GameObject.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/media/components/Animator.h"
#include "engine/media/components/AudioSource.h"
#include "engine/physics2d/Rigidbody2D.h"

#include <gtest/gtest.h>

#include <memory>

namespace flat_tests {
namespace {

using PlayRoom::ItemController;

class ItemTest : public FlatRoom {
protected:
    ItemTest() { Settle(); }

    static engine::Vector3 BackpackAt() { return BackpackController::Instance()->transform()->position(); }
    static bool BackpackOpen() { return BackpackController::Instance()->animator->GetBool("isOpen"); }
    // Holds the pressed item until it has been over the backpack for `seconds` in all.
    void HoldOverBackpackFor(ItemController& item, float seconds) {
        // The timer counts only from the moment the item is inside the backpack's area, so this is
        // awaited first. A failed ASSERT leaves just this helper, and the test itself runs on.
        ASSERT_TRUE(RunUntil([&] { return item.isRemove; }, 100));
        while (item.BackpackTimer + kDefaultDt < seconds) Step();
        // A last frame cut to the remainder lands the timer on `seconds` itself. For 0.99, whole
        // frames of 0.02 stop at 0.98 and one of 0.01 follows; whole frames alone would reach 1.0
        // and blur the two sides of the limit.
        if (item.BackpackTimer < seconds) Step(1, seconds - item.BackpackTimer);
    }
};

TEST_F(ItemTest, AnItemHeldOverTheBackpackForASecondGoesInAndOneHeldLessStays) {
    struct Case {
        float held;
        bool putAway;
    };
    // The order matters: the first case leaves the car in the room for the second, which puts it
    // away for good.
    for (const Case& c : {Case{0.99f, false}, Case{1.0f, true}}) {
        SCOPED_TRACE(c.held);
        ItemController* car = Item("CAR");
        ASSERT_NE(car, nullptr);
        const engine::Ref<engine::GameObject> object = car->gameObject();
        DragTo(*car, BackpackAt(), 20, true);
        HoldOverBackpackFor(*car, c.held);
        Release();
        // Settled by the release itself, before another frame has run.
        EXPECT_EQ(car->isRemoved, c.putAway);
        Step(5); // 0.1 s: still shrinking
        EXPECT_TRUE(object);
        Step(5);
        // Ten frames, or 0.2 s, after the release a car put away is gone; one held for 0.99 s is
        // still there.
        EXPECT_EQ(static_cast<bool>(object), !c.putAway);
        if (!c.putAway) {
            // Out of the backpack's area again for the next case.
            DragTo(*car, {-6.0f, -3.0f, 0.0f}, 20, true);
            Release();
            Settle();
            EXPECT_FALSE(car->isRemove);
            // Leaving the area has to zero the timer, otherwise the 0.99 s already gathered would
            // count towards the next case.
            EXPECT_EQ(car->BackpackTimer, 0.0f);
        }
    }
    EXPECT_TRUE(BackpackController::Instance()->animator->GetCurrentAnimatorStateInfo(0).IsName("Drop"));
}

// With the inventory of the playroom's interface at hand, an item put away is counted back in it.
TEST_F(ItemTest, AnItemPutAwayGoesBackIntoItsInventoryCell) {
    engine::GameObject::Create("Sound")->AddComponent<SoundManager>();
    ShopInterface::Build(QuorUI::MakeScreenCanvas("PlayroomCanvas", 0)->transform());
    auto& center = *Zerezore3V::ItemServicesCenter::Instance();
    auto record = std::make_shared<PlayRoom::ShopitemData>();
    // The id "i-car" ties the owned amount of 2 to this record, and its item_code "CAR" ties the
    // record to the car in the room.
    record->_id = "i-car";
    record->name = "car";
    record->item_code = "CAR";
    center.shopItems = {record};
    center.userItems = {std::make_shared<PlayRoom::ItemData>(PlayRoom::ItemData{.item_id = "i-car", .amount = 2})};
    bool built = false;
    InventoryTab::Instance()->Init([&] { built = true; });
    // Init reports through the callback, so frames run until then, and the cells are looked at
    // only afterwards.
    ASSERT_TRUE(RunUntil([&] { return built; }));
    ASSERT_EQ(InventoryTab::Instance()->CellCount(), 1u);
    const InventoryItem* cell = InventoryTab::Instance()->Cell(0);
    ASSERT_EQ(cell->Count(), 2);

    ItemController* car = Item("CAR");
    DragTo(*car, BackpackAt(), 20, true);
    HoldOverBackpackFor(*car, 1.0f);
    Release();
    // Two owned and one put back make three, counted during the release, without waiting for the
    // car to finish shrinking.
    EXPECT_EQ(cell->Count(), 3);
}

TEST_F(ItemTest, TheBackpackOpensOnceTheHoldIsLongEnoughAndLeavingItStartsTheHoldAgain) {
    ItemController* car = Item("CAR");
    DragTo(*car, BackpackAt(), 20, true);
    HoldOverBackpackFor(*car, 0.6f);
    EXPECT_FALSE(BackpackOpen());
    // The hold goes on from 0.6 s, as the helper counts the whole time over the backpack: this
    // adds only another 0.6 s.
    HoldOverBackpackFor(*car, 1.2f);
    EXPECT_TRUE(BackpackOpen());
    // Three units above the backpack is outside its area, though the item is still held.
    for (int i = 0; i < 20; ++i) MoveTo(BackpackAt() + engine::Vector3{0.0f, 3.0f, 0.0f});
    EXPECT_FALSE(car->isRemove);
    EXPECT_EQ(car->BackpackTimer, 0.0f);
    EXPECT_FALSE(BackpackOpen());
    for (int i = 0; i < 20; ++i) MoveTo(BackpackAt());
    // Had the first hold still counted, 1.2 s and 0.6 s together would put the car away; 0.6 s
    // from zero does not.
    HoldOverBackpackFor(*car, 0.6f);
    Release();
    Step(10);
    EXPECT_FALSE(car->isRemoved);
}

TEST_F(ItemTest, FoodReleasedOverTheCharacterIsEatenOnTheWayToItsMouth) {
    PlayRoom::PlayRoomCharacter* character = Character();
    ItemController* banana = Item("BANANA");
    const engine::Ref<engine::GameObject> object = banana->gameObject();
    DragTo(*banana, character->transform()->position());
    Step(5);
    EXPECT_TRUE(banana->isOnCharacter);
    // The character opens up while the food is merely held over it; the release then ends isEat
    // and starts the chewing.
    EXPECT_TRUE(character->GetComponent<engine::Animator>()->GetBool("isEat"));
    Release();
    // isRemoved is set at the release although the banana's object stays for its way to the mouth.
    EXPECT_TRUE(banana->isRemoved);
    EXPECT_FALSE(character->GetComponent<engine::Animator>()->GetBool("isEat"));
    Step();
    EXPECT_TRUE(AnimatorIn(*character, "Chew"));
    const engine::Vector3 mouth = character->m_Mouth->transform()->position();
    Step(3);
    EXPECT_LT(engine::Vector3::Distance(banana->transform()->position(), mouth), 0.5f);
    EXPECT_LT(banana->transform()->localScale().x, 1.0f);
    Step(5);
    // Nine frames (0.18 s) after the release the object is gone, so only the Ref may be used here
    // and no longer `banana`.
    EXPECT_FALSE(object);
}

TEST_F(ItemTest, AnItemThatCannotBeFedIsNeverEaten) {
    PlayRoom::PlayRoomCharacter* character = Character();
    ItemController* banana = Item("BANANA");
    // Switched off before the drag, so the item never counts as being on the character, and the
    // release has nothing to feed.
    banana->isInteractAble = false;
    DragTo(*banana, character->transform()->position());
    Step(5);
    EXPECT_FALSE(banana->isOnCharacter);
    Release();
    Step(10);
    EXPECT_FALSE(banana->isRemoved);
    EXPECT_FALSE(character->GetComponent<engine::Animator>()->GetBool("isEat"));
}

TEST_F(ItemTest, FoodReleasedOverTheCharacterInsideTheBackpacksAreaIsNotFed) {
    PlayRoom::PlayRoomCharacter* character = Character();
    // The character sits in the backpack's corner.
    character->transform()->position(BackpackAt());
    Step(2);
    ItemController* banana = Item("BANANA");
    DragTo(*banana, BackpackAt());
    Step(5);
    EXPECT_TRUE(banana->isRemove);
    // Both areas claim the banana at once, which is the situation the release has to decide.
    EXPECT_TRUE(banana->isOnCharacter);
    Release();
    Step(10);
    // Eating and putting away both set isRemoved, so false rules out either: the backpack's area
    // blocks the feeding, and the short hold is not enough for the backpack.
    EXPECT_FALSE(banana->isRemoved);
}

TEST_F(ItemTest, AReleaseWithoutADragGivesNoPushAndRunsNoReleaseListener) {
    ItemController* radio = Item("RADIO");
    int releases = 0;
    // Both listeners share one counter: a tap must leave it at 0, and a dragged release brings it
    // to 2, one for each.
    radio->MouseUpAction.Add([&] { ++releases; });
    radio->EndDragAction.Add([&] { ++releases; });
    Tap(*radio);
    EXPECT_EQ(releases, 0);
    EXPECT_EQ(radio->m_Rigidbody->velocity().x, 0.0f);

    DragTo(*radio, radio->transform()->position() + engine::Vector3{1.0f, 1.0f, 0.0f}, 5);
    Release();
    EXPECT_EQ(releases, 2);
}

TEST_F(ItemTest, ATapOnAPlayingItemStopsItsSoundOnlyOnceItIsIdleAgain) {
    ItemController* radio = Item("RADIO");
    const auto* sound = radio->GetComponent<engine::AudioSource>();
    Tap(*radio);
    Step(2);
    EXPECT_TRUE(AnimatorIn(*radio, "animation"));
    EXPECT_TRUE(sound->isPlaying());
    Tap(*radio);
    EXPECT_FALSE(radio->getAnimState(PlayRoom::PlayRoomItemAnimation::isAnimation));
    // The tap clears the flag at once, but the animator leaves "animation" only with its next
    // update. The sound follows the state and not the flag, so it plays on for that one frame.
    EXPECT_TRUE(sound->isPlaying());
    Step();
    EXPECT_TRUE(AnimatorIn(*radio, "idle"));
    EXPECT_FALSE(sound->isPlaying());
}

// A draggable on the floor gets a shadow as wide as 0.4 of it that follows it, and loses it when
// it is lifted off the floor.
TEST_F(ItemTest, AShadowFollowsADraggableOnTheFloorAndGoesWhenItIsLifted) {
    ItemController* radio = Item("RADIO");
    ASSERT_NE(radio->m_ShadowController, nullptr);
    // Held as a Ref so that the shadow's destruction can still be seen after the lift.
    const engine::Ref<PlayRoom::ShadowController> shadow = radio->m_ShadowController;
    const float floorY = shadow->transform()->position().y;
    EXPECT_NEAR(shadow->transform()->position().x, radio->getCorePosition().x, 1e-4f);
    EXPECT_NEAR(shadow->GetComponent<engine::SpriteRenderer>()->size().x, 0.4f * radio->getBoundSize().x, 1e-4f);
    DragTo(*radio, radio->transform()->position() + engine::Vector3{0.5f, 0.0f, 0.0f}, 5);
    Step();
    // Looser than the 1e-4 at rest, as the radio has only just been moved.
    EXPECT_NEAR(shadow->transform()->position().x, radio->getCorePosition().x, 0.2f);
    // The shadow follows along x only; its height stays exactly that of the floor.
    EXPECT_EQ(shadow->transform()->position().y, floorY);
    DragTo(*radio, {2.5f, 2.0f, 0.0f}, 10);
    Step();
    EXPECT_FALSE(shadow);
    Release();
}

} // namespace
} // namespace flat_tests
