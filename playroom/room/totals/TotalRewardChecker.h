#pragma once
#include "playroom/world/RewardData.h"
#include "playroom/world/ShopRecords.h"

#include "engine/core/Coroutine.h"
#include "engine/core/Event.h"
#include "engine/core/MonoBehaviour.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// Shows the total track's reached steps on a reward card and, when the child takes them,
// claims the track and grants the rewards: coins with the coin effect, costumes into the
// closet, toys and food bought for the child with jewels credited for them.
class TotalRewardChecker : public engine::MonoBehaviour {
public:
    using RewardData = Zerezore3V::RewardData;

    // The card the reached steps are shown on.
    static constexpr const char* kCardTemplate = "Prefabs/DisplayTotalReward_Canvas";

    float delayCheck = 2.0f;
    // The shop's items, loaded once per run by the first checker that starts.
    static inline std::optional<std::vector<PlayRoom::ShopitemData>> shopItems;
    // Every item purchase of a claim has answered.
    engine::Event<> onUnlockItem;

    void PrecessReward(const std::vector<RewardData>& rewards);
    void ClaimRewards(std::vector<RewardData> rewards);
    static bool CheckShopItems() { return shopItems.has_value(); }

protected:
    void Start() override;

private:
    // An item reward to buy: the shop item, how many and the jewel price of one.
    struct ItemToBuy {
        std::string id;
        std::int32_t count = 0;
        std::uint32_t price = 0;
    };

    engine::IEnumerator Claim(std::vector<RewardData> rewards);
    void BuyItems(std::vector<ItemToBuy> items);
};
