#pragma once
#include "engine/core/Scene.h"

namespace newLearningPath {

// The home scene "newLearningPath": the main canvas with the header, the
// three pages and the bottom bar, the popup canvas, the panel canvas with the
// navigation panel and the slots of the panels other parts of the app own,
// and the scene controller.
struct HomeScene {
    static void Build(engine::Scene scene);
};

} // namespace newLearningPath
