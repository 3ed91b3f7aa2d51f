#pragma once
#include "backend/scenes/SceneName.h"

#include <optional>
#include <string>

// A game the app asks for whose scene this build does not hold (a game type
// the remote configuration names no scene for, or a scene that is not
// registered): the switch ends here instead of behind the loading screen.
struct SceneNotAvailable {
    static constexpr const char* kMessage = "This game is not available yet.";

    // The scene the remote configuration names for a game key, to be loaded;
    // none, after Handle(key), when it names none.
    static std::optional<SceneName> SceneForKey(const std::string& key);
    // Whether the build holds the scene.
    static bool IsBuilt(SceneName scene);
    // Logs "Scene not available: <name>", takes the loading screen and the
    // loading overlay away and tells the child in a dialog; a game scene that
    // cannot go on is left for the home scene.
    static void Handle(const std::string& name);
};
