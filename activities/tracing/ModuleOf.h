#pragma once
#include "learning/GameModule.h"

#include "backend/scenes/SceneName.h"

#include "engine/core/Scene.h"

#include <functional>
#include <string>
#include <vector>

// A game of this folder opened by one game type of the remote configuration,
// named after it: the scene it plays in, that scene's builder (none for a game
// in another's scene), its templates and what registers them.
GameModule ModuleOf(const char* gameType, SceneName scene, std::function<void(engine::Scene)> build,
                    std::vector<std::string> templates, std::function<void()> registerTemplates);
