#pragma once
#include "learning/GameModule.h"

#include "engine/core/Scene.h"

// The storybook scene "ESLBook": the shelf page with its top shelf, the
// search panel, the barrier, the reader with its pages, corners, button bar,
// narration and read-aloud button, the library controller and the activity
// object "ActivityPanel" through which a learning-path activity opens its book.
namespace BookScene {

void Build(engine::Scene scene);

// The game as the app offers it: its scene and its game type "ESL".
GameModule Module();

} // namespace BookScene
