#pragma once
#include "learning/GameModule.h"

#include "engine/core/Scene.h"

// The word walk's scene "WordWalkAbout3D": the character picker, the ready
// countdown, and the race's manager on the activity object.
namespace WordWalkScene {

void Build(engine::Scene scene);

// The game as the app offers it: its scene, which no game type opens (the remote
// configuration's word-walk scene is played as the quiz-to-goal race).
GameModule Module();

} // namespace WordWalkScene
