#pragma once
#include "playroom/characters/CharacterDailyLife.h"

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

namespace Zerezore3V {

class CharacterBehaviour;

// An object of the room that serves a need; the room's items say which characters may
// not use it.
class InteractableObject3D : public engine::MonoBehaviour {
public:
    CharacterDailyLife::NeedType needType = CharacterDailyLife::NeedType::Fun;

    virtual bool IsIgnore(const CharacterBehaviour& character) const {
        static_cast<void>(character);
        return false;
    }
};

// A fixture of the room, with the station item a character uses at it (none when it has
// no station).
class EnvironmentInteractive : public engine::MonoBehaviour {
public:
    engine::Ref<InteractableObject3D> unpickableItem;
};

// Where a character stands to use an item, and the character standing there (none when free).
struct StationData {
    engine::Ref<CharacterBehaviour> character;
};

} // namespace Zerezore3V
