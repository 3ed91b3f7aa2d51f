#pragma once

namespace engine {
class GameObject;
class Transform;
} // namespace engine

// A chat-room entry: its button with the icon, the titles, the hidden lock,
// the play picture and the played mark; the download badge goes under it.
engine::GameObject* BuildChatRoomItem();

namespace newLearningPath {

// The playground page of the home scene, hidden until chosen: the card
// manager, the row the cards go into and the card template.
engine::GameObject* BuildPlaygroundPage(engine::Transform* parent);

} // namespace newLearningPath
