#pragma once
#include "engine/json/JsonMapping.h"
#include "engine/json/JsonUtility.h"

#include <cstdint>

namespace Zerezore3V {

enum class RewardType : std::int32_t { None = 0, Coin = 1, Item = 2 };

// The record of a coin reward.
struct RewardCoin {
    std::int32_t value = 0;
};
ENGINE_JSON(RewardCoin, value)

// A reward the child claims; `data` is read by its type (for coins a RewardCoin).
struct RewardData {
    RewardType type = RewardType::None;
    engine::JsonValue data;

    // The coins of a coin reward: 0 for another type or unreadable data.
    std::int32_t CoinValue() const {
        if (type != RewardType::Coin) return 0;
        auto coin = engine::JsonUtility::FromJsonValue<RewardCoin>(data);
        return coin ? coin->value : 0;
    }
};
ENGINE_JSON(RewardData, type, data)

} // namespace Zerezore3V
