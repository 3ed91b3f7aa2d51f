#pragma once
#include "learning/GameModule.h"

#include "engine/core/Scene.h"

// The spelling scene "PhonicSpelling" (the card games' canvas) with the easy
// spelling game in it: the word's picture and card frame, the word row, the
// four letter cards, the progress icons, the celebration panel and the hint
// finger; its slot and icon templates, and the same game as the template
// "Games/EasySpelling" of a video lesson; and the spelling runner beside it.
namespace PhonicSpellingScene {

void Build(engine::Scene scene);

// Registers the scene's object templates under their names, and the video
// lesson's game template.
void RegisterTemplates();

// The easy spelling game as the app offers it: type "EASY_SPELLING" in its
// own scene (its configuration names no template), and type
// "EASY_SPELLING_VIDEO" on a video lesson, in the lesson's scene; the first
// registers the templates of both.
GameModule Module();
GameModule LessonModule();

} // namespace PhonicSpellingScene
