/*
 * Turns a card hovering over, dropped on or tapped into a zone into calls on the SwipeManager.
 * Entering marks the zone as the card's latest and sets the matching hover state, and leaving
 * clears both colour and state. A drop or a tap compares the zone's truth with the card's and goes
 * to CorrectAnswer or WrongAnswer. The manager's isFliped and isDraging flags keep answers out
 * while the card is face down or an answer is being played.
 */
#include "activities/cards/swipe/DropZone.h"
#include "activities/cards/swipe/Draggable.h"
#include "activities/cards/swipe/SwipeCardDisplay.h"
#include "activities/cards/swipe/SwipeManager.h"

#include "foundation/sound/SoundManager.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/math/Color.h"
#include "engine/media/components/ParticleSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"

namespace {

constexpr engine::Color kMatch{0.0f, 1.0f, 0.0f, 1.0f};
constexpr engine::Color kMismatch{1.0f, 0.0f, 0.0f, 1.0f};

// The card's image, coloured while it is held in test mode.
engine::Image* CardImage(SwipeManager& manager) {
    return manager.dragObj ? manager.dragObj->GetComponent<engine::Image>() : nullptr;
}

void Colour(SwipeManager& manager, engine::Color colour) {
    if (engine::Image* image = CardImage(manager)) image->color(colour);
}

Draggable* Dragged(engine::PointerEventData& eventData) {
    engine::GameObject* dragged = eventData.pointerDrag();
    return dragged ? dragged->GetComponent<Draggable>() : nullptr;
}

} // namespace

// False lets the pointer pass through the blocking image; entering a zone switches it off, leaving
// or dropping switches it back on.
void DropZone::BlockRayCast(bool takesHits) {
    if (!blockRayCast) return;
    if (auto* image = blockRayCast->GetComponent<engine::Image>()) image->raycastTarget(takesHits);
}

void DropZone::OnPointerEnter(engine::PointerEventData& eventData) {
    Draggable* card = Dragged(eventData);
    if (!swipeManager || !swipeManager->isFliped || !card) return;
    BlockRayCast(false);
    card->placeHolderParent = this;
    // Equality, not truth: a false card over the "false" zone is a match as well.
    const bool match = swipeManager->dragObj && swipeManager->dragObj->isCorrect == isCorrect;
    if (swipeManager->isTestMode) Colour(*swipeManager, match ? kMatch : kMismatch);
    if (isRight) match ? swipeManager->InZoneRightCorrect() : swipeManager->InZoneRightWrong();
    else match ? swipeManager->InZoneLeftCorrect() : swipeManager->InZoneLeftWrong();
}

void DropZone::OnPointerExit(engine::PointerEventData& eventData) {
    Draggable* card = Dragged(eventData);
    if (!swipeManager || !card) return;
    BlockRayCast(true);
    // When the next zone is entered before this one is left, the card already belongs to that
    // zone, and clearing here would wipe its colour and hover state.
    if (card->placeHolderParent.get() != this) return;
    Colour(*swipeManager, engine::Color::white());
    swipeManager->OutZoneCancelAll();
}

void DropZone::OnDrop(engine::PointerEventData& eventData) {
    if (!swipeManager || !swipeManager->isFliped) return;
    BlockRayCast(true);
    engine::Debug::Log("!!!! OnDrop");
    if (!Dragged(eventData) || swipeManager->isDraging) return;
    Colour(*swipeManager, engine::Color::white());
    if (!swipeManager->dragObj || swipeManager->dragObj->isCorrect != isCorrect) {
        // The end of the drag sends the card back.
        swipeManager->WrongAnswer();
        return;
    }
    if (fxCorrect) fxCorrect->Play();
    swipeManager->CardTakesHits(false);
    swipeManager->isDraging = true;
    // Tells Draggable::OnEndDrag not to send the card back, because CorrectAnswer brings it to the
    // centre itself.
    swipeManager->isCorrectDrop = true;
    swipeManager->CorrectAnswer(isCorrect, swipeManager->dragObj->text);
}

// A tap has no drag end to follow, so isCorrectDrop is left alone; isDraging is set further on, in
// GoToCenterCard, and blocks a second tap.
void DropZone::ClickButton() {
    if (!swipeManager || !swipeManager->isFliped || swipeManager->isDraging) return;
    if (SoundManager* sounds = SoundManager::Instance()) sounds->PlaySound("Click_Bubble_Quest");
    if (!swipeManager->dragObj || swipeManager->dragObj->isCorrect != isCorrect) return swipeManager->WrongAnswer();
    if (fxCorrect) fxCorrect->Play();
    if (swipeManager->blockUI) swipeManager->blockUI->SetActive(true);
    swipeManager->CardTakesHits(false);
    swipeManager->CorrectAnswer(isCorrect, swipeManager->dragObj->text);
}
