#pragma once

namespace engine {
class GameObject;
class Transform;
} // namespace engine

// Builds the home page panel's object tree under the parent: the panel, its
// horizontal scroll view with the pooled page list, and the templates of the
// page, the tile and the next-group button. The home scene's builder calls it.
engine::GameObject* BuildHomePagePanel(engine::Transform* parent);
