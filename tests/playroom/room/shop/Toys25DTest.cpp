/*
 * Puts toys and food made from their templates into the room and works them through the same
 * handlers the input would call, then checks state, position and timing. Make is the common way
 * in: it hangs the object under the inventory tab's spawn point, so the interface has to be built
 * first. Time moves just when a test steps frames, which is why waits are given as frame counts.
 * The food tests set the pointer in Input, step, and then call press, drag and release in that
 * order, and one of them lets a loopback server decide whether the food is eaten.
 */
#include "playroom/room/BubbleQuestItem.h"
#include "playroom/room/shop/FoodObject25D.h"
#include "playroom/room/shop/InventoryItem.h"
#include "playroom/room/shop/InventoryObject.h"
#include "playroom/room/shop/InventoryTab.h"
#include "playroom/room/shop/ShopInterface.h"
#include "playroom/room/shop/Toys25D.h"
#include "playroom/room/shop/WheelObject25D.h"
#include "playroom/world/ItemServicesCenter.h"

#include "backend/net/VorlexNetworkManager.h"
#include "backend/storage/LocalDataPlayer.h"
#include "foundation/sound/SoundManager.h"
#include "tests/support/LoopbackServer.h"
#include "tests/support/NetworkWait.h"
#include "tests/backend/BackendFixture.h"
#include "foundation/ui/UiBuild.h"
#include "tests/playroom/room/RoomScene.h"

#include "engine/app/Input.h"
#include "engine/core/GameObject.h"
#include "engine/physics3d/Rigidbody.h"
#include "engine/ui/Canvas.h"
#include "engine/text/Strings.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/media/components/Animator.h"
#include "engine/physics3d/BoxCollider.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

namespace room_tests {
namespace {

using Zerezore3V::EnvironmentEventType;

// The room with the playroom's interface, where toys are made from their templates.
class Toys25DTest : public RoomScene {
protected:
    // The interface is built in the constructor because Make reads InventoryTab::Instance(), and
    // the step lets the new components start before a test uses them.
    Toys25DTest() {
        engine::GameObject::Create("Sound")->AddComponent<SoundManager>();
        ShopInterface::Build(QuorUI::MakeScreenCanvas("PlayroomCanvas", 0)->transform());
        Step();
    }

