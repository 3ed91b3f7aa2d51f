#include "playroom/room/ClassRoomOpenDoor.h"
#include "playroom/room/NavMeshController.h"
#include "tests/playroom/room/BuiltRoom.h"
#include "tests/playroom/room/InterfaceElement.h"

#include "engine/app/Input.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/EventSystem.h"

#include <gtest/gtest.h>

namespace {

using engine::Vector3;
using room_tests::InterfaceElementAt;
using Zerezore3V::CharacterBehaviour;

// The built room's door; Frillo is out of view when the door is first used.
class ClassRoomOpenDoorTest : public room_tests::BuiltRoom {
protected:
    ClassRoomOpenDoorTest() {
        door = engine::GameObject::Find("DoorPair/Door")->GetComponent<Zerezore3V::ClassRoomOpenDoor>();
        frillo = controller->GetCharacterBehaviourByType(CharacterType::Frillo);
        ombly = controller->GetCharacterBehaviourByType(CharacterType::Ombly);
    }
    Vector3 DoorAt() const { return door->transform()->position(); }

    Zerezore3V::ClassRoomOpenDoor* door = nullptr;
    CharacterBehaviour* frillo = nullptr;
    CharacterBehaviour* ombly = nullptr;
};

// Through the door and back: only the selected character goes along, the rooms change behind
// the black screen a second later, and the second use brings back every character that was in
// view at the first and the door to its place in the classroom.
TEST_F(ClassRoomOpenDoorTest, TheDoorTakesTheSelectedCharacterThroughAndBack) {
    const Vector3 inClassRoom = DoorAt();
    EXPECT_EQ(inClassRoom, door->positionDoorClassRoom->transform()->position());
    EXPECT_FALSE(door->room1->activeSelf());
    frillo->gameObject()->SetActive(false);

    door->OnMouseUp();
    EXPECT_TRUE(door->IsClassRoom());
    EXPECT_TRUE(door->blackScreen->activeSelf());
    EXPECT_FALSE(door->classRoom->activeSelf());
    EXPECT_FALSE(door->navMeshClassRoom->activeSelf());
    EXPECT_TRUE(pira->gameObject()->activeSelf());
    EXPECT_FALSE(dovo->gameObject()->activeSelf());
    EXPECT_FALSE(ombly->gameObject()->activeSelf());
    EXPECT_FALSE(pira->GetComponent<Zerezore3V::NavMeshController>()->Enable());
    EXPECT_NEAR(pira->transform()->position().x, door->stationRoom1->transform()->position().x, 0.01f);
    Step(45);
    EXPECT_FALSE(door->room1->activeSelf()) << "0.9 s";
    Step(6);
    EXPECT_TRUE(door->room1->activeSelf());
    EXPECT_TRUE(door->navMeshRoom1->activeSelf());
    EXPECT_FALSE(door->blackScreen->activeSelf());
    EXPECT_EQ(DoorAt(), door->positionDoorRoom1->transform()->position());

    door->OnMouseUp();
    EXPECT_FALSE(door->IsClassRoom());
    EXPECT_FALSE(door->room1->activeSelf());
    EXPECT_TRUE(dovo->gameObject()->activeSelf());
    EXPECT_TRUE(ombly->gameObject()->activeSelf());
    EXPECT_FALSE(frillo->gameObject()->activeSelf()) << "out of view at the first use";
    EXPECT_NEAR(pira->transform()->position().x, door->stationClassRoom->transform()->position().x, 0.01f);
    Step(51);
    EXPECT_TRUE(door->classRoom->activeSelf());
    EXPECT_TRUE(door->navMeshClassRoom->activeSelf());
    EXPECT_FALSE(door->blackScreen->activeSelf());
    EXPECT_EQ(DoorAt(), inClassRoom);
}

// A release with an interface element under the pointer (a panel's button in front of the
// door) leaves the door shut; off the element the same release opens it.
TEST_F(ClassRoomOpenDoorTest, AReleaseOverTheInterfaceLeavesTheDoorShut) {
    InterfaceElementAt({300.0f, 300.0f});
    engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
    engine::Input::SetMousePosition({300.0f, 300.0f, 0.0f});
    Step(1);
    door->OnMouseUp();
    EXPECT_FALSE(door->IsClassRoom());
    EXPECT_FALSE(door->blackScreen->activeSelf());
    EXPECT_TRUE(dovo->gameObject()->activeSelf());

    engine::Input::SetMousePosition({500.0f, 300.0f, 0.0f});
    Step(1);
    door->OnMouseUp();
    EXPECT_TRUE(door->IsClassRoom());
    EXPECT_TRUE(door->blackScreen->activeSelf());
}

} // namespace
