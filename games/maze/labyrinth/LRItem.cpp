/*
 * Gives the goal item the picture that the manager holds for a round.
 */
#include "games/maze/labyrinth/LRItem.h"
#include "games/maze/labyrinth/LRGameManager.h"

#include "engine/graphics/SpriteRenderer.h"

void LRItem::SetSpriteItem(const LRGameManager& manager, std::int32_t gameRound) {
    if (itemRenderer) itemRenderer->sprite(manager.GetSpriteItem(gameRound));
}
