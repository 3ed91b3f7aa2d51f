#pragma once
#include "learning/GameModule.h"

// The templates of the drag-and-drop game.
namespace DragAndDropScene {

inline constexpr const char* kTemplate = "Games/DragAndDrop";

// Registers the game's template (and its card, container and effect templates) under their names.
void RegisterTemplates();

// The game "DD": played in the video lesson, and in a live class on the same template.
GameModule Module();

} // namespace DragAndDropScene
