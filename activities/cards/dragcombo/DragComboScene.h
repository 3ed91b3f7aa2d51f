#pragma once
#include "learning/GameModule.h"

#include "engine/core/Scene.h"

// The drag combo's scene "DragCombo" and its game template "Games/DragCombo"
// (with the templates of a group, an item and the two release particles).
namespace DragComboScene {

inline constexpr const char* kGameTemplate = "Games/DragCombo";

void Build(engine::Scene scene);
// Registers the game's templates under their names.
void RegisterTemplates();

// The game as the app offers it: its scene, its game type and its template.
GameModule Module();

} // namespace DragComboScene
