#pragma once
#include "games/runner/runner/RunnerData.h"

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

#include <memory>
#include <string>

namespace engine {
class Sprite;
class SpriteRenderer;
} // namespace engine

// One picture word on the course: the word it stands for and its picture.
class ItemHandle : public engine::MonoBehaviour {
public:
    engine::Ref<engine::SpriteRenderer> itemSprite; // set in the scene
    std::string objName;

    const ItemInfo& Info() const { return info_; }
    void Info(ItemInfo value) { info_ = std::move(value); }
    // Stands for the item: its word as the name, the picture on itemSprite, and the object grown
    // by the item's scale / 100 on each axis when the scale reads as a number.
    void Setup(const ItemInfo& item, std::shared_ptr<engine::Sprite> picture);

private:
    ItemInfo info_;
};
