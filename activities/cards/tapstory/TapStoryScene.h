#pragma once
#include "learning/GameModule.h"

#include "engine/core/Scene.h"

// The scene "TapStory": the page canvas with its cover and page pictures and
// the story's manager, the layer the story's template is created in, the home
// skip button, and the activity object "ActivityPanel" (ActivityManager with
// the wrapper SceneTapStoryActivity).
namespace TapStoryScene {

inline constexpr const char* kTapStoryTemplate = "Games/TapStory";

void Build(engine::Scene scene);

// Registers the story's template and the template of its items under their names.
void RegisterTemplates();

// The game "TAP_STORY" in its own scene.
GameModule Module();

} // namespace TapStoryScene
