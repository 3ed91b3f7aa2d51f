/*
 * Fills one ranking row from a player's record, leaving out any text that isn't set.
 */
#include "games/quiz/word_walk/RankingItem.h"
#include "games/quiz/word_walk/RaceClock.h"

namespace WordWalk {

void RankingItem::SetBastScore(const PlayerInfo& player) {
    if (score) score->text(std::to_string(player.score));
    if (username) username->text(player.username);
}

void RankingItem::SetBastTime(const PlayerInfo& player) {
    // Returning here keeps the tick of a player without a time away from ClockText.
    if (!player.HasTime()) {
        if (username) username->text("Waiting");
        return;
    }
    if (score) score->text(ClockText(static_cast<std::int64_t>(player.tick)));
    if (username) username->text(player.username);
}

} // namespace WordWalk
