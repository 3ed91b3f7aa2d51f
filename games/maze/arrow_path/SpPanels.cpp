/*
 * Fills the round panel from the manager's item list and opens the panel of a collected item.
 */
#include "games/maze/arrow_path/SpPanels.h"
#include "games/maze/arrow_path/SPGameManager.h"
#include "games/maze/arrow_path/SPUIGameManager.h"

#include "engine/core/GameObject.h"
#include "engine/media/components/Animator.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace ArrowPath {

void CollectRound::SetItemNewRound() {
    // Rounds count from 0: with three items, rounds 0 to 2 are shown and round 3 leaves the panel
    // as it was.
    if (!manager || !ui || ui->Round() >= manager->GetItemInfoCount()) return;
    getItemUri = manager->ItemInfo(ui->Round());
    if (showItemCollect) showItemCollect->sprite(manager->GetSprite(getItemUri));
    if (itemName) itemName->text(manager->GetNameItem(ui->Round()));
}

void SpShowItem::PlayShowItem() {
    gameObject()->SetActive(true);
    if (frameAnimation) frameAnimation->Play(kShowState);
}

} // namespace ArrowPath
