#pragma once
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

#include <cstdint>
#include <vector>

namespace engine {
class GameObject;
}
class Treasure;

// The finds of one background page: the page is clear once every clickable
// treasure on it has been found.
class CheckObj : public engine::MonoBehaviour {
public:
    std::int32_t countOfClicked = 0;
    bool IsClear = false;
    std::vector<engine::Ref<Treasure>> childObj;

    // Counts the new finds of page `index` of the pages.
    static void CheckClickObj(const std::vector<engine::Ref<engine::GameObject>>& bglist, std::int32_t index);
};
