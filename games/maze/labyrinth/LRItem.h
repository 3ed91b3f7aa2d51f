#pragma once
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

#include <cstdint>

namespace engine {
class SpriteRenderer;
}

class LRGameManager;

// The item waiting on a maze's goal cell.
class LRItem : public engine::MonoBehaviour {
public:
    engine::Ref<engine::SpriteRenderer> itemRenderer; // set on the item's template

    // The picture of that round on the renderer.
    void SetSpriteItem(const LRGameManager& manager, std::int32_t gameRound);
};
