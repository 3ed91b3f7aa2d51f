/*
 * Caches the signed-in child's shop list, owned items and coin balances, and changes them as
 * purchases and rewards come in. A getter starts or joins a load, the load turns a callback-style
 * network call into an awaitable one through Request, and Fill parses the answer into the matching
 * list. ForSignedInChild runs first in each load and in ClaimRewards, emptying everything when the
 * child differs. Code that changes a list after a request compares the generation from before the
 * wait with the one after it, and drops the answer when they differ.
 */
#include "playroom/world/ItemServicesCenter.h"

#include "backend/net/VorlexNetworkManager.h"
#include "backend/storage/ChildrenProfile.h"
#include "backend/storage/LocalDataPlayer.h"
#include "playroom/world/ShopConfig.h"

#include "engine/core/Debug.h"
#include "engine/json/JsonUtility.h"
#include "engine/text/Format.h"

#include <algorithm>

namespace Zerezore3V {
namespace {

using PlayRoom::CurrencyCoin;
using PlayRoom::ItemData;
using PlayRoom::ShopitemData;

// The answer read as a list of T, as shared records; nothing when it is no such list.
template <typename T>
std::optional<std::vector<std::shared_ptr<T>>> ReadList(const std::string& answer) {
    // Parsed as plain values first, then each one moves into a shared record, so the cache and the
    // lists handed out later point at the same object.
    auto list = engine::JsonUtility::FromJson<std::vector<T>>(answer);
    if (!list) return std::nullopt;
    std::vector<std::shared_ptr<T>> records;
    for (T& record : *list) records.push_back(std::make_shared<T>(std::move(record)));
    return records;
}

template <typename T>
std::vector<T> Where(const std::vector<T>& list, const std::function<bool(const T&)>& keep) {
    std::vector<T> kept;
    std::copy_if(list.begin(), list.end(), std::back_inserter(kept), keep);
    return kept;
}

// Appends the answer's records to the list, unless the signed-in child changed meanwhile. An
// answer that is no such list is logged and goes to `failed` when there is one.
template <typename T>
engine::Task<bool> Fill(std::vector<std::shared_ptr<T>>& list, const std::uint64_t& generation,
                        engine::Task<std::optional<std::string>> request, std::string error,
                        ItemServicesCenter::Failure failed) {
    // A copy, while the generation parameter is a reference to the live counter: asked at 1, a
    // change of child makes the counter 2 and the answer is dropped. The list is a reference as
    // well, so the object that owns both must outlive the task.
    const std::uint64_t asked = generation;
    const std::optional<std::string> answer = co_await request;
    if (!answer || asked != generation) co_return false;
    auto records = ReadList<T>(*answer);
    if (!records) {
        engine::Debug::LogError(error);
        if (failed) failed(error);
        co_return false;
    }
    // Appending relies on the list being empty when the request starts: the shop and inventory
    // loads check for that, and FetchCoins clears its list.
    list.insert(list.end(), records->begin(), records->end());
    co_return true;
}

// The shop's food, by the food list.
std::vector<ItemServicesCenter::Item> Food(const std::vector<ItemServicesCenter::Item>& items) {
    return Where<ItemServicesCenter::Item>(items, [](const ItemServicesCenter::Item& item) {
        return PlayRoom::ShopConfig::IsFilterItem(item->name, true, false, false);
    });
}

constexpr const char* kShopUnread = "Can't load shop items.";
constexpr const char* kInventoryUnread = "Can't load user items.";

} // namespace

// Without a profile the id is empty and differs from a real child's, so signing out empties the
// lists too.
std::string ItemServicesCenter::SignedInChild() {
    auto profile = LocalDataPlayer::ChildrenProfile();
    return profile ? profile->_id : std::string();
}

// Must run before a load looks at its list or task, or the new child would be served the previous
// one's. Ids can come back where the counter can't: after loads under A, B and A again the id
// matches once more, but the counter has moved by 2, so an answer from the first A period is still
// dropped.
void ItemServicesCenter::ForSignedInChild() {
    const std::string signedIn = SignedInChild();
    if (signedIn == child) return;
    child = signedIn;
    ++generation;
    shopItems.clear();
    userItems.clear();
    userCoins.clear();
    // Forgetting the tasks makes the next load start its own request instead of joining one made
    // for the previous child.
    shopLoad = inventoryLoad = coinLoad = {};
}

// Bridges two callbacks to one awaitable result. Both hold a copy of the same completion source,
// and the awaiting caller resumes once either of them has set it.
engine::Task<std::optional<std::string>> ItemServicesCenter::Request(Send send, Failure failed) {
    VorlexNetworkManager* network = VorlexNetworkManager::Instance();
    if (!network) co_return std::nullopt;
    engine::TaskCompletionSource<std::optional<std::string>> answered;
    // The service's own bookkeeping: it outlives every scene, so the callbacks have no owner.
    send(
        *network, [answered](std::string text) mutable { answered.SetResult(std::move(text)); },
        [answered, failed](std::string report) mutable {
            // The report goes out before the result is set, so the handler has run by the time the
            // waiting load continues.
            if (failed) failed(report);
            else VorlexNetworkManager::CheckError(report);
            answered.SetResult(std::nullopt);
        });
    co_return co_await answered.task();
}

engine::Task<bool> ItemServicesCenter::FetchShopItems(Failure failed) {
    return Fill(shopItems, generation,
                Request([](VorlexNetworkManager& network, TextCallback done,
                           TextCallback refused) { network.GetItemList(std::move(done), std::move(refused)); },
                        failed),
                kShopUnread, failed);
}

engine::Task<bool> ItemServicesCenter::FetchInventoryItems(Failure failed) {
    return Fill(userItems, generation,
                Request([](VorlexNetworkManager& network, TextCallback done,
                           TextCallback refused) { network.GetUserItem(std::move(done), std::move(refused)); },
                        failed),
                kInventoryUnread, failed);
}

// Clears the balances before asking, so a failed load leaves none, and a purchase made after it
// finds nothing that covers the price.
engine::Task<bool> ItemServicesCenter::FetchCoins() {
    userCoins.clear();
    return Fill(userCoins, generation,
                Request([id = child](VorlexNetworkManager& network, TextCallback done, TextCallback failed) {
                    network.GetReward(id, std::move(done), std::move(failed));
                }),
                "Can't load coin reward", nullptr);
}

// A list load joins the one under way; the shop list and the owned items are asked
// for only while empty, the balances every time. A joined load that fails is told to
// `failed` too, as its own request's failure went to the caller that started it.
engine::Task<bool> ItemServicesCenter::LoadShopItems(Failure failed) {
    ForSignedInChild();
    bool joined = true;
    // Three cases: a load under way is joined, a finished load with a filled list returns at once,
    // and a finished load that left the list empty, be it a failure or an empty answer, is tried
    // again.
    if (!shopLoad.IsValid() || shopLoad.IsCompleted()) {
        if (!shopItems.empty()) co_return true;
        shopLoad = FetchShopItems(failed);
        joined = false;
    }
    const bool loaded = co_await shopLoad;
    if (!loaded && joined && failed) failed(kShopUnread);
    co_return loaded;
}

// Same steps as LoadShopItems, with the owned items as the gate: for a child who owns nothing each
// call asks the server again, since an empty list counts as not loaded.
engine::Task<bool> ItemServicesCenter::LoadInventoryItems(Failure failed) {
    ForSignedInChild();
    bool joined = true;
    if (!inventoryLoad.IsValid() || inventoryLoad.IsCompleted()) {
        if (!userItems.empty()) co_return true;
        inventoryLoad = FetchInventoryItems(failed);
        joined = false;
    }
    const bool loaded = co_await inventoryLoad;
    if (!loaded && joined && failed) failed(kInventoryUnread);
    co_return loaded;
}

// The list is not looked at: a call with no load under way asks the server again, so balances
// changed locally give way to the server's.
engine::Task<bool> ItemServicesCenter::LoadCoins() {
    ForSignedInChild();
    if (!coinLoad.IsValid() || coinLoad.IsCompleted()) coinLoad = FetchCoins();
    co_return co_await coinLoad;
}

// Loads one list after the other and reports true whatever came of them; PurchaseItemAsync then
// works with the lists that were filled.
engine::Task<bool> ItemServicesCenter::Init() {
    co_await LoadShopItems();
    co_await LoadInventoryItems();
    co_await LoadCoins();
    co_return true;
}

// The outcome of the load is not looked at, so after a failure the caller gets the list as it
// stands, which may be empty. For food and owned items, the overloads that take a Failure tell the
// two apart.
engine::Task<std::vector<ItemServicesCenter::Item>> ItemServicesCenter::ShopItems() {
    co_await LoadShopItems();
    co_return shopItems;
}

engine::Task<std::vector<ItemServicesCenter::Item>> ItemServicesCenter::ShopFoodItems() {
    co_await LoadShopItems();
    co_return Food(shopItems);
}

engine::Task<std::optional<std::vector<ItemServicesCenter::Item>>> ItemServicesCenter::ShopFoodItems(Failure failed) {
    // Awaited apart from the test: this compiler mislays the frame of an await inside a condition.
    const bool loaded = co_await LoadShopItems(std::move(failed));
    if (!loaded) co_return std::nullopt;
    co_return Food(shopItems);
}

engine::Task<std::vector<ItemServicesCenter::Item>> ItemServicesCenter::ShopToyItems() {
    co_await LoadShopItems();
    // All three flags are set and the answer is negated: what is on no name list is a toy.
    co_return Where<Item>(
        shopItems, [](const Item& item) { return !PlayRoom::ShopConfig::IsFilterItem(item->name, true, true, true); });
}

engine::Task<std::vector<ItemServicesCenter::Owned>> ItemServicesCenter::InventoryItems() {
    co_await LoadInventoryItems();
    co_return userItems;
}

engine::Task<std::optional<std::vector<ItemServicesCenter::Owned>>> ItemServicesCenter::InventoryItems(Failure failed) {
    const bool loaded = co_await LoadInventoryItems(std::move(failed));
    if (!loaded) co_return std::nullopt;
    co_return userItems;
}

engine::Task<std::vector<ItemServicesCenter::Coin>> ItemServicesCenter::Currencies() {
    co_await LoadCoins();
    co_return userCoins;
}

// The lists must be loaded before PurchaseItemAsync runs, as it searches them without loading and
// finds no item in an empty shop list.
engine::Task<bool> ItemServicesCenter::PurchaseItem(std::string itemId, std::int32_t amount) {
    co_await Init();
    co_return co_await PurchaseItemAsync(std::move(itemId), amount);
}

engine::Task<bool> ItemServicesCenter::PurchaseItemAsync(std::string itemId, std::int32_t amount) {
    const auto item = std::find_if(shopItems.begin(), shopItems.end(),
                                   [&](const Item& candidate) { return candidate->_id == itemId; });
    if (item == shopItems.end()) co_return false;
    // A shared pointer of its own keeps the record alive through the request; the iterator would
    // dangle if a change of child cleared the list meanwhile.
    const Item bought = *item;
    // The balances that cover a price entry of their currency.
    std::vector<std::string> covering;
    for (const Coin& coin : userCoins) {
        // A price equal to the balance is covered: 50 coins cover a price of 50, not one of 51.
        const bool covers = std::any_of(bought->price.begin(), bought->price.end(), [&](const CurrencyCoin& price) {
            return price.name == coin->name && price.amount <= coin->amount;
        });
        if (covers) covering.push_back(coin->name);
    }
    if (covering.empty()) {
        engine::Debug::LogError(engine::Format("Can't purchase item :{0} amount:{1}", bought->item_code, amount));
        co_return false;
    }
    const std::uint64_t asked = generation;
    // Named first: a temporary callable inside the awaited expression would be destroyed twice by this compiler.
    Send send = [id = child, itemId, amount](VorlexNetworkManager& network, TextCallback done, TextCallback failed) {
        network.PurchaseItem(id, itemId, amount, std::move(done), std::move(failed));
    };
    const auto answer = co_await Request(std::move(send));
    // After a change of child the lists belong to someone else, so they stay untouched and the
    // result is false even if the server took the purchase.
    if (!answer || asked != generation) co_return false;
    // Balances are searched again by name, since a coin load during the request may have replaced
    // the records. The price search finds an entry because the names in covering came from
    // matching ones.
    for (const std::string& name : covering) {
        const auto price = std::find_if(bought->price.begin(), bought->price.end(),
                                        [&](const CurrencyCoin& entry) { return entry.name == name; });
        const auto balance =
            std::find_if(userCoins.begin(), userCoins.end(), [&](const Coin& coin) { return coin->name == name; });
        if (balance != userCoins.end()) (*balance)->amount -= price->amount;
    }
    const auto owned =
        std::find_if(userItems.begin(), userItems.end(), [&](const Owned& entry) { return entry->item_id == itemId; });
    // The amount changes in the shared record, so callers that hold it see the new count. A first
    // purchase adds a record with just the id and the amount set.
    if (owned != userItems.end()) (*owned)->amount += amount;
    else userItems.push_back(std::make_shared<ItemData>(ItemData{.item_id = itemId, .amount = amount}));
    co_return true;
}

// Works on the lists as they are and loads none, so they must have been loaded for the same child
// beforehand. With an empty shop list each reward is logged and skipped.
void ItemServicesCenter::ClaimRewards(const std::vector<RewardData>& rewards) {
    ForSignedInChild();
    for (const RewardData& reward : rewards) {
        const auto item = std::find_if(shopItems.begin(), shopItems.end(),
                                       [&](const Item& candidate) { return candidate->item_code == reward.id; });
        if (item == shopItems.end()) {
            engine::Debug::LogError("Can't find reward:" + reward.id + " on shop");
            continue;
        }
        const auto value = ReadData<RewardData::IntData>(reward.data);
        if (reward.type == RewardData::Type::Toy || reward.type == RewardData::Type::Food) {
            // The reward names the item by its code, but owned records know the shop record's id,
            // hence two searches in a row.
            const auto owned = std::find_if(userItems.begin(), userItems.end(),
                                            [&](const Owned& entry) { return entry->item_id == (*item)->_id; });
            if (owned == userItems.end()) engine::Debug::LogError("Can't claim reward:" + reward.id);
            else if (value) (*owned)->amount += value->value;
        } else if (reward.type == RewardData::Type::Coin && value) {
            const auto balance = std::find_if(userCoins.begin(), userCoins.end(),
                                              [&](const Coin& coin) { return coin->name == reward.id; });
            if (balance != userCoins.end()) (*balance)->amount += value->value;
        }
    }
}

} // namespace Zerezore3V
