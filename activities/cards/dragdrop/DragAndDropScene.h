#pragma once
#include "engine/core/ObjectTemplate.h"

// The templates of the drag-and-drop game.
namespace DragAndDropScene {

inline constexpr const char* kTemplate = "Games/DragAndDrop";

// Registers the game's template (and its card, container and effect templates) under their names.
void RegisterTemplates();

} // namespace DragAndDropScene
