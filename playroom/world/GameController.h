#pragma once
#include "seams/playroom/CharacterType.h"

#include "engine/core/GameObject.h"
#include "engine/core/PerEngine.h"
#include "engine/core/Ref.h"

namespace Zerezore3V {

// The playroom's choice of character: which one is selected and the object
// the child moves around (the games over the playroom measure from it).
struct GameController {
    static inline CharacterType SelectedCharacterType = CharacterType::Pira;
    static inline engine::Ref<engine::GameObject> selectedCharacter;
};

} // namespace Zerezore3V

// A new engine starts with no character chosen.
inline const engine::PerEngineStatics gameControllerStatics(Zerezore3V::GameController::SelectedCharacterType,
                                                            Zerezore3V::GameController::selectedCharacter);
