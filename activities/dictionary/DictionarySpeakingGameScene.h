#pragma once
#include "engine/core/Scene.h"

// The dictionary word-card game's scene "DictionarySpeakingGame" and the object
// template of its game, which the scene holds from the start.
namespace DictionarySpeakingGameScene {

inline constexpr const char* kTemplate = "Games/DictionarySpeaking";

void Build(engine::Scene scene);
void RegisterTemplate();

} // namespace DictionarySpeakingGameScene
