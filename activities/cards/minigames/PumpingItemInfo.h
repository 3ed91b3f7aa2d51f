#pragma once
#include <memory>
#include <string>

namespace engine {
class Sprite;
}

// One reward of the pump game: its picture and its word (not shown).
struct PumpingItemInfo {
    std::shared_ptr<engine::Sprite> sprite;
    std::string word;
};
