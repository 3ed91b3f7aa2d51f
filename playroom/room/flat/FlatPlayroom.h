#pragma once
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Scene.h"

#include <string>

namespace PlayRoom {

// The flat playroom: one character and the child's things lying on a floor between two walls,
// dragged about with a finger, with the backpack in the corner.
namespace FlatPlayroom {

// The character the room starts with, from the spawner's folder of templates.
inline constexpr const char* kCharacter = "Pira";
// The folder of the room's item templates, each named by its item code.
inline constexpr const char* kItemsPath = "GamePrefabs/PlayRoom/Items/";

// Registers the character, item and shadow templates of the room (once per engine).
void RegisterTemplates();
void Build(engine::Scene scene);

} // namespace FlatPlayroom

// Starts the room once it is loaded: its music, then its character.
class FlatPlayroomStart : public engine::MonoBehaviour {
protected:
    void Start() override;
};

} // namespace PlayRoom
