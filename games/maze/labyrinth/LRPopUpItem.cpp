/*
 * Fills the popup from the manager's data for one round, skipping a picture or text that is not
 * set.
 */
#include "games/maze/labyrinth/LRPopUpItem.h"
#include "games/maze/labyrinth/LRGameManager.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

void LRPopUpItem::SetItemPopup(const LRGameManager& manager, std::int32_t round) {
    if (item) item->sprite(manager.GetSpriteItem(round));
    if (textItem) textItem->text(manager.GetItemInfo(round).word);
}
