#pragma once
#include "playroom/world/ShopRecords.h"

#include "engine/core/Coroutine.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"

#include <cstdint>
#include <memory>

namespace engine {
class Sprite;
}

namespace NewShopUI {

// A cell of the tab bar showing one owned item: its icon, faded while none is left. Whoever
// uses it sets `itemInfo` before enabling it or asking whether any is left.
class ItemInInventory : public engine::MonoBehaviour {
public:
    static constexpr float kSpawnPause = 0.35f;
    static constexpr float kEmptyAlpha = 0.3f;

    engine::Ref<engine::Image> img;
    PlayRoom::ShopitemData itemInfo;
    bool isSpawnAble = true;
    std::shared_ptr<engine::Sprite> baseSprite;
    std::int32_t spawnLimit = 5;

    void SetSprite(std::shared_ptr<engine::Sprite> sprite);
    bool isItemLeft() const { return itemInfo.userHaveItem > 0; }

protected:
    void OnEnable() override;

private:
    engine::IEnumerator PauseSpawning();
};

} // namespace NewShopUI
