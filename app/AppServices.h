#pragma once
#include "engine/core/SceneManager.h"

#include <string>

namespace vorlex {

// Registers a scene whose builder is followed by the creation of the
// long-lived services the scene's code reaches and does not create itself
// (those a run that went through the splash already has), so that every
// scene works whichever scene a run starts in, and of an event system when
// the scene has none, so that touches reach its controls.
void RegisterSceneWithServices(std::string name, engine::SceneManager::SceneBuilder builder);

} // namespace vorlex
