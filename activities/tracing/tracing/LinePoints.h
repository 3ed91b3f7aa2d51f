#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

#include <vector>

// One stroke on screen: its object and its dot objects in order.
struct LinePoints {
    engine::Ref<engine::GameObject> Parent;
    std::vector<engine::Ref<engine::GameObject>> DotPosition;
};
