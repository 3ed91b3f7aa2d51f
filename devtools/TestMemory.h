#pragma once
#include "backend/scenes/SceneName.h"

#include "engine/core/Coroutine.h"
#include "engine/core/MonoBehaviour.h"

#include <cstdint>
#include <optional>

// Scene switches without the loading screen, for watching memory across loads.
namespace TestMemory {

// Left Ctrl + Space leaves the current scene for EmptyScene1; Left Ctrl + Z
// goes back to it.
class Findmemoryleaks : public engine::MonoBehaviour {
public:
    std::optional<SceneName> currentScene;
    bool isReady = false;

protected:
    void Update() override;
};

// Moves on to `Scene` after `delayTime` seconds of game time.
class NextScene : public engine::MonoBehaviour {
public:
    // Set in the scene.
    SceneName Scene = SceneName::EmptyScene2;
    std::int32_t delayTime = 0;

protected:
    void Start() override;

private:
    engine::IEnumerator Wait();
};

} // namespace TestMemory
