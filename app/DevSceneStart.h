#pragma once
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Task.h"

namespace vorlex {

// Starts the activity of a developer scene opened by name. No lesson of the learning path led
// to it, so its activity manager finds no active activity; this loads the learning path as the
// home does and then starts the scene's activity on the first one, whose own content the scene's
// activity replaces where the active game is not of its type.
class DevSceneStart : public engine::MonoBehaviour {
protected:
    void Start() override;

private:
    engine::Task<void> LoadAndStart();
};

} // namespace vorlex
