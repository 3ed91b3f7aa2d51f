/*
 * Moves pictures between the table, the microwave, the mascot and the bin. Drop::OnDrop records
 * the accepting zone on the dragged item, and Drag::OnEndDrag reads it to decide the item's fate,
 * so the drop must be handled before the drag ends. The game manager is told of the outcome.
 */
#include "games/maze/cooking/CookingDrag.h"
#include "games/maze/cooking/CookingGameManager.h"
#include "games/maze/cooking/CookingTutorial.h"

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"

namespace CookingGame {

void Drag::Start() { binObj = engine::GameObject::FindWithTag("Bin"); }

void Drag::OnBeginDrag(engine::PointerEventData&) {
    if (!manager) return;
    droppedOn = nullptr;
    // Parent and position are noted before the move to the drag group, since a dish let go outside
    // a zone returns to them.
    from_ = transform()->parent();
    startPos_ = rectTransform->anchoredPosition();
    if (!isStayInMicrowave) manager->MakeItem(word, from_.get());
    manager->SetDropZone(true);
    manager->StopSparkle();
    if (isProduct) {
        if (good) manager->PlayAnimation("gape", CookingGameManager::Gape);
        else manager->PlayAnimation("scare", CookingGameManager::Scared);
        if (manager->tutorial) manager->tutorial->Step3(false);
    }
    canvasGroup->alpha(1.0f);
    if (const auto picture = manager->spriteItemsObjDict.find(word); picture != manager->spriteItemsObjDict.end())
        image->sprite(picture->second);
    // Otherwise the picture under the pointer would catch the drop itself and hide the zone
    // beneath; OnEndDrag turns this on again.
    canvasGroup->blocksRaycasts(false);
    if (dragGroup) transform()->SetParent(dragGroup.get(), true);
}

void Drag::OnDrag(engine::PointerEventData& eventData) {
    auto* canvas = GetComponentInParent<engine::Canvas>();
    const float scale = canvas && canvas->scaleFactor() > 0.0f ? canvas->scaleFactor() : 1.0f;
    // The delta is in screen pixels: at a scale factor of 2, a move of 10 pixels shifts the
    // picture by 5 units.
    rectTransform->anchoredPosition(rectTransform->anchoredPosition() + eventData.delta() / scale);
    if (!binObj || !manager) return;
    // Brought into the parent's space, so that the distance is in canvas units like kBinNear and
    // kBinFar.
    const engine::Vector3 bin = transform()->parent()->InverseTransformPoint(binObj->transform()->position());
    const float distance = engine::Vector2::Distance({bin.x, bin.y}, rectTransform->anchoredPosition());
    manager->ShowOpenBin(BinOpens(distance));
}

void Drag::OnEndDrag(engine::PointerEventData&) {
    if (!manager) return;
    canvasGroup->blocksRaycasts(true);
    manager->SetDropZone(false);
    manager->ShowOpenBin(false);
    if (droppedOn && droppedOn->zone == Drop::Zone::Bin) {
        manager->Binned();
        return engine::Object::Destroy(gameObject());
    }
    if (droppedOn && droppedOn->zone == Drop::Zone::Character && isProduct) return manager->Eaten(*this);
    if (droppedOn && droppedOn->zone == Drop::Zone::Microwave && !isProduct) {
        isStayInMicrowave = true;
        return manager->CheckRecipe(*this);
    }
    if (isProduct) {
        // A dish let go anywhere else goes back into the microwave, to be served.
        transform()->SetParent(from_.get(), false);
        rectTransform->anchoredPosition(startPos_);
        canvasGroup->alpha(0.5f);
        return;
    }
    if (isStayInMicrowave) manager->TakenOut(word);
    engine::Object::Destroy(gameObject());
}

void Drop::OnDrop(engine::PointerEventData& eventData) {
    engine::GameObject* dragged = eventData.pointerDrag();
    Drag* item = dragged ? dragged->GetComponent<Drag>() : nullptr;
    if (!item) return;
    // The mascot takes dishes, the microwave takes ingredients, and the bin takes both. A refused
    // item keeps droppedOn null and is treated as let go outside.
    if (zone != Zone::Bin && item->isProduct != (zone == Zone::Character)) return;
    item->droppedOn = this;
    item->transform()->SetParent(pointDrop ? pointDrop.get() : transform(), false);
    // With centred anchors, position zero is the middle of the new parent.
    item->rectTransform->anchorMin({0.5f, 0.5f});
    item->rectTransform->anchorMax({0.5f, 0.5f});
    item->rectTransform->anchoredPosition({0.0f, 0.0f});
    if (zone != Zone::Bin && manager) manager->Dropped(*item);
}

} // namespace CookingGame
