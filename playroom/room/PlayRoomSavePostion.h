#pragma once
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
}

namespace PlayRoom {

// Where the child left things in the room. The character is remembered as it is put in; its
// position is not stored.
class PlayRoomSavePostion : public engine::MonoBehaviour {
public:
    engine::Ref<engine::GameObject> characterPosition;

    void LoadCharacterPos(engine::GameObject* character) { characterPosition = character; }
};

} // namespace PlayRoom
