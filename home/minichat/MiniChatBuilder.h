#pragma once

namespace engine {
class GameObject;
class Transform;
} // namespace engine

namespace newLearningPath {

// The mini-chat page of the home scene, hidden until chosen: the panel, the
// lesson grid and the (hidden) activity grid with their tile templates.
engine::GameObject* BuildMiniChatPage(engine::Transform* parent);

} // namespace newLearningPath
