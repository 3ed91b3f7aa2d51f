#pragma once
#include "learning/UnitInfo.h"

#include <optional>
#include <string>

// Which content set a game of its own scene plays, by the rule the games
// share: opened from a home cell, a lesson cell (LpGame, LpActivity) plays a
// random entry of the active game's sub_id_list and a playground cell (PgGame)
// its payload's game_id; in a lesson, a one-click run plays the first entry of
// sub_id_list and every other run the active game's game_id.
namespace GameContentId {

enum class Source { HomeCell, OneClick, Lesson };

struct Choice {
    Source source = Source::Lesson;
    std::optional<std::string> id{}; // none: the rule finds no set (it has logged why)
};

// The set to play now. A home cell of another type logs the warning
// "Missing TypeAccessException [<type>]"; a lesson cell whose game lists no
// sub_id_list entry logs "IndexOutOfRangeException"; neither names an id.
Choice Choose();

// The game that plays one set: of the type, with the set's id as its game id and as its one
// sub_id_list entry; nothing without an id.
std::optional<GameData> OneSetGame(const std::string& gameType, const std::optional<std::string>& id);
// The one-set game of the type whose set the rule chooses (Choose).
std::optional<GameData> ChosenSetGame(const std::string& gameType);

} // namespace GameContentId
