#pragma once
#include "learning/GameModule.h"

#include "engine/core/Scene.h"

// The kitchen's scene "CookingGame": the wall, the table with its items, the
// recipe cards, the microwave with its drop zone and cook button, the mascot
// and the bin as drop zones, the four blockers, the veil, the manager and the
// activity object "ActivityPanel". A table item and a dish are object templates.
namespace CookingScene {

inline constexpr const char* kItem = "CookingGame/Item";
inline constexpr const char* kProduct = "CookingGame/Product";

void Build(engine::Scene scene);

// Registers the item's and the dish's templates under their names.
void RegisterTemplates();

// The game as the app offers it: its scene and its game type.
GameModule Module();

} // namespace CookingScene
