/*
 * Keeps one letter of the word row and takes the card dropped on it. SetUp decides whether the
 * letter is shown or left as an empty holder, and only an empty holder reacts to hovering and
 * drops. A drop goes to the manager, whose answer decides whether the card disappears; ShowAnswer
 * fills in the letter.
 */
#include "activities/tracing/spelling/EasySpellingWordHolderController.h"
#include "activities/tracing/spelling/EasySpellingCardController.h"
#include "activities/tracing/spelling/EasySpellingGameManager.h"

#include "engine/core/GameObject.h"
#include "engine/media/components/Animator.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/text/Strings.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/Text.h"

namespace MixAndMatch {

namespace {

constexpr engine::Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};
constexpr engine::Color kHover{0.0f, 1.0f, 0.0f, 1.0f};
constexpr engine::Color kClear{1.0f, 1.0f, 1.0f, 0.0f};

} // namespace

void EasySpellingWordHolderController::Start() {
    if (auto* box = GetComponent<engine::BoxCollider2D>()) box->isTrigger(true);
}

void EasySpellingWordHolderController::SetUp(std::int32_t index, const std::string& letter, std::int32_t fontSize,
                                             bool isMissing) {
    wordIndex = index;
    // Stored even when the letter is missing, so that ShowAnswer can reveal it. The row reads as a
    // capitalised word: "cAT" becomes "Cat".
    word = index == 0 ? engine::ToUpperInvariant(letter) : engine::ToLowerInvariant(letter);
    isMissingWord = isMissing;
    if (charText) {
        charText->fontSize(fontSize);
        charText->text(isMissing ? "" : word);
    }
    if (!background) return;
    background->sprite(isMissing ? holder : nullptr);
    // A given letter has no holder sprite, so its background is made fully transparent and only
    // the text is seen.
    background->color(isMissing ? kWhite : kClear);
}

void EasySpellingWordHolderController::ShowAnswer(std::shared_ptr<engine::Sprite> sprite) {
    if (charText) charText->text(word);
    if (!background) return;
    background->sprite(std::move(sprite));
    background->color(kWhite);
}

void EasySpellingWordHolderController::Effect() {
    if (animator) animator->SetTrigger("active");
}

void EasySpellingWordHolderController::OnHover() {
    if (isMissingWord && background) background->color(kHover);
}

void EasySpellingWordHolderController::OnLeave() {
    if (isMissingWord && background) background->color(kWhite);
}

void EasySpellingWordHolderController::OnPointerEnter(engine::PointerEventData& eventData) {
    // Without something being dragged, a pointer passing over the slot leaves its colour alone.
    if (eventData.pointerDrag()) OnHover();
}

void EasySpellingWordHolderController::OnPointerExit(engine::PointerEventData&) { OnLeave(); }

void EasySpellingWordHolderController::OnDrop(engine::PointerEventData& eventData) {
    if (!isMissingWord) return;
    // The drop ends the hover, so the green is removed whether or not the card turns out to be
    // right.
    if (background) background->color(kWhite);
    engine::GameObject* dragged = eventData.pointerDrag();
    auto* card = dragged ? dragged->GetComponent<EasySpellingCardController>() : nullptr;
    if (!card || !manager) return;
    // The card's own sprite goes along for the manager to use, or null if it has no background. A
    // refused card is not hidden and stays available for another try.
    if (manager->DropOn(wordIndex, card->Word(), this, card->background ? card->background->sprite() : nullptr))
        card->Hide();
}

} // namespace MixAndMatch
