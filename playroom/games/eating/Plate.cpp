/*
 * Keeps a plate's badge and shop button turned to the player and carries purchases back to the
 * table. The badge lives on the canvas, so Update projects the plate's position onto it again and
 * again. A press on the shop button opens the shop, whose callback starts the manager's refill and
 * then refreshes the balance.
 */
#include "playroom/games/eating/Plate.h"

#include "playroom/games/eating/EatingGameManager.h"

#include "playroom/room/EventsTriggerAll.h"
#include "playroom/room/shop/ShopPopUpService.h"

#include "foundation/utility/HelperExtension.h"
#include "learning/rewards/ResultParticleManage.h"

#include "engine/core/OwnerBound.h"
#include "engine/core/Transform.h"
#include "engine/graphics/Camera.h"
#include "engine/media/components/MeshRenderer.h"
#include "engine/physics3d/BoxCollider.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <string>

namespace EatingGame {

bool Plate::IsPlateShop() const { return gameObject()->name() == EatingGameManager::kPlateShop; }

// Null when the plate has no children, so callers have to check it.
engine::Transform* Plate::Anchor() const { return transform()->childCount() > 0 ? transform()->GetChild(0) : nullptr; }

void Plate::SetAmountText(std::int32_t value) {
    if (amountText) amountText->text(std::to_string(value));
}

void Plate::ShowBadge(bool shown) {
    if (imgAmount) imgAmount->gameObject()->SetActive(shown);
}

// With collider false the box keeps its state, so a plate can lose its mesh and still be noticed
// by the sensors.
void Plate::ShowMesh(Plate& plate, bool shown, bool collider) {
    if (auto* mesh = plate.GetComponent<engine::MeshRenderer>()) mesh->enabled(shown);
    if (!collider) return;
    if (auto* box = plate.GetComponent<engine::BoxCollider>()) box->enabled(shown);
}

// The shop button faces the camera; the badge follows the plate on the canvas.
void Plate::Update() {
    if (shop && shop->activeSelf() && cam) shop->transform()->LookAt(cam->transform()->position());
    // The shop plate leaves here, after its button has been turned, because its badge needs no
    // position.
    if (IsPlateShop() || !rectTransform || !cam || !parentRectTransform) return;
    const engine::Vector3 at =
        transform()->position() + engine::Vector3{OffsetCharacterWidth, OffsetCharacterHeight, 0.0f};
    rectTransform->anchoredPosition(HelperExtension::WorldToAnchorPosition(at, cam.get(), parentRectTransform.get()));
}

void EatingGameShop::OnMouseDown() {
    if (EventsAllDemension::EventsTriggerAll::IsPointerOverUIElement()) return;
    PlayRoom::ShopPopUpService::Open(PlayRoom::ShopCategory::Food,
                                     engine::BindTo(this, [this](std::vector<std::string> bought) {
                                         // Looked up when the purchase arrives, since the manager
                                         // may have gone while the shop was open. The refill is
                                         // started on the manager and not on this button.
                                         if (auto* manager = EatingGameManager::Instance())
                                             manager->StartTask(manager->UpdateFood(std::move(bought)));
                                         if (resultParticleManage) resultParticleManage->RefreshGem();
                                     }));
}

} // namespace EatingGame
