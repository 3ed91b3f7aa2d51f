/*
 * Keeps a node's badge and picture current; SetAmountPrepleInNode stores the count before
 * ProcessUI reads it, and below one the hidden text stays unchanged.
 */
#include "games/quiz/word_walk/Node.h"

namespace WordWalk {

void Node::ProcessUI() {
    if (symbol) symbol->SetActive(amount >= 1);
    if (amountText && amount >= 1) amountText->text(std::to_string(amount));
}

void Node::SetSprite(std::shared_ptr<engine::Sprite> picture) {
    if (m_Img) m_Img->sprite(std::move(picture));
}

void Node::SetAmountPrepleInNode(std::int32_t count) {
    amount = count;
    ProcessUI();
}

} // namespace WordWalk
