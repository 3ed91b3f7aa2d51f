/*
 * Releases prepared groups of words one after another on a timer and raises the game speed after
 * each full stage. Setup fills the words, while index and isNormalStage tell FixedUpdate which
 * group is next.
 */
#include "games/runner/runner/WordsManager.h"
#include "games/runner/runner/GameManager.h"
#include "games/runner/runner/ItemHandle.h"

#include "foundation/ui/CZParallax.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/graphics/SpriteRenderer.h"

namespace RunningGame {

void WordsManager::Start() {
    // A full timer makes the first parade come on the first step of the run.
    timer = maxTime;
    speed = CZParallax::GlobalSpeed;
}

void WordsManager::FixedUpdate() {
    if (!manager || !manager->dataIsReady || !manager->gameStart) return;
    timer += engine::Time::fixedDeltaTime();
    if (timer < maxTime) return;
    Release(isNormalStage ? paradeNormalList : paradeEasyList);
    timer = 0.0f;
}

void WordsManager::Release(std::vector<engine::Ref<engine::GameObject>>& parades) {
    if (index >= static_cast<int>(parades.size())) return;
    engine::GameObject* parade = parades[static_cast<std::size_t>(index)].get();
    // The index stays put here, so the same parade is tried again after another maxTime.
    if (!parade || parade->activeSelf()) return;
    parade->SetActive(true);
    // Index 8 becomes 9 and closes the stage; the easy stage raises the speed too.
    if (++index < kParadesPerStage) return;
    isNormalStage = true;
    index = 0;
    speed += kStageSpeedUp;
    manager->GameSpeed(speed);
}

void WordsManager::Setup() {
    for (engine::Ref<ItemHandle>& handle : wordList) {
        if (!handle) continue;
        const ItemInfo* item = manager->RandomItemInfo();
        // An empty bag ends the filling, and the remaining objects keep what they had.
        if (!item) return;
        handle->Setup(*item, manager->GetSprite(item->image_uri));
    }
}

} // namespace RunningGame
