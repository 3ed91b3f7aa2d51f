// The reward, currency and shop operations of VorlexNetworkManager.
#include "backend/net/VorlexNetworkManager.h"

#include "backend/storage/ChildrenProfile.h"
#include "backend/storage/LocalDataPlayer.h"

#include "engine/json/JsonUtility.h"

#include <algorithm>
#include <string>
#include <utility>

namespace {

using Auth = VorlexNetworkManager::Auth;
using TextCallback = VorlexNetworkManager::TextCallback;

// Brings an amount into 0..kMaxItemAmount, both ends included, without telling the caller: -3
// becomes 0, and anything above the maximum becomes the maximum. Returning by value matters, since
// std::clamp yields a reference that may point to the temporary zero.
std::int32_t LimitedAmount(std::int32_t amount) {
    return std::clamp(amount, std::int32_t{0}, VorlexNetworkManager::kMaxItemAmount);
}

// The _id of the stored selected child; empty when none is stored.
std::string SelectedChildId() {
    auto profile = LocalDataPlayer::ChildrenProfile();
    return profile ? profile->_id : std::string();
}

} // namespace

void VorlexNetworkManager::GetReward(const std::string& child_id, TextCallback onSuccess, TextCallback onError) {
    SendGet(route.REWARD + Query({{"child_id", child_id}}), Auth::Child, std::move(onSuccess), std::move(onError));
}
// The rewards go to the stored selected child, while GetReward asks for the child its caller
// names. With no stored profile the child_id is sent empty.
void VorlexNetworkManager::SaveReward(const std::vector<LearnedData::Reward>& rewards, TextCallback callback) {
    SendJson("POST", route.REWARD,
             {{"child_id", SelectedChildId()}, {"rewards", engine::JsonUtility::ToJsonValue(rewards)}}, Auth::Child,
             std::move(callback));
}

void VorlexNetworkManager::GetAllCurrency(TextCallback callback) {
    SendGet(route.CURRENCY, Auth::Parent, std::move(callback));
}
// The route gives the direction, not the sign. value is unsigned, so a caller's -1 would arrive as
// 4294967295, and LimitedAmount is not applied to currency.
void VorlexNetworkManager::IncreaseCurrency(const std::string& currency, std::uint32_t value, TextCallback callback) {
    SendJson("PUT", route.INCREASE_CURRENCY, {{"name", currency}, {"amount", value}}, Auth::Parent,
             std::move(callback));
}
void VorlexNetworkManager::DecreaseCurrency(const std::string& currency, std::uint32_t value, TextCallback callback) {
    SendJson("PUT", route.DECREASE_CURRENCY, {{"name", currency}, {"amount", value}}, Auth::Parent,
             std::move(callback));
}

void VorlexNetworkManager::GetItemList(TextCallback onSuccess, TextCallback onError) {
    SendGet(route.SHOP + "/item", Auth::Child, std::move(onSuccess), std::move(onError));
}
// The amount is limited before it is sent, so the quantity requested can differ from the argument.
void VorlexNetworkManager::PurchaseItem(const std::string& child_id, const std::string& item_id, std::int32_t amount,
                                        TextCallback callback, TextCallback onError) {
    SendJson("POST", route.SHOP, {{"child_id", child_id}, {"item_id", item_id}, {"amount", LimitedAmount(amount)}},
             Auth::Child, std::move(callback), std::move(onError));
}
// Lists the items of the stored selected child, which need not be the child_id given to
// PurchaseItem.
void VorlexNetworkManager::GetUserItem(TextCallback onSuccess, TextCallback onError) {
    SendGet(route.SHOP + "/user" + Query({{"child_id", SelectedChildId()}}), Auth::Child, std::move(onSuccess),
            std::move(onError));
}
// Takes a positive amount to remove. A negative one is limited to 0, so this call cannot be used
// to add items. It needs the parent's authorization, where PurchaseItem uses the child's.
void VorlexNetworkManager::DeductUserItem(const std::string& child_id, const std::string& item_id, std::int32_t amount,
                                          TextCallback onSuccess, TextCallback onError) {
    SendJson("PUT", route.SHOP + "/user/deduct/amount",
             {{"child_id", child_id}, {"item_id", item_id}, {"deduct_amount", LimitedAmount(amount)}}, Auth::Parent,
             std::move(onSuccess), std::move(onError));
}
