/*
 * Plays presses, moves and releases of the pointer on a box in the room and checks which events
 * the relay on it raises, and in what order. Each event type has an entry that writes its name to
 * one log, so a test compares the whole sequence and an extra event fails it too. The pointer
 * already rests on the box when a test starts, and the log grows until it is cleared.
 */
#include "playroom/room/EventsTriggerAll.h"
#include "tests/playroom/room/InterfaceElement.h"
#include "tests/playroom/room/RoomScene.h"

#include "tests/support/SceneBuilders.h"

#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Transform.h"
#include "engine/graphics/Camera.h"
#include "engine/physics3d/BoxCollider.h"
#include "engine/ui/EventSystem.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using EventsAllDemension::EventsTriggerAll;
using Type = EventsAllDemension::EventTriggerType;
using engine::Vector2;

// A box in the room carrying the relay, every event type writing its name.
class EventsTriggerAllTest : public room_tests::RoomScene {
protected:
    EventsTriggerAllTest() {
        camera->gameObject()->tag("MainCamera");
        engine::GameObject* box = testing_support::MakeObject("Box");
        box->transform()->position({-2.0f, 0.5f, 0.0f});
        box->AddComponent<engine::BoxCollider>();
        relay = box->AddComponent<EventsTriggerAll>();
        // Each callback owns a copy of its name, as it runs after the loop has ended.
        for (auto [type, name] : {std::pair{Type::PointerEnter, "enter"},
                                  {Type::PointerExit, "exit"},
                                  {Type::PointerDown, "down"},
                                  {Type::PointerUp, "up"},
                                  {Type::PointerClick, "click"},
                                  {Type::Drag, "drag"},
                                  {Type::BeginDrag, "begin"},
                                  {Type::EndDrag, "end"}})
            relay->AddEventTrigger(type, relay, [this, name = std::string(name)] { log.push_back(name); });
        at = ScreenOf(box->transform()->position());
        MoveTo(at);
        log.clear();
    }

    // The press on the box, the pointer moved by `dx` pixels over two frames, then let go.
    void PressMoveRelease(float dx) {
        Press(at);
        MoveTo({at.x + dx, at.y});
        // This second frame at the same place is what lets a drag show: past the threshold the
        // first frame raises only "begin", and "drag" comes with the next.
        MoveTo({at.x + dx, at.y});
        Release();
    }

    EventsTriggerAll* relay = nullptr;
    Vector2 at;
    std::vector<std::string> log;
};

TEST_F(EventsTriggerAllTest, TenPixelsAreAClickElevenADragWithItsSequence) {
    // At 10 pixels the press is still a click, raised before "up"; at 11 "end" takes that place
    // and no click comes.
    PressMoveRelease(10.0f);
    EXPECT_EQ(log, (std::vector<std::string>{"down", "click", "up"}));
    EXPECT_FALSE(relay->IsDragging);
    log.clear();
    PressMoveRelease(11.0f);
    EXPECT_EQ(log, (std::vector<std::string>{"down", "begin", "drag", "end", "up"}))
        << "the frame crossing the threshold raises no drag";
    EXPECT_TRUE(relay->IsDragging) << "kept until the next press";
}

TEST_F(EventsTriggerAllTest, EntriesOfOneTypeRunInTheOrderAddedAndOnlyThoseThereAtTheStart) {
    std::vector<int> order;
    relay->AddEventTrigger(Type::PointerClick, relay, [&] {
        order.push_back(1);
        relay->AddEventTrigger(Type::PointerClick, relay, [&] { order.push_back(3); });
    });
    relay->AddEventTrigger(Type::PointerClick, relay, [&] { order.push_back(2); });
    // The fixture's own click entry runs in this pass too, hence the "click" in the log; the entry
    // writing 3 joins during the pass and is left out.
    relay->Execute(Type::PointerClick);
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
    EXPECT_EQ(log, (std::vector<std::string>{"click"}));
}

// An interface element on the layer "UI" over the box: the press and its release raise
// nothing, nor does the pointer coming onto the box; the same element off that layer is no
// interface.
TEST_F(EventsTriggerAllTest, APressOverTheInterfaceRaisesNothing) {
    engine::GameObject* button = room_tests::InterfaceElementAt(at);
    button->layer(engine::LayerMask::NameToLayer("UI"));
    engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
    // Leaving and coming back makes a new arrival under the element; the "enter" at the end of the
    // test shows that it was not counted.
    MoveTo({0.0f, 0.0f});
    MoveTo(at);
    EXPECT_TRUE(EventsTriggerAll::IsPointerOverUIElement());
    log.clear();
    // The element reaches 40 pixels to each side of its centre, so a pointer moved by 20 is still
    // over it.
    PressMoveRelease(20.0f);
    EXPECT_TRUE(log.empty());
    EXPECT_FALSE(relay->IsPointerDown);

    button->layer(0);
    EXPECT_FALSE(EventsTriggerAll::IsPointerOverUIElement());
    PressMoveRelease(0.0f);
    EXPECT_EQ(log, (std::vector<std::string>{"enter", "down", "click", "up"}))
        << "the pointer comes onto the box only now";
}

} // namespace
