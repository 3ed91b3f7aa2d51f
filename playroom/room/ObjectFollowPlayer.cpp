/*
 * Reads the live selection afresh each frame, so a change of character moves the object at once;
 * with none selected this code leaves it where it is.
 */
#include "playroom/room/ObjectFollowPlayer.h"

#include "playroom/room/CharacterBehaviour.h"
#include "playroom/room/GameController.h"

#include "engine/core/Transform.h"

void ObjectFollowPlayer::Update() {
    const Zerezore3V::CharacterBehaviour* selected = Zerezore3V::GameController::LiveSelected();
    if (!selected) return;
    const engine::Vector3 at = selected->transform()->position();
    transform()->position({at.x, transform()->position().y, at.z + offSetZ});
}
