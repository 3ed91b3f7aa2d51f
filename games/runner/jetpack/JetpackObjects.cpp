/*
 * Gives flying words and walls their pictures from the manager. A word keeps the entry it drew,
 * which PlayerManager reads on collecting it.
 */
#include "games/runner/jetpack/JetpackObjects.h"
#include "games/runner/jetpack/JetPackGameManager.h"

#include "engine/graphics/SpriteRenderer.h"

namespace JetPack {

void ItemHandle::Setup(JetPackGameManager& manager, const ItemInfo&) {
    const std::optional<ItemInfo> next = manager.RandomItemInfo();
    // With no word to draw, Info, objName and the picture stay as they were.
    if (!next) return;
    Info = *next;
    objName = Info.word;
    if (objSprite) objSprite->sprite(manager.GetSprite(Info.word));
}

void ObstacleHandle::SetupObstacle(JetPackGameManager& manager) {
    const auto picture = manager.GetImgObstacle();
    for (engine::SpriteRenderer* part : {obstacleTop.get(), obstacleBot.get()})
        if (part && picture) part->sprite(picture);
}

} // namespace JetPack
