/*
 * Reads a card's name back from its text element, tolerating an unset one.
 */
#include "games/quiz/competitive/PlayerData.h"

#include "engine/ui/Text.h"

namespace QuizGameCompetitive2 {

std::string PlayerData::Name() const { return playerName ? playerName->text() : std::string(); }

} // namespace QuizGameCompetitive2
