#pragma once
#include "foundation/core/SingletonC.h"
#include "playroom/world/RewardData.h"
#include "playroom/world/ShopRecords.h"

#include "engine/core/Task.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class VorlexNetworkManager;

namespace Zerezore3V {

// The one client of the shop routes for the run: the shop's items and the child's
// owned items, loaded once while their list is empty, and the child's balances, read
// again at every Currencies and PurchaseItem. The lists belong to the signed-in child:
// they are emptied when another child is signed in, or none, so no child sees or
// spends through another's. The records handed out are the cached ones, so a field a
// caller changes changes the cache. Loads that find a list empty while its request is
// under way wait for that request; a request that fails shows the network client's
// failure dialog and completes the waiting operation with the list as it was.
class ItemServicesCenter : public SingletonC<ItemServicesCenter> {
public:
    using Item = std::shared_ptr<PlayRoom::ShopitemData>;
    using Owned = std::shared_ptr<PlayRoom::ItemData>;
    using Coin = std::shared_ptr<PlayRoom::CurrencyCoin>;
    // What a caller does with a failed or unreadable answer, in place of the failure dialog.
    using Failure = std::function<void(const std::string& report)>;

    std::vector<Item> shopItems;
    std::vector<Owned> userItems;
    std::vector<Coin> userCoins;

    engine::Task<std::vector<Item>> ShopItems();
    // The shop's food, by the food list.
    engine::Task<std::vector<Item>> ShopFoodItems();
    // The shop's items in none of the three lists.
    engine::Task<std::vector<Item>> ShopToyItems();
    engine::Task<std::vector<Owned>> InventoryItems();
    // The same lists, or nothing once their answer failed or could not be read, which `failed`
    // hears (also when the load it joined was another caller's).
    engine::Task<std::optional<std::vector<Item>>> ShopFoodItems(Failure failed);
    engine::Task<std::optional<std::vector<Owned>>> InventoryItems(Failure failed);
    engine::Task<std::vector<Coin>> Currencies();
    // Buys with the balances that cover the price; true once the server took the
    // purchase, false for an unknown id, no covering balance or a refused or failed
    // request, which leave the lists unchanged.
    engine::Task<bool> PurchaseItem(std::string itemId, std::int32_t amount);
    // Adds toy, food and coin rewards to the lists, without a request.
    void ClaimRewards(const std::vector<RewardData>& rewards);

private:
    using TextCallback = std::function<void(std::string)>;
    using Send = std::function<void(VorlexNetworkManager&, TextCallback, TextCallback)>;

    engine::Task<bool> Init();
    engine::Task<bool> LoadShopItems(Failure failed = nullptr);
    engine::Task<bool> LoadInventoryItems(Failure failed = nullptr);
    engine::Task<bool> LoadCoins();
    engine::Task<bool> FetchShopItems(Failure failed);
    engine::Task<bool> FetchInventoryItems(Failure failed);
    engine::Task<bool> FetchCoins();
    engine::Task<bool> PurchaseItemAsync(std::string itemId, std::int32_t amount);
    // The answer of one request; nothing (after the failure dialog, or `failed`) when it failed.
    static engine::Task<std::optional<std::string>> Request(Send send, Failure failed = nullptr);
    // Empties the lists when they belong to another child than the signed-in one.
    void ForSignedInChild();
    static std::string SignedInChild();

    std::string child;
    // Counts the changes of child, so an answer for the child before is dropped.
    std::uint64_t generation = 0;
    engine::Task<bool> shopLoad, inventoryLoad, coinLoad;
};

} // namespace Zerezore3V
