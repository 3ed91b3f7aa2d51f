#pragma once
#include "games/runner/runner/RunnerData.h"

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

#include <string>

namespace engine {
class SpriteRenderer;
}

// One picture word on the course: the word it stands for and its picture.
class ItemHandle : public engine::MonoBehaviour {
public:
    engine::Ref<engine::SpriteRenderer> itemSprite; // set in the scene
    std::string objName;

    const ItemInfo& Info() const { return info_; }
    void Info(ItemInfo value) { info_ = std::move(value); }

private:
    ItemInfo info_;
};
