#pragma once
#include "playroom/room/UnpickableItem3D.h"

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

namespace Zerezore3V {

// A fixture of the room, with the station item a character uses at it (none when it has
// no station).
class EnvironmentInteractive : public engine::MonoBehaviour {
public:
    engine::Ref<UnpickableItem3D> unpickableItem;
};

} // namespace Zerezore3V
