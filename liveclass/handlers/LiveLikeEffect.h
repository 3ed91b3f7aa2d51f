#pragma once
#include "engine/math/Vector3.h"

namespace LiveClass {

// The like effect ("Effect2D/LorraLike"), made without a parent at a world position.
void SpawnLikeEffect(const engine::Vector3& position);

} // namespace LiveClass
