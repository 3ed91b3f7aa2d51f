#pragma once
#include "engine/core/Scene.h"

// The video-lesson scene "MovieGame": the lesson's video surface with its fade image and
// skip button, the layer the lesson's games are created in, the activity object
// "ActivityPanel" (ActivityManager with LessonActivity, which plays the active
// activity's clips), the subtitle canvas and the home skip button. The playlist
// player the lessons share is made with the first lesson when the run has none yet.
struct MovieGameScene {
    static void Build(engine::Scene scene);
};
