#pragma once
#include "home/scene/HomePanels.h"

namespace engine {
class GameObject;
} // namespace engine

namespace newLearningPath {

// Fills the mini-chat slot of the home scene: the panel on the slot, the
// lesson grid and the (hidden) activity grid with their tile templates.
void BuildMiniChatPanel(engine::GameObject& slot);

// The mini-chat page for the home scene: built by BuildMiniChatPanel, opened
// by activating it and running the panel's Initiate.
PanelSeam MiniChatPage();

} // namespace newLearningPath
