#pragma once
#include "engine/core/Scene.h"

// The scene "ShortStoryGames": the story games of the playground in a list
// with its tag row.
namespace StoryListScene {

void Build(engine::Scene scene);

} // namespace StoryListScene
