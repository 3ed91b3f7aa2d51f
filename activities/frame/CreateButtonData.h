#pragma once
#include "activities/frame/GameWord.h"
#include "activities/frame/RectEvent.h"

#include <cstdint>
#include <functional>
#include <vector>

// What one answer button is made from. A button without click is a drop place.
struct CreateButtonData {
    RectEvent rectData;
    bool enableClick = true;
    std::vector<std::int32_t> animationIndex; // current, correct and incorrect index of the spawn
    std::function<void()> buttonAction;       // after every tap
    GameWord gameWord;
};
