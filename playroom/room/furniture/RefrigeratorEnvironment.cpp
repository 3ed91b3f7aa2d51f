/*
 * Makes taps alternate between opening the door and opening the food shop while the door closes,
 * with isOpen remembering which comes next.
 */
#include "playroom/room/furniture/RefrigeratorEnvironment.h"

#include "playroom/room/GameController.h"
#include "playroom/room/shop/ShopPopUpService.h"

namespace Zerezore3V {

void RefrigeratorEnvironment::Start() { animator = GetComponent<engine::Animator>(); }

void RefrigeratorEnvironment::OnMouseClick() {
    // With Frillo selected a tap changes nothing, whatever state the door is in.
    if (GameController::SelectedCharacterType == CharacterType::Frillo) return;
    if (!isOpen) {
        if (animator) animator->SetBool(kOpen, true);
        isOpen = true;
        return;
    }
    PlayRoom::ShopPopUpService::Open(PlayRoom::ShopCategory::Food, nullptr);
    if (animator) animator->SetBool(kOpen, false);
    isOpen = false;
}

} // namespace Zerezore3V
