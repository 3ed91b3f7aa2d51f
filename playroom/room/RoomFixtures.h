#pragma once
#include "playroom/characters/CharacterDailyLife.h"
#include "playroom/room/Object3D.h"

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

#include <cstdint>

namespace Zerezore3V {

class CharacterBehaviour;

// An object of the room that serves a need; the room's items say which characters may
// not use it. A character carried over it places itself by its direction and lights it up.
class InteractableObject3D : public Object3D {
public:
    CharacterDailyLife::NeedType needType = CharacterDailyLife::NeedType::Fun;

    virtual bool IsIgnore(const CharacterBehaviour& character) const {
        static_cast<void>(character);
        return false;
    }
    // Whether a character uses it now.
    virtual bool IsPicked() const { return false; }
    // Lit while a carried character hovers over it.
    bool Selected() const { return isSelected; }
    virtual void Selected(bool value) { isSelected = value; }

protected:
    bool isSelected = false;
};

// An item a character carries about; a character carried over one does not rest on it.
class PickableItem3D : public InteractableObject3D {};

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
