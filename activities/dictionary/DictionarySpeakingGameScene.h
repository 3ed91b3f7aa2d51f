#pragma once
#include "learning/GameModule.h"

#include "engine/core/Scene.h"

// The dictionary word-card game's scene "DictionarySpeakingGame" and the object
// template of its game, which the scene holds from the start.
namespace DictionarySpeakingGameScene {

inline constexpr const char* kTemplate = "Games/DictionarySpeaking";

void Build(engine::Scene scene);
void RegisterTemplate();

// The word-card game "DIC_GAMIFY" in its own scene.
GameModule Module();

} // namespace DictionarySpeakingGameScene
