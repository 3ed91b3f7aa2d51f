/*
 * Checks how a button switches the room's remove mode on and off, and when it counts that mode as
 * its own doing. A press goes through the button's click event to the remover, which needs at
 * least one child under the placed-items object before it acts. The tests compare three things:
 * the room's mode, the button's own clicked flag, and the recorded order of remove events and
 * sounds.
 */
#include "playroom/room/DeleteItemButton.h"
#include "tests/playroom/room/RoomScene.h"

#include "foundation/sound/SoundManager.h"
#include "tests/foundation/ui/SoundKeys.h"
#include "tests/support/LogCapture.h"
#include "tests/support/SceneBuilders.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Zerezore3V::DeleteItemButton;
using Zerezore3V::EnvironmentEventType;

// The remove-mode button over the room, with the placed-items object "ShopItemsServices"
// (empty until a test places something) as its spawn position; the room's remove events
// are written down.
class DeleteItemButtonTest : public room_tests::RoomScene {
protected:
    // The remover gets its button and spawn position before the first frame runs, so no test body
    // starts with them unset. Members are built before this body, so the log already captures
    // while the scene is put together.
    DeleteItemButtonTest() {
        engine::GameObject::Create("Sound")->AddComponent<SoundManager>();
        placed = testing_support::MakeObject("ShopItemsServices");
        engine::GameObject* buttonObject = engine::GameObject::CreateWith<engine::RectTransform>("DeleteButton");
        button = buttonObject->AddComponent<engine::Button>();
        remover = buttonObject->AddComponent<DeleteItemButton>();
        remover->deleteButton = button;
        remover->itemSpawnPosition = placed;
        // Other event types are dropped, so the tests can compare the whole list with the exact on
        // and off sequence.
        room->OnEnvironmentEvent.Add(room, [this](EnvironmentEventType type, bool on) {
            if (type == EnvironmentEventType::RemoveItem) events.push_back(on);
        });
        Step();
    }

    // Being a child of the placed-items object is what makes the ball count as a placed item.
    void Place() { testing_support::MakeObject("Ball", placed->transform()); }
    void Tap() { button->onClick().Invoke(); }
    std::vector<std::string> Sounds() const { return testing_support::SoundKeys(log); }

    testing_support::LogCapture log;
    engine::GameObject* placed = nullptr;
    engine::Button* button = nullptr;
    DeleteItemButton* remover = nullptr;
    std::vector<bool> events;
};

TEST_F(DeleteItemButtonTest, WithNothingPlacedAPressDoesNothingAndPlaysNoSound) {
    Tap();
    EXPECT_FALSE(room->isRemove);
    EXPECT_TRUE(events.empty());
    EXPECT_TRUE(Sounds().empty());
    // Disabling without an earlier press must not raise an "off" event either.
    remover->DisableRemoveItem();
    EXPECT_TRUE(events.empty());
}

TEST_F(DeleteItemButtonTest, PressesToggleRemoveModeAndDisableUndoesOnlyTheButtonsOwn) {
    Place();
    Tap();
    EXPECT_TRUE(room->isRemove);
    EXPECT_TRUE(remover->IsClicked());
    Tap();
    EXPECT_FALSE(room->isRemove);
    EXPECT_EQ(events, (std::vector<bool>{true, false}));
    EXPECT_EQ(Sounds(), (std::vector<std::string>{"SFX_ClickSelect", "SFX_ClickSelect"}));

    // After two presses the mode is already off, so disabling adds no third event; after the next
    // press it adds one "off", which makes four in all.
    remover->DisableRemoveItem();
    EXPECT_EQ(events.size(), 2u) << "the button had switched it off";
    Tap();
    remover->DisableRemoveItem();
    EXPECT_FALSE(room->isRemove);
    EXPECT_EQ(events, (std::vector<bool>{true, false, true, false}));
}

// Once nothing is placed the button forgets it switched remove mode on; the room's mode stays.
TEST_F(DeleteItemButtonTest, EmptyingTheRoomClearsTheButtonsFlagOnly) {
    Place();
    Tap();
    // Removes the single placed item; the flag is read after the next frame, while the room's mode
    // is left as the press set it.
    engine::GameObject::DestroyImmediate(placed->transform()->GetChild(0)->gameObject());
    Step();
    EXPECT_FALSE(remover->IsClicked());
    EXPECT_TRUE(room->isRemove);
    remover->DisableRemoveItem();
    EXPECT_TRUE(room->isRemove);
}

} // namespace
