// The eating game's refill after a purchase: the counts refreshed, a plate of the same food
// counting up, or the first free plate taking the food at the first free table place.
#include "playroom/games/eating/EatingGameManager.h"
#include "playroom/games/eating/Plate.h"
#include "playroom/games/eating/TurningTable.h"

#include "engine/core/Transform.h"
#include "engine/text/Strings.h"

#include <algorithm>

namespace EatingGame {

// The ids come by value because the coroutine still needs them after the co_await. A false result
// from GetUserItem ends the refill before SetFoodOnPlate runs.
engine::Task<> EatingGameManager::UpdateFood(std::vector<std::string> itemID) {
    const bool counted = co_await GetUserItem();
    if (!counted) co_return;
    SetFoodOnPlate(itemID);
}

// Repeated ids are reduced to one, since the count comes from the inventory and not from the list.
// A second pass would also undo the rule for the free portion: a plate at 1 with 1 owned goes to
// 2, and the next pass would set it back to 1.
void EatingGameManager::SetFoodOnPlate(const std::vector<std::string>& itemID) {
    std::vector<std::string> distinct;
    for (const std::string& id : itemID)
        if (std::find(distinct.begin(), distinct.end(), id) == distinct.end()) distinct.push_back(id);
    for (const std::string& id : distinct) {
        // Copied: placing a food refreshes nothing, but the list is the manager's.
        const std::vector<Item> foods = inventoryList;
        for (const Item& food : foods) {
            if (!food || food->_id != id) continue;
            // Set before the call, which reads the item from this field and takes only the count
            // as an argument.
            currentItem = food;
            CheckPlateForSetupFood(food->userHaveItem);
        }
    }
}

void EatingGameManager::CheckPlateForSetupFood(std::int32_t amount) {
    if (!currentItem) return;
    TemplateOf(currentItem->name);
    const std::string name = engine::ToLowerInvariant(currentItem->name);
    for (const engine::Ref<Plate>& plate : plateList) {
        if (!plate || plate->IsPlateShop() || !plate->isNotEmptyPlate ||
            engine::ToLowerInvariant(plate->foodName) != name)
            continue;
        // The free portion shown stays on top of the one bought.
        const std::int32_t shown = plate->amount == 1 && amount == 1 ? 2 : amount;
        // An owned 1 on a plate at 1 shows 2, an owned 5 on a plate at 1 shows 5; field and label
        // change together.
        plate->amount = shown;
        plate->SetAmountText(shown);
        return;
    }
    // Reached only when no plate holds this food; with no free plate either, no plate is changed.
    for (const engine::Ref<Plate>& plate : plateList) {
        if (!plate || plate->IsPlateShop() || plate->isNotEmptyPlate) continue;
        SetDataInfo(plate->Anchor(), *plate, currentItem, amount);
        return;
    }
}

void EatingGameManager::SetDataInfo(engine::Transform* food, Plate& currentPlate, const Item& item,
                                    std::int32_t amount) {
    const FoodTemplate* made = TemplateOf(item->name);
    if (!food || !made) return;
    PutFood(currentPlate, *made, item->_id, item->name, amount);
    Plate::ShowMesh(currentPlate, true, true);
    SetPosition(currentPlate);
}

void EatingGameManager::SetPosition(Plate& currenPlate) {
    auto* places = CheckEmptyFoodManager::Instance();
    if (!places) return;
    const auto& list = places->checkList;
    for (std::size_t index = 0; index < list.size() && index < platePositionsList.size(); ++index) {
        CheckEmpty* place = list[index].get();
        // A place whose plate holds no food counts as free too, so its reference may be replaced.
        if (!place || (place->currentPlate && place->currentPlate->isNotEmptyPlate)) continue;
        place->currentPlate = nullptr;
        engine::Transform* holder = currenPlate.transform()->parent();
        if (holder) {
            const engine::Transform* table = holder->parent();
            const float turn = table ? table->eulerAngles().y : 0.0f;
            // Cancels the table's turn: at 30° the holder gets -30° and so stands at 0° in the
            // world, which lets the plate take the marker's local position unchanged.
            holder->localEulerAngles({0.0f, -turn, 0.0f});
        }
        if (platePositionsList[index])
            currenPlate.transform()->localPosition(platePositionsList[index]->localPosition());
        place->currentPlate = &currenPlate;
        place->isEmpty = false;
        return;
    }
}

} // namespace EatingGame
