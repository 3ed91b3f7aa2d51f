#pragma once
#include "playroom/world/ShopRecords.h"

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "engine/json/OrderedMap.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class InventoryItem;

// The items the child owns and has not put into the room, one cell each in two lists of the
// tab bar: the food list and the toy list. A cell's count is the owned amount less the copies
// standing in the room; dragging a cell onto the drop area places a copy in the room. Every
// build reads the shop's list and the owned items afresh and reuses cells through a spare pool.
class InventoryTab : public engine::MonoBehaviour {
public:
    static constexpr float kCellWidth = 200.0f;

    // The stored inventory, else the first in the scene (then stored); none without one.
    static InventoryTab* Instance();

    std::function<void()> OnInitFinish;
    // Set in the scene: the hidden cell templates heading their lists, the template the
    // cells are made of, the panel and the room's container of placed items.
    engine::Ref<engine::GameObject> foodTemplate;
    engine::Ref<engine::GameObject> toyTemplate;
    engine::ObjectTemplate cellTemplate;
    engine::Ref<engine::Button> sortByBtn;
    engine::Ref<engine::Button> closeBtn;
    engine::Ref<engine::GameObject> inventoryObj;
    engine::Ref<engine::Transform> spawnPositionObj;

    engine::OrderedMap<std::string, std::shared_ptr<PlayRoom::ShopitemData>> itemDictionary;
    std::vector<engine::Ref<engine::GameObject>> activePool;
    std::vector<engine::Ref<engine::GameObject>> inactivePool;
    std::vector<PlayRoom::ShopitemData> listItem;
    std::vector<engine::Ref<InventoryItem>> inventoryItemList;
    engine::Ref<engine::ScrollRect> scrollRectToy;
    std::int32_t tempIndex = 0;

    void Init(std::function<void()> callback);
    void GetUserItem();
    void CreateItemList();
    void CleanActiveItem();
    engine::GameObject* GetFoodItem();
    engine::GameObject* GetToyItem();
    // The first cell of that item code gets one more.
    void ReturnItem(const std::string& itemName);
    bool UserHaveItem(const std::string& itemId) const;
    void SetAlertItem(const std::string& itemCode);
    std::int32_t FindObjectIndex(const engine::GameObject* target) const;
    void Show();
    void Hide();
    void Destory();
    void ResetAlertItem();
    void NewHide();
    void ResetScroll();
    engine::ScrollRect* ScrollRectToy() const { return scrollRectToy.get(); }
    // The cell of a list at that index.
    InventoryItem* Cell(std::size_t index) const;
    std::size_t CellCount() const { return inventoryItemList.size(); }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    engine::Task<> InitAsync();
    engine::Task<> GetUserItemAsync();
    engine::GameObject* TakeCell(engine::GameObject* kindTemplate);
    bool listening = false;
};
