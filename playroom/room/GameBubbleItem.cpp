/*
 * Plays the bubble's click sound, when a sound manager exists, before handing over to the base
 * bubble's Show.
 */
#include "playroom/room/GameBubbleItem.h"

#include "foundation/sound/SoundManager.h"

namespace Zerezore3V {

void GameBubbleItem::Show(CharacterBehaviour* character) {
    if (auto* sound = SoundManager::Instance()) sound->PlaySound("Click_Bubble_Quest");
    CharacterBubble::Show(character);
}

} // namespace Zerezore3V
