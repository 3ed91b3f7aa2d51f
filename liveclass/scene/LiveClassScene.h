#pragma once
#include "learning/GameModule.h"

#include "engine/core/Scene.h"

// The live-class scene ("VorlexLiveClass"): the controller and the class data, the lobby, the
// classroom with its stream, action areas, member list, reactions, class-game host and end
// panels, and the waiting screen; and the live-class login screen ("Login").
namespace LiveClassScene {

inline constexpr const char* kLikeEffect = "Effect2D/LorraLike";

void Build(engine::Scene scene);
void BuildLogin(engine::Scene scene);
// The like effect's template.
void RegisterTemplates();
GameModule Module();
GameModule LoginModule();

} // namespace LiveClassScene
