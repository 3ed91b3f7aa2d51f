#pragma once
#include "playroom/games/boardgame/BoardParts.h"

#include "engine/core/Coroutine.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

#include <functional>
#include <memory>
#include <vector>

namespace engine {
class Image;
class Sprite;
} // namespace engine

// The pop-up that shows the item a piece reached, and draws an item for the random one: 21
// pictures flicked 0.08 s apart, 2 s on the last, then the ability of that picture reported.
class PopUpItem : public engine::MonoBehaviour {
public:
    static constexpr int kDraws = 21;
    static constexpr float kDrawSeconds = 0.08f;
    static constexpr float kShowSeconds = 2.0f;

    engine::Ref<engine::Image> itemShow;
    // The pictures by the ability they stand for (the place in the list is the ability's value).
    std::vector<std::shared_ptr<engine::Sprite>> itemSpriteList;
    ItemAbility currentItemAbility = ItemAbility::PlusDice;

    engine::Image* ItemShow() const { return itemShow.get(); }
    ItemAbility GetCurrentItemAbility() const { return currentItemAbility; }

    engine::IEnumerator RandomItem(std::function<void()> callback);
};
