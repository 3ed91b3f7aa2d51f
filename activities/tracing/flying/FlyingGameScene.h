#pragma once
#include "learning/GameModule.h"

#include "engine/core/Scene.h"

// The flying game's scene "FlyingGame" (the card games' canvas) and its
// object templates: the game "Games/FlyingGame" (backdrop, lanes, tutorial
// panel, countdown, counter strip and the manager), a flying picture, a
// target's counter and one character template per character,
// "GamePrefabs/FlyingGame/FlyingGame_Player_<character>".
namespace FlyingGameScene {

inline constexpr const char* kTemplate = "Games/FlyingGame";

void Build(engine::Scene scene);

// Registers the game's object templates under their names.
void RegisterTemplates();

// The flying game as the app offers it: type "FLYING" in its scene.
GameModule Module();

} // namespace FlyingGameScene
