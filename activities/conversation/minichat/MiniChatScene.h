#pragma once
#include "learning/GameModule.h"

#include "engine/core/Scene.h"

#include <memory>

namespace engine {
class AnimatorController;
}

// The mini-chat scene "MiniChat": the layer the mini-chat game's template is
// created in, the 3D camera holding the mascot models, the subtitle line, the
// home skip button and the activity object; and the templates of the game, of
// its mascots and of the star panel of its answers.
namespace MiniChatScene {

inline constexpr const char* kGameTemplate = "Games/MiniChat";

void Build(engine::Scene scene);
// The mini-chat as the app offers it: game type "MINICHAT" in its scene, on the game's template.
GameModule Module();
// Registers the game's, the mascots' and the star panel's templates.
void RegisterTemplates();
// The 3D camera "Camera3D" holding the mascot models the mascot controller takes by character.
void BuildMascotModels();
// The mascot models' animator: idle, talking, listening, hiding, cheering and
// the wrong-answer state, each with its parameters.
std::shared_ptr<const engine::AnimatorController> MascotAnimator();

} // namespace MiniChatScene
