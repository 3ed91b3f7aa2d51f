/*
 * Shows an item's icon and holds isSpawnAble false for the first 0.35 seconds after each enable.
 */
#include "playroom/room/shop/ItemInInventory.h"

#include "engine/graphics/Sprite.h"

#include <utility>

namespace NewShopUI {

void ItemInInventory::OnEnable() {
    StartCoroutine(PauseSpawning());
    // Null keeps the stored icon; the call applies it again with the alpha for the present amount.
    if (baseSprite) SetSprite(nullptr);
}

engine::IEnumerator ItemInInventory::PauseSpawning() {
    isSpawnAble = false;
    co_await engine::WaitForSeconds(kSpawnPause);
    isSpawnAble = true;
}

void ItemInInventory::SetSprite(std::shared_ptr<engine::Sprite> sprite) {
    if (sprite) baseSprite = std::move(sprite);
    if (!img) return;
    img->sprite(baseSprite);
    engine::Color colour = img->color();
    colour.a = itemInfo.userHaveItem < 1 ? kEmptyAlpha : 1.0f;
    img->color(colour);
}

} // namespace NewShopUI
