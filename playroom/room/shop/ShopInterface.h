#pragma once

namespace engine {
class Transform;
}

// What the 3D playroom shows of its economy on the room's canvas: the tab bar with its
// inventory and shop buttons, its pages and drop area, the remove-mode button, the container
// of the placed items, and the item icons; and the room's hooks of the placed items.
namespace ShopInterface {

void Build(engine::Transform* canvas);

} // namespace ShopInterface
