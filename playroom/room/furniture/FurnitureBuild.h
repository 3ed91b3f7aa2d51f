#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

namespace engine {
class Transform;
} // namespace engine

namespace Zerezore3V {

class Environment3D;
class Shadow3D;

// The room's furniture as its scenes hold it.
namespace FurnitureBuild {

// Under the parent: the refrigerator and the television on its stand by the left wall, the
// latter with the station a character watches it from, the flower in the front right
// corner and the figure that walks along the back wall's frieze. The room knows the
// television among its fixtures.
void Build(Environment3D& room, engine::Transform* parent, int itemLayer);

// The colour of a plain blob shadow.
inline constexpr engine::Color kShadowColor{0.25f, 0.22f, 0.2f, 0.5f};

// A blob shadow under the owner, a flat disc of the size in the colour, falling on the room's
// ground.
Shadow3D* BlobShadow(engine::Transform* owner, const char* name, engine::Color color, engine::Vector3 size);

} // namespace FurnitureBuild
} // namespace Zerezore3V
