#pragma once
#include "engine/core/MonoBehaviour.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/Ref.h"

#include <string>

namespace PlayRoom {

class PlayRoomCharacter;
class PlayRoomSavePostion;

// Puts the flat playroom's character into the room: one per scene, holding the character made
// from one of the templates under its folder.
class PlayRoomCharacterSpawnManager : public engine::MonoBehaviour {
public:
    // The stored spawner, else the first in the scene (then stored).
    static PlayRoomCharacterSpawnManager* Instance();

    std::string playerPrefabPath = "GamePrefabs/PlayRoom/Character/";
    engine::Ref<PlayRoomSavePostion> playRoomSavePostion; // set in the scene

    PlayRoomCharacter* currentCharacter() const { return _currentCharacter.get(); }
    // Takes the current character out and, given a template, makes the new one from it.
    void SpawnCharacter(const engine::ObjectTemplate& characterTemplate);
    void RemovePlayer();

protected:
    void OnDestroy() override;

private:
    engine::Ref<PlayRoomCharacter> _currentCharacter;
};

} // namespace PlayRoom
