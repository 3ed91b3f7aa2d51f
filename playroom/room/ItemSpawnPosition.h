#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

namespace Zerezore3V {

// On the inventory's spawn container: where an item taken out of the inventory appears.
class ItemSpawnPosition : public engine::MonoBehaviour {
public:
    engine::Ref<engine::GameObject> cameraPosition;
    engine::Ref<engine::GameObject> spawnPosition;

    // x a whole number drawn within 8 units of the camera object's x, y and z those of
    // the spawn position.
    engine::Vector3 GetSpawnPosition() const;
};

} // namespace Zerezore3V
