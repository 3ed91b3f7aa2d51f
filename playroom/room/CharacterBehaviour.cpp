#include "playroom/room/CharacterBehaviour.h"

#include "playroom/room/GameController.h"

namespace Zerezore3V {

bool CharacterBehaviour::IsBusy() const {
    if (dontDisturb || IsControlling() || IsCommunicate()) return true;
    return GameController::IsLive() && GameController::Instance()->IsBlockingCamera();
}

} // namespace Zerezore3V
