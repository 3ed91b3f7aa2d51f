#pragma once
#include "engine/core/Scene.h"

#include <functional>
#include <string>
#include <vector>

// What the app needs to know of one game to offer it: the scene it plays in,
// the game types of the remote configuration that open it, how its scene is
// built and which object templates it brings. Each game folder exports one
// (one per scene it owns); the app lists them in one table and registers them
// in one loop.
struct GameModule {
    std::string name{};                         // the game's own name, for logs and the table test
    std::string scene{};                        // the scene it plays in ("MovieGame" for lesson games)
    std::function<void(engine::Scene)> build{}; // its scene's builder; none when it plays in another's scene
    std::vector<std::string> gameTypes{};       // the remote configuration's keys that open it
    std::vector<std::string> templates{};       // the object templates it plays in, as the configuration names them
    std::function<void()> registerTemplates{};  // registers its templates (the live variant's among them)
    std::string liveTemplate{};                 // the template a live class creates for it, if any
    bool dormant = false;                       // built but not offered: no scene of its own and no game type

    // Whether registering it opens a scene.
    bool OwnsScene() const { return static_cast<bool>(build); }
};