    // Makes the item whose template lies under kItemsPath plus the code. The object is renamed to
    // the upper-case code, so "drum" becomes "DRUM", the form the item_code fields in these tests
    // have. The position is set before the parent, and the true given to SetParent keeps it as a
    // world position. One frame then runs so that the item has started when it is returned.
    template <typename T>
    T* Make(const std::string& code, engine::Vector3 at = {0.5f, 0.1f, 1.5f}) {
        engine::GameObject* object =
            engine::Object::Instantiate(engine::ObjectTemplate::Find(std::string(InventoryItem::kItemsPath) + code));
        object->name(engine::ToUpperInvariant(code));
        object->transform()->position(at);
        object->transform()->SetParent(InventoryTab::Instance()->spawnPositionObj.get(), true);
        Step();
        return object->GetComponent<T>();
    }
    // Reads the flag that drives the dance, not the pose. The true lets the search find an
    // animator on an inactive child as well.
    static bool Dancing(Zerezore3V::FlowerItem25D* flower) {
        return flower->GetComponentInChildren<engine::Animator>(true)->GetBool("isPlay");
    }
};

TEST_F(Toys25DTest, FlowersDanceWhileAnyMusicToyPlays) {
    auto* drum = Make<Zerezore3V::DrumItem25D>("drum", {-1.0f, 0.1f, 1.0f});
    auto* radio = Make<Zerezore3V::RadioItem25D>("radio", {2.0f, 0.1f, 1.0f});
    auto* flower = Make<Zerezore3V::FlowerItem25D>("flower", {0.5f, 0.1f, 3.0f});
    // A click toggles a music toy: the first one starts it and the next one further down stops it.
    drum->OnMouseClick();
    radio->OnMouseClick();
    Step(30);
    EXPECT_TRUE(Dancing(flower));
    // The flower counts the playing toys rather than keeping a yes or no: 2 here, 1 once the drum
    // stops, 0 after the radio. With a plain flag the drum's stop would end the dance while the
    // radio still plays.
    EXPECT_EQ(flower->countMusic, 2);
    drum->OnMouseClick();
    Step();
    EXPECT_TRUE(Dancing(flower)) << "the radio still plays";
    radio->OnMouseClick();
    Step();
    EXPECT_FALSE(Dancing(flower));
    EXPECT_EQ(flower->countMusic, 0);
}

TEST_F(Toys25DTest, ACarTurnsBackAtAnObstacleAtLeastOneUnitHigh) {
    struct Row {
        float top;
        float direction;
        bool turns;
        engine::Vector3 rotation;
    };
    // Rotations expected once a car has turned: one that drove towards negative x ends with right,
    // one that drove towards positive x with left. The row that does not turn leaves its rotation
    // empty, as it is not compared.
    const engine::Vector3 left{20.0f, 0.0f, 0.0f}, right{-20.0f, 180.0f, 0.0f};
    for (const Row& row : {Row{1.0f, -1.0f, true, right}, Row{0.99f, -1.0f, false, {}}, Row{1.0f, 1.0f, true, left}}) {
        SCOPED_TRACE(testing::Message() << row.top << " " << row.direction);
        auto* car = Make<Zerezore3V::CarItem25D>("car", {0.5f, 0.1f, 1.0f});
        car->moveDirection = {row.direction, 0.0f, 0.0f};
        engine::GameObject* wall = engine::GameObject::Create("Wall");
        // The wall stands two units ahead of the car, at x -1.5 or 2.5. Its centre is at half its
        // height, so it rests on the floor and its upper edge is exactly row.top: 1.0 turns the
        // car, 0.99 lets it drive on.
        wall->transform()->position({0.5f + 2.0f * row.direction, row.top / 2.0f, 1.0f});
        wall->AddComponent<engine::BoxCollider>()->size({0.3f, row.top, 3.0f});
        car->OnMouseClick();
        ASSERT_TRUE(car->Driving());
        Step(40);
        EXPECT_EQ(car->moveDirection.x, row.turns ? -row.direction : row.direction);
        if (row.turns) {
            const engine::Vector3 turned = car->rootSprite->rotation().eulerAngles();
            // Compares the angle between the two rotations, because one rotation has several Euler
            // forms: -20 degrees about x may read back as 340. The Euler values are printed just
            // to help when the check fails.
            EXPECT_NEAR(engine::Quaternion::Angle(car->rootSprite->rotation(), engine::Quaternion::Euler(row.rotation)),
                        0.0f, 0.1f)
                << turned.x << " " << turned.y << " " << turned.z;
        }
        // Both go at once, not at the end of a frame. The second row's wall stands where the first
        // one's stood, and a leftover wall 1.0 high would turn the car that has to pass the 0.99
        // one.
        engine::Object::DestroyImmediate(car->gameObject());
        engine::Object::DestroyImmediate(wall);
    }
}

TEST_F(Toys25DTest, InRemoveModeTapsDoNothingAndTheCloseControlSendsTheToyBack) {
    auto record = std::make_shared<PlayRoom::ShopitemData>();
    record->name = "drum";
    record->_id = "i-drum";
    record->item_code = "DRUM";
    Zerezore3V::ItemServicesCenter::Instance()->shopItems = {record};
    Zerezore3V::ItemServicesCenter::Instance()->userItems = {
        std::make_shared<PlayRoom::ItemData>(PlayRoom::ItemData{.item_id = "i-drum", .amount = 1})};
    // Made before Init, so that the count of the cell takes the drum in the room off the one that
    // is owned: 1 - 1 = 0.
    auto* drum = Make<Zerezore3V::DrumItem25D>("drum");
    bool built = false;
    // Init reports through its callback when the cells are ready, so the cell is not read before
    // built is set.
    InventoryTab::Instance()->Init([&] { built = true; });
    ASSERT_TRUE(RunUntil([&] { return built; }));
    ASSERT_EQ(InventoryTab::Instance()->Cell(0)->Count(), 0);
    room->OnEnvironmentEvent.Invoke(EnvironmentEventType::RemoveItem, true);
    auto* control = drum->GetComponent<InventoryObject>();
    ASSERT_TRUE(control->IsVisible());
    drum->OnMouseClick();
    EXPECT_FALSE(drum->isPlay);
    // The reference turns false once the object is destroyed, whereas the raw drum pointer must
    // not be used after that.
    const engine::Ref<engine::GameObject> object(drum->gameObject());
    // A tap on the close control reaches the control, though its collider stands on the drum.
    camera->gameObject()->tag("MainCamera");
    Press(ScreenOf(drum->transform()->Find("close")->GetComponent<engine::BoxCollider>()->bounds().center()));
    Release();
    // The count rises with the tap itself, while the object stays in the scene for another second.
    EXPECT_EQ(InventoryTab::Instance()->Cell(0)->Count(), 1);
    EXPECT_TRUE(object);
    // At 0.02 s a frame, 55 frames are 1.1 s, just past that second.
    Step(55);
    EXPECT_FALSE(object) << "gone a second after closing";
}

TEST_F(Toys25DTest, AShortTapSpinsTheWheelForFourSecondsThenItSlowsToAStop) {
    constexpr float kTick = 1.0f / 64.0f; // exact in binary, so a second is exactly 64 frames
    auto* wheel = Make<Zerezore3V::WheelObject25D>("wheel");
    ASSERT_EQ(wheel->rotate->speed, 0.0f);
    // A press counts as a short tap when it lasts less than one second. Held for 64 frames,
    // exactly 1 s, it leaves the wheel at rest; held for 63, about 0.98 s, it spins it. The long
    // press comes first, while the wheel is still known to stand.
    for (const auto& [frames, spins] : {std::pair{64, false}, std::pair{63, true}}) {
        SCOPED_TRACE(frames);
        wheel->OnMouseDown();
        Step(frames, kTick);
        wheel->OnMouseUp();
        EXPECT_EQ(wheel->rotate->speed, spins ? Zerezore3V::WheelObject25D::kSpinSpeed : 0.0f);
    }
    // 254 frames after the release, two short of the four seconds, the speed must not have dropped
    // yet.
    Step(4 * 64 - 2, kTick);
    EXPECT_EQ(wheel->rotate->speed, Zerezore3V::WheelObject25D::kSpinSpeed) << "full speed for four seconds";
    // 288 frames are 4.5 s, half a second into the slowing. The tolerance allows for the frame on
    // which the slowing begins.
    Step(34, kTick);
    EXPECT_NEAR(wheel->rotate->speed, 10.0f, 0.7f);
    // 328 frames are a little over 5.1 s, by which time the wheel has come to rest and both flags
    // are down, ready for the next tap.
    Step(40, kTick);
    EXPECT_EQ(wheel->rotate->speed, 0.0f);
    EXPECT_FALSE(wheel->isClick);
    EXPECT_FALSE(wheel->isStop);
}

// Food let go over Dovo, who asks for a burger or for a banana.
TEST_F(Toys25DTest, FoodIsRefusedInFrontOfACharacterThatAskedForAnotherAndComesBackWhenItCannotBeEaten) {
    engine::GameObject* bubbleObject = engine::GameObject::Create("Bubble");
    auto* bubble = bubbleObject->AddComponent<Zerezore3V::BubbleQuestItem>();
    dovo->needBubble = bubble;
    for (const char* asked : {"BURGER", "BANANA"}) {
        SCOPED_TRACE(asked);
        // The code asked for is matched against the food's item_code: BURGER differs from the
        // banana and is refused, BANANA matches. The test sets up no server to deduct the matching
        // one, so that food has to come back too.
        bubble->ActiveData = Zerezore3V::BubbleQuestItem::FoodData{{}, asked};
        auto* food = Make<Zerezore3V::FoodObject25D>("banana", {2.0f, 0.1f, 3.0f});
        food->ItemInfo._id = "i-banana";
        food->ItemInfo.item_code = "BANANA";
        const engine::Vector2 over = ScreenOf({0.0f, 0.5f, 0.0f});
        // The same point goes into Input and into the handlers, so the food sees one pointer
        // position whichever of them it reads.
        engine::Input::SetMousePosition({over.x, over.y, 0.0f});
        Step();
        food->OnPress(over);
        // The item's own picture is hidden from the press until the release settles what becomes
        // of it.
        EXPECT_FALSE(food->itemObj->activeSelf());
        food->OnDrag(over);
        EXPECT_TRUE(food->isFoodOverBetweenDragging);
        food->OnRelease(over);
        EXPECT_TRUE(food->itemObj->activeSelf());
        EXPECT_TRUE(food->GetComponent<engine::BoxCollider>()->enabled());
        EXPECT_TRUE(food->GetComponent<engine::Rigidbody>()->useGravity());
        EXPECT_GE(food->transform()->position().y, 0.0f);
        if (std::string(asked) == "BURGER") {
            // The refused food is set down at a fixed place, z -2 with Dovo at z 0. In the other
            // round just the floor limit on y is checked.
            EXPECT_FLOAT_EQ(food->transform()->position().z, -2.0f) << "two units in front of Dovo";
        }
        engine::Object::DestroyImmediate(food->gameObject());
    }
}

// Food let go over Dovo, who asks for it: the server deducts one and the food goes a second
// later. When the server refuses, the food comes back where it was let go.
TEST_F(Toys25DTest, FoodForTheCharacterThatAskedIsEatenOnlyWhenTheServerDeductsIt) {
    // The route's handler holds status by reference, so each round changes the server's answer by
    // assigning to it.
    int status = 200;
    testing_support::LoopbackServer server;
    server.On("PUT", "/api/shop/user/deduct/amount",
              [&status](const testing_support::RecordedRequest&) { return testing_support::Reply(status, "{}"); });
    // Points the local address at the loopback server and then selects Local, so the deduction
    // request ends up at the route above.
    backend_testing::SetBuildSetting("local_api", server.BaseUrl() + "/api/");
    LocalDataPlayer::Server(static_cast<int>(VorlexNetworkManager::ServerAddress::Local));
    LocalDataPlayer::ParentToken("parent-tok");
    engine::GameObject::Create("Network")->AddComponent<VorlexNetworkManager>();
    engine::GameObject* bubbleObject = engine::GameObject::Create("Bubble");
    auto* bubble = bubbleObject->AddComponent<Zerezore3V::BubbleQuestItem>();
    dovo->needBubble = bubble;
    bubble->ActiveData = Zerezore3V::BubbleQuestItem::FoodData{{}, "BANANA"};
    const engine::Vector2 over = ScreenOf({0.0f, 0.5f, 0.0f});
    for (const int answer : {500, 200}) {
        SCOPED_TRACE(answer);
        status = answer;
        auto* food = Make<Zerezore3V::FoodObject25D>("banana", {2.0f, 0.1f, 3.0f});
        food->ItemInfo._id = "i-banana";
        food->ItemInfo.item_code = "BANANA";
        const engine::Ref<engine::GameObject> object(food->gameObject());
        engine::Input::SetMousePosition({over.x, over.y, 0.0f});
        Step();
        food->OnPress(over);
        food->OnRelease(over);
        // Between release and answer the food is neither shown nor touchable, since its collider
        // is off too. It cannot be picked up a second time while the deduction is open.
        EXPECT_FALSE(food->itemObj->activeSelf()) << "held while the server answers";
        EXPECT_FALSE(food->GetComponent<engine::BoxCollider>()->enabled());
        const auto requests = server.Requests().size();
        ASSERT_TRUE(RunUntil([&] {
            testing_support::AwaitLoopback();
            return server.Requests().size() > requests;
        }));
        // After the refusal the picture, the collider and gravity must all be back, or the food
        // would stay in the room unseen or out of reach. The test then removes it itself and skips
        // the check for eaten food.
        if (answer == 500) {
            ASSERT_TRUE(RunUntil([&] {
                testing_support::AwaitLoopback();
                return food->itemObj->activeSelf();
            }));
            EXPECT_TRUE(food->GetComponent<engine::BoxCollider>()->enabled());
            EXPECT_TRUE(food->GetComponent<engine::Rigidbody>()->useGravity());
            engine::Object::DestroyImmediate(food->gameObject());
            continue;
        }
        // Counts from the moment the server has the request. A second is 50 frames at 0.02 s, and
        // the bound of 45 leaves some room for the answer's timing.
        int frames = 0;
        ASSERT_TRUE(RunUntil([&] {
            testing_support::AwaitLoopback();
            ++frames;
            return !object;
        }));
        EXPECT_GE(frames, 45) << "eaten, it goes a second after the answer";
    }
}

// Food dragged over Dovo and let go over the empty floor angers the selected character.
TEST_F(Toys25DTest, FoodDraggedOverACharacterAndDroppedOnTheFloorAngersTheSelectedOne) {
    // Zebra is selected while the food passes over Dovo, so the two checks at the end can tell the
    // selected character from the one under the pointer.
    controller->SelectedCharacter(zebra);
    auto* food = Make<Zerezore3V::FoodObject25D>("banana", {2.0f, 0.1f, 3.0f});
    food->ItemInfo._id = "i-banana";
    const engine::Vector2 over = ScreenOf({0.0f, 0.5f, 0.0f});
    const engine::Vector2 floor = ScreenOf({-2.5f, 0.0f, -1.5f});
    engine::Input::SetMousePosition({over.x, over.y, 0.0f});
    Step();
    food->OnPress(over);
    food->OnDrag(over);
    engine::Input::SetMousePosition({floor.x, floor.y, 0.0f});
    Step();
    // The second drag takes the pointer off Dovo, so the release finds no character below it.
    food->OnDrag(floor);
    food->OnRelease(floor);
    EXPECT_TRUE(food->itemObj->activeSelf());
    // Searches the character's queued requests by name, so the animation need not have begun to
    // play.
    const auto played = [](const room_tests::CountingCharacter* character, const std::string& name) {
        const auto& queue = character->controlAnimation.animationQueue;
        return std::any_of(queue.begin(), queue.end(), [&](const auto& request) { return request.name == name; });
    };
    EXPECT_TRUE(played(zebra, "Angry"));
    EXPECT_FALSE(played(dovo, "Angry"));
}

// Food let go where the pointer's point in the release plane lies below the floor lands on it.
TEST_F(Toys25DTest, FoodReleasedBelowTheFloorLandsOnIt) {
    auto* food = Make<Zerezore3V::FoodObject25D>("banana", {2.0f, 0.1f, 3.0f});
    food->ItemInfo._id = "i-banana";
    // This point lies in the release plane itself, 1.5 below the floor, so the pointer's ray meets
    // the plane right there. The food should keep x -1 and the plane's z and have just its y
    // raised to 0, not slide along the ray to the floor.
    const engine::Vector2 low = ScreenOf({-1.0f, -1.5f, Zerezore3V::FoodObject25D::kReleasePlane});
    engine::Input::SetMousePosition({low.x, low.y, 0.0f});
    Step();
    food->OnPress(low);
    food->OnRelease(low);
    const engine::Vector3 at = food->transform()->position();
    // The height is set to the floor and so compares exactly, while x and z went through the
    // screen projection and back and need a tolerance.
    EXPECT_EQ(at.y, 0.0f);
    EXPECT_NEAR(at.x, -1.0f, 1e-3f);
    EXPECT_NEAR(at.z, Zerezore3V::FoodObject25D::kReleasePlane, 1e-3f);
    EXPECT_TRUE(food->itemObj->activeSelf()) << "no character under it";
}

} // namespace
} // namespace room_tests
