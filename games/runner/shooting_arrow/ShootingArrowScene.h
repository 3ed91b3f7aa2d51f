#pragma once
#include "learning/GameModule.h"

#include "engine/core/Scene.h"

// The shooting gallery's scene "ShootingArrow": the background, the area the
// targets fly in, the play area that takes the taps, the bow machine with its
// arrows and laser beam, the score board, the tap blocker, the dimming cover,
// the start screen with its tap-to-play button, the manager and the activity
// object "ActivityPanel". The target, the arrow, the score counter and the hit
// effect are object templates.
namespace ShootingArrowScene {

inline constexpr const char* kTarget = "ShootingArrow/Target";
inline constexpr const char* kArrow = "ShootingArrow/Arrow";
inline constexpr const char* kCounter = "ShootingArrow/ScoreCounter";
inline constexpr const char* kHitEffect = "ShootingArrow/HitEffect";

void Build(engine::Scene scene);

// Registers the target's, the arrow's, the counter's and the hit effect's templates under their names.
void RegisterTemplates();

// The game as the app offers it: its scene and its game type.
GameModule Module();

} // namespace ShootingArrowScene
