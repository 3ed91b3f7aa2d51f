#pragma once
#include "learning/ActivityBehaviour.h"

#include "engine/core/GameObject.h"

#include <string>

// The shell of a card game's own scene: its event system, a canvas of the
// app's layout scaled to the screen with the layer the game's template is
// created in, the home skip button, the 2D effects (the pointing finger) and
// the activity object "ActivityPanel" carrying the ActivityManager and the
// scene's wrapper, which starts once the scene is built.
namespace CardGameScene {

inline constexpr const char* kFingerTemplate = "Effect2D/FingerPoint";

// Builds the shell; the activity object comes back inactive, and `gameLayer`
// is where the wrapper creates the game.
engine::GameObject* BuildShell(engine::GameObject*& gameLayer);

template <typename Wrapper>
void Build() {
    engine::GameObject* gameLayer = nullptr;
    engine::GameObject* panel = BuildShell(gameLayer);
    panel->AddComponent<Wrapper>()->baseCanvas = gameLayer;
    panel->SetActive(true);
}

// The last part of a template's name: the name its copies carry before "(Clone)".
std::string CopyName(const std::string& templateName);

} // namespace CardGameScene
