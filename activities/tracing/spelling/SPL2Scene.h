#pragma once

namespace engine {
class GameObject;
}

// The spelling runner's part of the spelling scene: its root, inactive until
// the activity chooses the runner, with its canvas and its world.
namespace SPL2Scene {

engine::GameObject* Build();
void RegisterTemplates();

} // namespace SPL2Scene
