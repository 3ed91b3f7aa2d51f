#pragma once
#include "learning/GameModule.h"

#include "engine/core/ObjectTemplate.h"

namespace engine {
class Transform;
}

// The parts of a scene whose games answer on pictures, and the templates of
// the frame's games.
namespace PictureAnswerScene {

inline constexpr const char* kButtonTemplate = "Games/RectButton";
inline constexpr const char* kFrameTestTemplate = "Games/FrameTest";
inline constexpr const char* kFingerTemplate = "Effects/FingerPoint";

// The answer button: a picture that is a button.
engine::ObjectTemplate AnswerButton();

// The scene's 2D effects: the pointing finger (a child "Finger" picture) of the hints
// and the star under every tap.
void BuildEffects();

// The scene's RectMapperHandler under the canvas, with its button template, the
// panel behind the pictures and the repeat-question button (hidden above the top);
// and the scene's main camera, orthographic, a world unit to a unit of the
// 1280 x 720 layout, in whose view the world-point effects show and which
// draws the scene's root canvas (the one given) on the effects' plane.
void Build(engine::Transform* canvas);

// Registers the templates of the frame's games under their names.
void RegisterTemplates();

// The frame's test game "FRAME_TEST": played inside a video lesson and in a live class.
GameModule Module();

} // namespace PictureAnswerScene
