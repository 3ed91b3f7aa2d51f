#pragma once
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace engine {
class Animator;
class GameObject;
class Text;
} // namespace engine

// One display of an item's unlock, filled in the scene.
class ItemShow : public engine::MonoBehaviour {
public:
    engine::Ref<engine::GameObject> panelLock;
    engine::Ref<engine::Animator> unlockAnimator;
    engine::Ref<engine::Animator> snakeUnlock;
    engine::Ref<engine::Text> showRoundText;

    engine::GameObject* PanelLock() const { return panelLock.get(); }
    engine::Animator* UnlockAnimator() const { return unlockAnimator.get(); }
    engine::Animator* SnakeUnlockAnimator() const { return snakeUnlock.get(); }
    engine::Text* ShowRoundText() const { return showRoundText.get(); }
};

// The unlock flags of the board's items by the child's finished games.
class ItemLock : public engine::MonoBehaviour {
public:
    std::function<void()> OnFinish;
    std::vector<engine::Ref<ItemShow>> itemShowList;

    // The flags of 3 or more finished games (or a negative count) written, then the callback;
    // 0 to 2 finished games write nothing and never call back.
    void UnlockItem(std::int32_t indexCount, std::function<void()> callback);
};
