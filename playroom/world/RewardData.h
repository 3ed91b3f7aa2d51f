#pragma once
#include "engine/json/JsonMapping.h"
#include "engine/json/JsonUtility.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Zerezore3V {

// The typed record a `data` field holds beside its type field; nothing when the
// value is no object or does not read as T, so a rule that needs it passes it over.
template <typename T>
std::optional<T> ReadData(const engine::JsonValue& data) {
    if (!data.is_object()) return std::nullopt;
    auto record = engine::JsonUtility::FromJsonValue<T>(data);
    if (!record) return std::nullopt;
    return std::move(*record);
}

// One reward of a quest or a reward track.
struct RewardData {
    enum class Type : std::int32_t { Point = 0, Coin = 1, Character = 2, Costume = 3, Toy = 4, Food = 5, KeyQuest = 6 };
    // Points, coins or a number of items.
    struct IntData {
        std::int32_t value = 0;
    };
    // The key a KeyQuest reward grants.
    struct StringData {
        std::string key;
    };

    Type type = Type::Point;
    std::string id; // costume id for Costume; shop item code for Toy and Food
    std::string name;
    std::string icon_uri;
    engine::JsonValue data; // IntData for Point, Coin, Toy and Food; StringData for KeyQuest

    // The coins of a coin reward: 0 for another type or unreadable data.
    std::int32_t CoinValue() const {
        if (type != Type::Coin) return 0;
        auto coin = ReadData<IntData>(data);
        return coin ? coin->value : 0;
    }
};
ENGINE_JSON(RewardData::IntData, value)
ENGINE_JSON(RewardData::StringData, key)
ENGINE_JSON(RewardData, type, id, name, icon_uri, data)

// One step of a reward track: what it gives and the points it needs.
struct RewardProgressionData {
    std::vector<RewardData> rewards;
    std::int32_t point = 0;
};
ENGINE_JSON(RewardProgressionData, rewards, point)

} // namespace Zerezore3V
