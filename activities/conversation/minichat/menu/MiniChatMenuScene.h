#pragma once
#include "learning/GameModule.h"

#include "engine/core/Scene.h"

// The mini-chat menu "MiniChatMenu": the playground's story-game lessons in
// the side panel over the menu's backdrop, whose start makes the pause menu's
// exit lead home.
// Playground lessons return here.
namespace MiniChatMenuScene {

void Build(engine::Scene scene);
// The menu's scene as the app registers it; no game type opens it.
GameModule Module();

} // namespace MiniChatMenuScene
