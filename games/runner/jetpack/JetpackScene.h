#pragma once
#include "engine/core/Scene.h"

// The jetpack game's scene "JetPackGame", a developer scene of test builds until a scene of the
// app hosts the game: the camera over the sky, three background layers, the flying character
// with its flame and laser beam, the spawner ahead of it with the wall, word and laser-pickup
// templates, the floor and ceiling, the walls' clearing lines behind it; on the screen, the tap
// area, its cover, the collect panel and the loading cover; the manager and the activity object
// "ActivityPanel".
namespace JetpackScene {

inline constexpr const char* kSceneName = "JetPackGame";
inline constexpr const char* kWall = "JetPack/Wall";
inline constexpr const char* kWord = "JetPack/Word";
inline constexpr const char* kPickup = "JetPack/Laser";
inline constexpr const char* kCollectEntry = "JetPack/CollectEntry";
// The set the scene plays where no lesson or cell names one: the stand-in's runner set.
inline constexpr const char* kStandaloneSet = "run-pets";

void Build(engine::Scene scene);
void RegisterTemplates();

} // namespace JetpackScene
