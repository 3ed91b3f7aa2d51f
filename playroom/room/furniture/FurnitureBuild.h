#pragma once

namespace engine {
class Transform;
} // namespace engine

namespace Zerezore3V {

class Environment3D;

// The room's furniture as its scenes hold it.
namespace FurnitureBuild {

// Under the parent: the refrigerator and the television on its stand by the left wall, the
// latter with the station a character watches it from, the flower in the front right
// corner and the figure that walks along the back wall's frieze. The room knows the
// television among its fixtures.
void Build(Environment3D& room, engine::Transform* parent, int itemLayer);

} // namespace FurnitureBuild
} // namespace Zerezore3V
