#pragma once
#include "home/scene/HomePanels.h"

namespace engine {
class GameObject;
} // namespace engine

// A chat-room entry: its button with the icon, the titles, the hidden lock,
// the play picture and the played mark; the download badge goes under it.
engine::GameObject* BuildChatRoomItem();

namespace newLearningPath {

// Fills the playground slot of the home scene: the card manager on the slot,
// the row the cards go into and the card template.
void BuildPlaygroundPanel(engine::GameObject& slot);

// The playground page for the home scene: built by BuildPlaygroundPanel,
// opened by activating it and running the manager's Initiate.
PanelSeam PlaygroundPage();

} // namespace newLearningPath
