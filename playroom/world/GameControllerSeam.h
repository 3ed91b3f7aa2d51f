#pragma once
#include "seams/playroom/CharacterType.h"

#include "engine/core/GameObject.h"
#include "engine/core/PerEngine.h"
#include "engine/core/Ref.h"

namespace Zerezore3V {

// What the playroom's camera controller (playroom/room) keeps for the layers below it:
// which character is selected, one value for the whole app, and the object the child
// moves around (the games over the playroom measure from it). The controller writes
// both whenever it selects a character.
struct GameControllerSeam {
    static inline CharacterType SelectedCharacterType = CharacterType::Dovo;
    static inline engine::Ref<engine::GameObject> selectedCharacter;
};

} // namespace Zerezore3V

// A new engine starts with Dovo chosen and no character object.
inline const engine::PerEngineStatics gameControllerStatics(Zerezore3V::GameControllerSeam::SelectedCharacterType,
                                                            Zerezore3V::GameControllerSeam::selectedCharacter);
