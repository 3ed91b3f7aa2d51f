#pragma once
#include "learning/GameModule.h"

#include "engine/core/Scene.h"

// The "SpeechLab" scene. Opened for a lesson's speech-lab game it carries that game's panel;
// otherwise (the home tab bar, the dictionary) it is the speaking game's screen: the tag picker,
// the word's phonics panel and picture, the speak button with the phonics buttons, the count
// bar, the stars, the next, replay and skip buttons, the per-word result and the result popup.
namespace SpeakingGameScene {

void Build(engine::Scene scene);
// The speaking game's screen alone, whatever opened the scene.
void BuildSpeakingGame();

// The speech lab "SL" in this scene, with the templates of its panel and its recorded-words screen.
GameModule Module();

} // namespace SpeakingGameScene
