#include "playroom/room/totals/TotalRewardChecker.h"

#include "playroom/room/InterfaceControl.h"
#include "playroom/room/closet/ClosetRoomPanel.h"
#include "playroom/room/totals/UIDisplayTotalReward.h"
#include "playroom/world/QuestDataManager.h"
#include "backend/net/VorlexNetworkManager.h"
#include "backend/storage/ChildrenProfile.h"
#include "backend/storage/LocalDataPlayer.h"
#include "learning/WaitExtention.h"
#include "learning/Wallet.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/OwnerBound.h"
#include "engine/json/JsonUtility.h"

#include <algorithm>
#include <memory>

namespace {

// How often a claim looks whether the shop's list has come.
constexpr float kShopListPollSeconds = 0.05f;

} // namespace

void TotalRewardChecker::Start() {
    auto* network = VorlexNetworkManager::Instance();
    if (!shopItems && network)
        network->GetItemList([](std::string answer) {
            auto items = engine::JsonUtility::FromJson<std::vector<PlayRoom::ShopitemData>>(answer);
            if (!items) {
                engine::Debug::LogError("Can't load shop items.");
                return;
            }
            shopItems = std::move(*items);
        });
    Zerezore3V::QuestDataManager* quests = Zerezore3V::QuestDataManager::Instance();
    if (!quests) return;
    quests->OnTotalRewardUpdate.Add(this, [this](const std::vector<RewardData>& rewards) { PrecessReward(rewards); });
    WaitExtention::Wait(this, delayCheck, [] {
        if (auto* live = Zerezore3V::QuestDataManager::Instance()) live->CheckTotalReward();
    });
}

void TotalRewardChecker::PrecessReward(const std::vector<RewardData>& rewards) {
    const engine::ObjectTemplate card = engine::ObjectTemplate::Find(kCardTemplate);
    if (!card) return;
    auto* display = engine::Object::Instantiate(card)->GetComponent<UIDisplayTotalReward>();
    display->SetReward(rewards);
    display->Show();
    display->onClaimReward.Add(this, [this] {
        std::vector<RewardData> claimed;
        if (auto* quests = Zerezore3V::QuestDataManager::Instance()) quests->TryClaimTotalReward(claimed, true);
        ClaimRewards(std::move(claimed));
    });
}

void TotalRewardChecker::ClaimRewards(std::vector<RewardData> rewards) { StartCoroutine(Claim(std::move(rewards))); }

engine::IEnumerator TotalRewardChecker::Claim(std::vector<RewardData> rewards) {
    std::vector<RewardData> coins;
    std::vector<ItemToBuy> items;
    for (const RewardData& reward : rewards) {
        switch (reward.type) {
        case RewardData::Type::Coin: coins.push_back(reward); break;
        case RewardData::Type::Costume: Assets::ClosetRoom::ClosetRoomPanel::UnlockCostume(reward.id); break;
        case RewardData::Type::Toy:
        case RewardData::Type::Food: {
            const auto count = Zerezore3V::ReadData<RewardData::IntData>(reward.data);
            if (!count) break;
            while (!CheckShopItems()) co_await engine::WaitForSecondsRealtime(kShopListPollSeconds);
            const auto item = std::find_if(shopItems->begin(), shopItems->end(),
                                           [&](const PlayRoom::ShopitemData& i) { return i._id == reward.id; });
            if (item == shopItems->end()) {
                engine::Debug::LogError("Can't find reward:" + reward.id + " on shop");
                break;
            }
            const auto jewel = std::find_if(item->price.begin(), item->price.end(),
                                            [](const auto& price) { return price.name == "jewel"; });
            const std::uint32_t price =
                jewel == item->price.end() ? 0 : static_cast<std::uint32_t>(std::max(jewel->amount, 0));
            items.push_back({reward.id, count->value, price});
            break;
        }
        // Nothing in the app grants a character: the reward is passed over and the rest of the
        // claim is still given.
        case RewardData::Type::Character:
            engine::Debug::LogWarning("[TotalRewardChecker] a character reward is not granted: " + reward.id);
            break;
        case RewardData::Type::Point:
        case RewardData::Type::KeyQuest: break;
        }
    }
    if (!coins.empty())
        if (auto* hud = Zerezore3V::InterfaceControl::Live()) hud->ClaimRewards(coins);
    if (!items.empty()) BuyItems(std::move(items));
}

void TotalRewardChecker::BuyItems(std::vector<ItemToBuy> items) {
    // Each item is bought as many times as the reward gives it, so the jewels credited cover
    // every one of them.
    std::uint32_t total = 0;
    for (const ItemToBuy& item : items) total += item.price * static_cast<std::uint32_t>(std::max(item.count, 0));
    Wallet::Instance()->IncreaseJewel(
        total, engine::BindTo(this, [this, items](std::string) {
            auto* network = VorlexNetworkManager::Instance();
            if (!network) return;
            const auto profile = LocalDataPlayer::ChildrenProfile();
            const std::string child = profile ? profile->_id : std::string();
            auto answered = std::make_shared<std::size_t>(0);
            for (const ItemToBuy& item : items)
                network->PurchaseItem(child, item.id, item.count,
                                      engine::BindTo(this, [this, answered, expected = items.size()](std::string) {
                                          if (++*answered == expected) onUnlockItem.Invoke();
                                      }));
        }));
}
