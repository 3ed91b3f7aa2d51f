#pragma once
#include "engine/core/Scene.h"

// The spelling scene "PhonicSpelling" (the card games' canvas) with the easy
// spelling game in it: the word's picture and card frame, the word row, the
// four letter cards, the progress icons, the celebration panel and the hint
// finger; its slot and icon templates, and the same game as the template
// "Games/EasySpelling" of a video lesson.
namespace PhonicSpellingScene {

void Build(engine::Scene scene);

// Registers the scene's object templates under their names.
void RegisterTemplates();

} // namespace PhonicSpellingScene
