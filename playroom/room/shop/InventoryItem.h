#pragma once
#include "playroom/world/ShopRecords.h"

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <cstdint>
#include <memory>
#include <string>

namespace engine {
class Sprite;
}

class InventoryTab;

// One cell of the inventory: the item's icon and its count. Dragged out of its list and let go
// over the tab bar's drop area, it places a copy of the item in the room; its copy stays in the
// list meanwhile and carries on as the list's cell.
class InventoryItem : public engine::MonoBehaviour,
                      public engine::IBeginDragHandler,
                      public engine::IEndDragHandler,
                      public engine::IDragHandler {
public:
    static constexpr std::int32_t kSpawnLimit = 99;
    static constexpr float kEmptyAlpha = 0.3f;
    static constexpr float kLoadHeight = 7.0f;
    static constexpr int kFreeSearch = 5;
    static constexpr const char* kItemsPath = "GamePrefabs/ZereZore3V/Items/";
    static constexpr const char* kFunReward = "FunShoping";

    // A cell: icon, count badge with its text, "new" and alert badges.
    static engine::ObjectTemplate Template();

    std::int32_t index = 0;
    std::int32_t userHaveItem = 0;
    engine::Ref<engine::Image> img;
    engine::Ref<engine::GameObject> showCount;
    engine::Ref<engine::Text> amouText;
    PlayRoom::ShopitemData itemInfo;
    engine::Ref<engine::Transform> spawnPositionObj;
    std::int32_t spawnLimit = kSpawnLimit;
    std::shared_ptr<engine::Sprite> baseSprite;
    engine::Ref<engine::GameObject> newItemObj;
    engine::Ref<engine::GameObject> iconAlert;
    engine::Ref<InventoryTab> inventorytab;
    engine::Ref<engine::CanvasGroup> canvasGroup;
    bool isTutorial = false;
    engine::Ref<engine::GameObject> tempClone;
    bool isNew = true;

    bool IsDrop() const { return isDrop; }
    void IsDrop(bool value) { isDrop = value; }
    // The count the cell shows.
    std::int32_t Count() const { return isTutorial ? userHaveItem : itemInfo.userHaveItem; }

    void Setup(const PlayRoom::ShopitemData& record);
    void SetAmount();
    void SetSprite(std::shared_ptr<engine::Sprite> sprite);
    void AddAmount();
    void AmountChecking();
    void OnHide();
    void DropItem();
    void OnLoadItemData(engine::Vector3 position);

    void OnBeginDrag(engine::PointerEventData& eventData) override;
    void OnEndDrag(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;

protected:
    void OnEnable() override;

private:
    // A placed copy of the item under the room's container, at the point; none when the
    // item's code names no template.
    engine::GameObject* MakeObject(engine::Vector3 point) const;
    bool ContainerFull() const;
    void ShowItemFull();
    InventoryItem* Copy() const;
    bool isDrop = false;
    bool dragging = false;
};
