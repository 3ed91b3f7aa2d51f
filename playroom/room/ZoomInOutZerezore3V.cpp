/*
 * Aligns this object with the selected character along x whenever it is called; without a live
 * controller or a selected character it stays where it is.
 */
#include "playroom/room/ZoomInOutZerezore3V.h"

#include "playroom/room/CharacterBehaviour.h"
#include "playroom/room/GameController.h"

#include "engine/core/Transform.h"

namespace Zerezore3V {

void ZoomInOutZerezore3V::SetFollowToCharacter() {
    if (!GameController::IsLive()) return;
    const CharacterBehaviour* selected = GameController::Instance()->SelectedCharacter();
    if (!selected) return;
    engine::Vector3 position = transform()->position();
    position.x = selected->transform()->position().x;
    transform()->position(position);
}

} // namespace Zerezore3V
