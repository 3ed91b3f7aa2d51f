/*
 * Swaps the room's character: SpawnCharacter removes the current one, makes the next under this
 * object, hands it to the background and lets the saved position be loaded onto it. The result is
 * kept in _currentCharacter, through which other code reaches the character and RemovePlayer later
 * destroys it.
 */
#include "playroom/room/flat/PlayRoomCharacterSpawnManager.h"

#include "playroom/room/backgrounds/PlayRoomSavePostion.h"
#include "playroom/room/backgrounds/PlayRoomSetupBG.h"
#include "playroom/room/flat/PlayRoomCharacter.h"

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace PlayRoom {
namespace {

engine::Ref<PlayRoomCharacterSpawnManager> storedSpawner;

} // namespace

PlayRoomCharacterSpawnManager* PlayRoomCharacterSpawnManager::Instance() {
    if (!storedSpawner) storedSpawner = engine::Object::FindObjectOfType<PlayRoomCharacterSpawnManager>();
    return storedSpawner.get();
}

void PlayRoomCharacterSpawnManager::OnDestroy() {
    // Another spawner's end must not clear the stored one.
    if (storedSpawner.get() == this) storedSpawner.reset();
}

void PlayRoomCharacterSpawnManager::RemovePlayer() {
    // The character's object goes with it, so that a new character never stands beside the old one.
    if (_currentCharacter) Destroy(_currentCharacter->gameObject());
    _currentCharacter.reset();
}

void PlayRoomCharacterSpawnManager::SpawnCharacter(const engine::ObjectTemplate& characterTemplate) {
    RemovePlayer();
    // An empty template leaves the room without a character, since the old one is already gone.
    if (!characterTemplate) return;
    engine::GameObject* character = Instantiate(characterTemplate, transform(), false);
    if (PlayRoomSetupBG* background = PlayRoomSetupBG::Instance()) background->AddObjCharacter(character);
    if (playRoomSavePostion) playRoomSavePostion->LoadCharacterPos(character);
    // The template needs a PlayRoomCharacter on its root object, as RemovePlayer finds the object
    // to destroy through this reference.
    _currentCharacter = character->GetComponent<PlayRoomCharacter>();
}

} // namespace PlayRoom
