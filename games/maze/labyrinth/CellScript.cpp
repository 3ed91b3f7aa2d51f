/*
 * Dresses a maze cell, collects its hint figure and tells whether a wall is open.
 */
#include "games/maze/labyrinth/CellScript.h"

#include "learning/RDSoundController.h"

#include "engine/core/GameObject.h"
#include "engine/graphics/SpriteRenderer.h"

void CellScript::SetSprite(std::shared_ptr<engine::Sprite> sprItem, std::shared_ptr<engine::Sprite> wallSpr) {
    if (spriteRenderer) spriteRenderer->sprite(std::move(sprItem));
    for (const auto& wall : {wallL, wallR, wallU, wallD})
        if (wall)
            if (auto* renderer = wall->GetComponent<engine::SpriteRenderer>()) renderer->sprite(wallSpr);
}

void CellScript::ResetHint() {
    // Makes a second visit silent, since the flag is cleared on the first.
    if (!hint) return;
    if (auto* sounds = RDSoundController::Instance()) sounds->PlaySound("piraYeah");
    hint = false;
    if (hintCharacter) hintCharacter->SetActive(false);
}

// A wall that was never set counts as down, just like an inactive one.
bool CellScript::Down(const engine::Ref<engine::GameObject>& wall) { return !wall || !wall->activeSelf(); }
