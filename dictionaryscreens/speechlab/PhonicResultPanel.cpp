/*
 * Rebuilds the result list whenever a deck is shown: the old rows are destroyed at once, then the
 * cards are dealt in deck order into cloned rows.
 */
#include "dictionaryscreens/speechlab/PhonicResultPanel.h"

#include "engine/core/GameObject.h"

namespace DicSpeaking {

void PhonicResultCard::SetUp(const WordCard& card) {
    if (image) {
        // Without a picture the image is switched off, so it does not draw with a null sprite.
        image->sprite(card.img);
        image->enabled(card.img != nullptr);
    }
    if (wordText) wordText->text(card.text);
}

void PhonicResultPanel::Awake() {
    if (backBTN) backBTN->onClick().AddListener([this] { gameObject()->SetActive(false); });
}

void PhonicResultPanel::ShowResutPanel(const Deck& deck) {
    gameObject()->SetActive(true);
    if (!Container || !cardGroup || !cardModel) return;
    // Each showing holds only its own deck's cards.
    for (int i = Container->childCount() - 1; i >= 0; --i)
        engine::Object::DestroyImmediate(Container->GetChild(i)->gameObject());
    // The row it pointed to has just been destroyed; cleared, it makes the first card open a new
    // row.
    currentGroup = nullptr;
    for (const WordCard& card : deck.cards) {
        // Five cards give rows of 2, 2 and 1; an empty deck gives no row.
        if (!currentGroup || currentGroup->childCount() >= kCardsPerRow) {
            engine::GameObject* row = engine::Object::Instantiate(cardGroup, Container.get());
            row->transform()->localScale({1.0f, 1.0f, 0.0f});
            currentGroup = row->transform();
        }
        engine::GameObject* shown = engine::Object::Instantiate(cardModel, currentGroup.get());
        if (auto* result = shown->GetComponent<PhonicResultCard>()) result->SetUp(card);
    }
}

} // namespace DicSpeaking
