#pragma once
#include "learning/GameModule.h"

#include "engine/core/Scene.h"

// The quiz-to-goal race's scene "QuizToGoal": the race world with its three
// lanes, the question panel, the answer cards, the character choice and the
// countdown, and the activity object. The remote configuration's word-walk
// scene opens it.
namespace QuizToGoalScene {

void Build(engine::Scene scene);

GameModule Module();

} // namespace QuizToGoalScene
