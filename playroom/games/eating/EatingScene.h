#pragma once
#include "learning/GameModule.h"

#include "engine/core/Scene.h"

// The eating game's scene, EatingGame: the round table with its plates in their holders, the six
// place sensors and the hiding zone at the back, the characters behind the table, the camera
// above its near side, and the canvas with the plates' badges, the Hunger bars, the turn buttons,
// the balance and the picture under the finger.
namespace EatingScene {

void Build(engine::Scene scene);

// The eating game as the app offers it: its scene, which the playroom's item quests open.
GameModule Module();

} // namespace EatingScene
