#pragma once
#include "learning/GameModule.h"

#include "engine/core/Scene.h"

namespace engine {
class GameObject;
} // namespace engine

// The flash cards' scene, FlashCardGame: the game's canvas (background, mascots, word panel,
// four cards, result bar, count-down, coin panel, back button) and the coin canvas.
namespace FlashCardScene {

void Build(engine::Scene scene);

// The game's canvas with its manager: the built-in template the scene and the room's need bubble
// create.
engine::GameObject* BuildCanvas();

// The flash cards as the app offers them: their scene, which a home cell's "FLASH_CARD" game and
// the playroom's quest open; the room's need bubble plays their canvas over the room.
GameModule Module();

} // namespace FlashCardScene
