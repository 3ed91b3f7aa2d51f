/*
 * Puts clones of obstacle and item templates on the board's tiles and takes them away again. Both
 * managers build a piece through the same helper, which places it by tile numbers, and keep it in
 * a clone list. The reset methods destroy what those lists hold, so a piece has to be in its list
 * to be removed with the round.
 */
#include "games/maze/arrow_path/BoardPieces.h"
#include "games/maze/arrow_path/SPGameManager.h"
#include "games/maze/arrow_path/SPUIGameManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/graphics/SpriteRenderer.h"

namespace ArrowPath {
namespace {

// Entries whose object is already gone are skipped, and the list ends up empty, so a second call
// does nothing.
void DestroyAll(std::vector<engine::Ref<engine::GameObject>>& list) {
    for (auto& object : list)
        if (object) engine::Object::Destroy(object.get());
    list.clear();
}

engine::GameObject* MakeAt(const engine::ObjectTemplate& original, const engine::Ref<engine::Transform>& parent,
                           std::int32_t x, std::int32_t y) {
    engine::GameObject* made = engine::Object::Instantiate(original, parent.get());
    made->SetActive(true);
    // Tile numbers serve as world units: tile (3, 1) lands at (3, 1, 0).
    made->transform()->position({static_cast<float>(x), static_cast<float>(y), 0.0f});
    return made;
}

} // namespace

void SPObstacleManager::SetPositionObstacle(std::int32_t x, std::int32_t y) {
    if (!manager) return;
    const engine::ObjectTemplate obstacle = manager->GetObstacleSpr();
    if (!obstacle) return;
    obstacleCloneList.emplace_back(MakeAt(obstacle, cloneToPosition, x, y));
}

void SPObstacleManager::ResetObstacleCloneList() {
    if (obstacleSprite) obstacleSprite->sprite(nullptr);
    DestroyAll(obstacleCloneList);
}

void SPItemManager::SetPositionItem(std::int32_t x, std::int32_t y) {
    if (!manager || !ui || !item) return;
    const int round = ui->Round();
    itemUri = manager->ItemInfo(round);
    engine::GameObject* made = MakeAt(item, cloneToPosition, x, y);
    const float scale = ItemScale(manager->ItemScaleText(round));
    made->transform()->localScale({scale, scale, scale});
    if (auto* renderer = made->GetComponent<engine::SpriteRenderer>()) renderer->sprite(manager->GetSprite(itemUri));
    itemCloneList.emplace_back(made);
}

void SPItemManager::ResetItemCloneList() { DestroyAll(itemCloneList); }

} // namespace ArrowPath
