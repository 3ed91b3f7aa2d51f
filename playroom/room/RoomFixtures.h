#pragma once
#include "playroom/room/InteractableObject3D.h"

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

namespace Zerezore3V {

class CharacterBehaviour;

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
