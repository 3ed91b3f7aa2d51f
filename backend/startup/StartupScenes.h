#pragma once
#include "engine/core/Scene.h"

// The builders of the two start-up scenes.
namespace StartupScenes {

// The name of the app's first scene.
inline constexpr const char* kInitScene = "InitScene";

// One object carrying InitScene.
void BuildInitScene(engine::Scene scene);

// The splash: the services kept for the whole run (PersistentServices), the
// brand logos, the bundle loading indicator and the SplashScreenForGame that
// drives them.
void BuildSplashScene(engine::Scene scene);

} // namespace StartupScenes
