#pragma once
#include "engine/core/SceneManager.h"

#include <string>
#include <vector>

// The builders of the developer and test scenes, each trying one service in
// isolation. They belong in test builds only; the app decides whether to
// register them.
namespace DevScenes {

struct Entry {
    std::string name;
    engine::SceneManager::SceneBuilder build;
};

// The scene names with their builders, in registration order.
const std::vector<Entry>& All();

} // namespace DevScenes
