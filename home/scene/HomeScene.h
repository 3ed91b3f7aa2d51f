#pragma once
#include "engine/core/Scene.h"

namespace newLearningPath {

// The home scene "newLearningPath" in one of two layouts. The classic home:
// the main canvas with the header, the three pages and the bottom bar, the
// panel canvas with the account panels, the island map, the navigation panel
// and the slots of the panels other parts of the app own, the popup canvas
// with the news, and GameManager. The newer home, built when the remote
// configuration holds a new_homepage record: the shortcut cells with their
// header and rocket, the islands, the topic selection and NewHomepageManager
// with the account panels.
struct HomeScene {
    static void Build(engine::Scene scene);
};

} // namespace newLearningPath
