#pragma once
#include "engine/core/MonoBehaviour.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/Ref.h"

#include <cstdint>
#include <vector>

namespace engine {
class GameObject;
}

// Places checkpoint objects, made from itemPf under the route's own object,
// on the built-in route points; each starts at scale 0 for its grow-in.
class NavRoutePath : public engine::MonoBehaviour {
public:
    engine::ObjectTemplate itemPf;  // set in the scene
    std::vector<engine::Ref<engine::GameObject>> activeItems;
    std::int32_t amountText = 0;  // the count Test places

    const std::vector<engine::Ref<engine::GameObject>>& CreateCheckPoint(std::int32_t amount);
    void Test() { CreateCheckPoint(amountText); }
};
