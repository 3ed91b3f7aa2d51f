/*
 * Turns trigger contacts into game effects for two colliders: the vehicle that drives and the
 * ghost that runs ahead over the queued arrows. Contacts are sorted by tag, and a null collider
 * fails the tag tests, so it is not read further. Both classes latch a wall contact in their own
 * isGround_, which stays true until the setter clears it. The vehicle consumes the item, while the
 * ghost only highlights it.
 */
#include "games/maze/arrow_path/SpDetectors.h"
#include "games/maze/arrow_path/BoardPieces.h"
#include "games/maze/arrow_path/CheckGroundManager.h"
#include "games/maze/arrow_path/SPGameManager.h"
#include "games/maze/arrow_path/SPUIGameManager.h"
#include "games/maze/arrow_path/ShowArrowPaths.h"
#include "games/maze/arrow_path/SpDecorations.h"
#include "games/maze/arrow_path/SpPlayers.h"
#include "games/maze/arrow_path/SpShared.h"
#include "games/maze/arrow_path/Unit.h"

#include "learning/RDSoundController.h"

#include "foundation/sound/SoundManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/media/components/Animator.h"
#include "engine/physics2d/Collider2D.h"

namespace ArrowPath {
namespace {

constexpr const char* kItemOut = "itemOut";
constexpr const char* kPlayItem = "playItem";

} // namespace

void SPPlayerDetect::OnTriggerEnter2D(engine::Collider2D* other) {
    auto* character = GetComponent<IPlayerAnim>();
    if (Tagged(other, SPItemManager::kItemTag)) {
        PlayNamed("item", kVolume);
        // In maze mode the item only makes its sound and vanishes; a missing manager counts as the
        // other mode.
        if (!manager || manager->GetGameControl() != SPControl::MAZE) {
            if (items) items->IsItem(true);
            if (character) character->HappyAnim();
            if (ui) ui->ShowItem();
        }
        engine::Object::Destroy(other->gameObject());
        return;
    }
    const bool wall = Tagged(other, CheckGroundManager::kWallTag);
    if (!wall && !Tagged(other, kObstacleTag)) return;
    PlayNamed(wall ? "outofground" : "obstacle", kVolume);
    if (character) character->SoundOuch();
    if (crashEffect) crashEffect->SetActive(true);
    // An obstacle gives the same cry and effect but leaves the flag alone, so IsGround tells the
    // two crashes apart.
    if (wall) isGround_ = true;
}

void SPTempDetect::OnTriggerEnter2D(engine::Collider2D* other) {
    if (!Tagged(other, CheckGroundManager::kWallTag)) return;
    // The queued tile lies off the board: the arrow is taken back.
    isGround_ = true;
    if (SoundManager* sounds = SoundManager::Instance()) sounds->PlaySound(std::string(kWrongSound));
    if (showArrowPaths) showArrowPaths->DeleteArrowWhenOutground();
    if (unit) {
        unit->DeleteDirectionImage();
        unit->DeletePosList();
    }
}

void SPTempDetect::OnTriggerStay2D(engine::Collider2D* other) {
    // Stay is reported again and again during one visit, so isInItem lets just the first report
    // through; without it the animation would restart each time.
    if (isInItem || !Tagged(other, SPItemManager::kItemTag)) return;
    engine::GameObject* item = other->gameObject();
    if (auto* idle = item->GetComponent<ItemAnim>(); idle && idle->Finger()) idle->Finger()->SetActive(false);
    if (auto* animator = item->GetComponent<engine::Animator>()) {
        animator->SetBool(kItemOut, false);
        animator->Play(kPlayItem);
    }
    isInItem = true;
    if (unit && unit->playFrame) unit->playFrame->SetActive(true);
}

void SPTempDetect::OnTriggerExit2D(engine::Collider2D* other) {
    if (!Tagged(other, SPItemManager::kItemTag)) return;
    engine::GameObject* item = other->gameObject();
    if (auto* idle = item->GetComponent<ItemAnim>(); idle && idle->Finger()) idle->Finger()->SetActive(true);
    // Clearing the flag lets the next visit start the highlight again.
    isInItem = false;
    if (auto* animator = item->GetComponent<engine::Animator>()) animator->SetBool(kItemOut, true);
}

} // namespace ArrowPath
