#pragma once
#include "learning/GameModule.h"

#include "engine/core/ObjectTemplate.h"
#include "engine/core/Scene.h"

namespace engine {
class Camera;
} // namespace engine

// The dot tracing scene "TracingGame" (the card games' canvas with a main
// camera whose world units the letters' dots are given in, and the guide and
// finish pictures and finish particles in front of it) and its object
// template "Games/Tracing": the tracing area, the arrow, the tracing handler
// with its dot, stroke, line and hint templates, and the game component DrawActivity.
namespace TracingScene {

inline constexpr const char* kTemplate = "Games/Tracing";
// The main camera shows this many world units from the middle to the top, looking at z = 0 from
// kCameraDistance units away.
inline constexpr float kViewHalfHeight = 5.0f;
inline constexpr float kCameraDistance = 10.0f;

void Build(engine::Scene scene);

// The parts the tracing scenes share: the main camera, 10 world units high (returned);
// the guide picture "ImgHolder", the finish picture "FinishImage" (scaled to
// nothing until it pops up) and the particles "FinishParticle", in front of it;
// and the template of the hint finger with its puff.
engine::Camera* BuildCamera();
void BuildPictures();
engine::ObjectTemplate FingerHint();

// Registers the game's object template under its name.
void RegisterTemplates();

// The dot tracing game as the app offers it: type "TRACING_DOT" in its scene.
GameModule Module();

} // namespace TracingScene
