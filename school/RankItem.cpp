/*
 * Fills one ranking line from a zero-based rank and an optional record. Icon and number exclude
 * each other, and a null record or empty field falls back to the placeholder texts.
 */
#include "school/RankItem.h"

#include "engine/core/GameObject.h"
#include "engine/graphics/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace WEXA {

void RankItem::Setup(int rankIndex, const RankData* rankData) {
    // With three icons, ranks 0 to 2 show theirs, and index 3 shows the number 4.
    const bool icon = rankIndex >= 0 && rankIndex < static_cast<int>(spritesRank.size());
    if (rankIcon) {
        rankIcon->gameObject()->SetActive(icon);
        if (icon) rankIcon->sprite(spritesRank[rankIndex]);
    }
    if (rankNumber) {
        rankNumber->gameObject()->SetActive(!icon);
        if (!icon) rankNumber->text(std::to_string(rankIndex + 1));
    }
    if (nameText) nameText->text(rankData && !rankData->name.empty() ? rankData->name : kNoName);
    if (scoreText) scoreText->text(rankData && !rankData->score.empty() ? rankData->score : kNoScore);
    if (bgImage && !spritesBg.empty()) {
        const bool own = rankIndex >= 0 && rankIndex < static_cast<int>(spritesBg.size());
        bgImage->sprite(own ? spritesBg[rankIndex] : spritesBg.back());
    }
}

} // namespace WEXA
