#pragma once
#include "engine/core/Coroutine.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/physics3d/MouseOnColliders.h"

#include <vector>

namespace Zerezore3V {

class CharacterBehaviour;

// A door between two rooms of one scene, the classroom and the room beside it: each release on
// it takes the selected character through to the other room behind a black screen of a second,
// the others of the characters shown at its first use staying behind (and back with it).
class ClassRoomOpenDoor : public engine::MonoBehaviour, public engine::IMouseHandler {
public:
    static constexpr float SwitchTime = 1.0f;

    // Set in the scene.
    engine::Ref<engine::GameObject> navMeshClassRoom;
    engine::Ref<engine::GameObject> navMeshRoom1;
    engine::Ref<engine::GameObject> blackScreen;
    engine::Ref<engine::GameObject> classRoom;
    engine::Ref<engine::GameObject> room1;
    engine::Ref<engine::GameObject> stationClassRoom;
    engine::Ref<engine::GameObject> stationRoom1;
    engine::Ref<engine::GameObject> positionDoorClassRoom;
    engine::Ref<engine::GameObject> positionDoorRoom1;
    engine::Ref<engine::GameObject> iconCharacter;

    bool IsClassRoom() const { return isClassRoom; }

    void OnMouseUp() override;

protected:
    // Stands the door in the classroom.
    void Start() override;

private:
    // Shows the rooms the second after the black screen went up, and the door in the new one.
    engine::IEnumerator ShowAfter(engine::Ref<engine::GameObject> shownRoom,
                                  engine::Ref<engine::GameObject> shownNavMesh,
                                  engine::Ref<engine::GameObject> doorPosition);
    void PlaceDoor(const engine::GameObject* position);

    bool isClassRoom = false;
    std::vector<engine::Ref<CharacterBehaviour>> characterSelectedList;
};

} // namespace Zerezore3V
