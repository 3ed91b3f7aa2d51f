/*
 * Shows a card's mark and face. The marks are found by child position, so the card's first two
 * children must stay in that order.
 */
#include "learning/CardIcon.h"

#include "engine/core/Debug.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"

#include <utility>

void CardIcon::Start() { SetStatus(0); }

void CardIcon::SetStatus(std::int32_t status) {
    theStatus = status;
    engine::Transform* card = transform();
    // With a single child, status 2 hides that child and shows no mark.
    for (int mark = 1; mark <= 2; ++mark)
        if (card->childCount() >= mark) card->GetChild(mark - 1)->gameObject()->SetActive(status == mark);
    if (status != 1 && status != 2) engine::Debug::Log("card status none");
}

void CardIcon::FlipCard(std::shared_ptr<engine::Sprite> cardImg) {
    if (CardImg) CardImg->sprite(cardImg ? std::move(cardImg) : BackCardImg);
}

std::shared_ptr<engine::Sprite> CardIcon::GetImage() const { return CardImg ? CardImg->sprite() : nullptr; }
