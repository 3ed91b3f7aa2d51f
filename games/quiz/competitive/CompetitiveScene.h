#pragma once
#include "learning/GameModule.h"

#include "engine/core/Scene.h"

// The competitive quiz's scene "QuizMenuCompetitive2": the menu with the competition list and
// its search, the leaderboard, the child's card, the play button and the opponents' panels, and
// the place of the race's panel, which is an object template of its own with its cards, rows,
// words and letters.
namespace CompetitiveScene {

inline constexpr const char* kQuizPanel = "Competitive/QuizPanel";

void Build(engine::Scene scene);
void RegisterTemplates();
// The scene as the app registers it; the director's competition cell opens it, no game type.
GameModule Module();

} // namespace CompetitiveScene
