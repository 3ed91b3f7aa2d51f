#include "playroom/room/ClassRoomOpenDoor.h"

#include "playroom/room/CharacterBehaviour.h"
#include "playroom/room/GameController.h"
#include "playroom/room/NavMeshController.h"
#include "playroom/room/RoomPointer.h"

#include "engine/core/Debug.h"
#include "engine/core/Transform.h"

namespace Zerezore3V {

namespace {

void Show(engine::GameObject* object, bool shown) {
    if (object) object->SetActive(shown);
}

} // namespace

void ClassRoomOpenDoor::Start() { PlaceDoor(positionDoorClassRoom.get()); }

void ClassRoomOpenDoor::PlaceDoor(const engine::GameObject* position) {
    if (position) transform()->position(position->transform()->position());
}

void ClassRoomOpenDoor::OnMouseUp() {
    // A release over the interface (a panel's button in front of the door) is the interface's:
    // opening the door then would also swallow the button's click behind the black screen.
    if (RoomPointer::Read().OverUI()) return;
    // The room's cast, under the camera controller, is made after the door's first frame; the
    // ones in view at the first use are the door's for good.
    if (characterSelectedList.empty() && GameController::IsLive())
        for (CharacterBehaviour* member : GameController::Instance()->GetComponentsInChildren<CharacterBehaviour>())
            characterSelectedList.emplace_back(member);
    CharacterBehaviour* selected = GameController::LiveSelected();
    const CharacterType selectedType = GameControllerSeam::SelectedCharacterType;
    const bool toRoom1 = !isClassRoom;
    for (const engine::Ref<CharacterBehaviour>& member : characterSelectedList)
        if (member) member->gameObject()->SetActive(!toRoom1 || member->CharType() == selectedType);
    if (selected) {
        if (auto* agent = selected->GetComponent<NavMeshController>()) agent->Enable(false);
        const engine::GameObject* station = toRoom1 ? stationRoom1.get() : stationClassRoom.get();
        if (station) selected->MoveToLocation(station->transform()->position());
    }
    Show(iconCharacter.get(), !toRoom1);
    isClassRoom = toRoom1;
    Show(blackScreen.get(), true);
    Show(toRoom1 ? classRoom.get() : room1.get(), false);
    Show(toRoom1 ? navMeshClassRoom.get() : navMeshRoom1.get(), false);
    engine::Debug::Log(std::string("[ClassRoomOpenDoor] to ") + (toRoom1 ? "the room" : "the classroom"));
    StartCoroutine(toRoom1 ? ShowAfter(room1, navMeshRoom1, positionDoorRoom1)
                           : ShowAfter(classRoom, navMeshClassRoom, positionDoorClassRoom));
}

engine::IEnumerator ClassRoomOpenDoor::ShowAfter(engine::Ref<engine::GameObject> shownRoom,
                                                 engine::Ref<engine::GameObject> shownNavMesh,
                                                 engine::Ref<engine::GameObject> doorPosition) {
    co_await engine::WaitForSeconds(SwitchTime);
    Show(shownRoom.get(), true);
    Show(shownNavMesh.get(), true);
    PlaceDoor(doorPosition.get());
    Show(blackScreen.get(), false);
}

} // namespace Zerezore3V
