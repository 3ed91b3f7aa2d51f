/*
 * Appends characters to the shop-hide list; adding one twice lists it twice.
 */
#include "playroom/room/PlayRoomSetupBG.h"

#include "engine/core/GameObject.h"

namespace PlayRoom {

void PlayRoomSetupBG::AddObjCharacter(engine::GameObject* character) { disableObjOnShopOpen.emplace_back(character); }

} // namespace PlayRoom
