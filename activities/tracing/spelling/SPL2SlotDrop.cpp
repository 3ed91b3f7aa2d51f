/*
 * Empties a slot for its missing letter and judges the tiles dropped on it. A non-empty
 * wordCorrect marks the slot as open: SetMissing sets it, and a successful OnDrop clears it and
 * tells the listeners.
 */
#include "activities/tracing/spelling/SPL2SlotDrop.h"
#include "activities/tracing/spelling/SPL2DragAndDrop.h"

#include "learning/RDSoundController.h"

#include "foundation/sound/SoundManager.h"

#include "engine/core/GameObject.h"
#include "engine/media/components/ParticleSystem.h"
#include "engine/text/Strings.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace {

constexpr engine::Vector2 kCentre{0.5f, 0.5f};

} // namespace

void SPL2SlotDrop::SetMissing(const std::string& letter) {
    wordCorrect = letter;
    if (text) text->text("");
    if (image) image->color(imageMissingColor);
}

void SPL2SlotDrop::OnDrop(engine::PointerEventData& eventData) {
    engine::GameObject* dragged = eventData.pointerDrag();
    SPL2DragAndDrop* tile = dragged ? dragged->GetComponent<SPL2DragAndDrop>() : nullptr;
    // A used tile, a foreign shape or a closed slot is ignored without a sound; "Cancel" is kept
    // for a wrong letter.
    if (!tile || tile->isDrop || tile->shapeName != shapeName || wordCorrect.empty()) return;
    const std::string letter = tile->text ? tile->text->text() : std::string();
    if (engine::ToLowerInvariant(letter) != engine::ToLowerInvariant(wordCorrect)) {
        if (auto* sounds = RDSoundController::Instance()) sounds->PlaySound("Cancel");
        return;
    }
    tile->isDrop = true;
    tile->transform()->SetParent(transform(), false);
    tile->gameObject()->SetActive(false);
    if (engine::RectTransform* rect = tile->rectTransform.get()) {
        rect->anchorMin(kCentre);
        rect->anchorMax(kCentre);
        rect->anchoredPosition({0.0f, 0.0f});
    }
    if (image) image->color({1.0f, 1.0f, 1.0f, 1.0f});
    // Shows the word's own letter, not the tile's: for "Cat" the tile "c" fills in "C". This must
    // come before wordCorrect is cleared.
    if (text) text->text(wordCorrect);
    // A filled slot takes no further tile.
    wordCorrect.clear();
    if (particle) particle->Play();
    if (correctSfx) SoundManager::Instance()->PlaySound(correctSfx);
    // Comes last, so listeners find the slot already filled and closed.
    OnPlaced.Invoke();
}
