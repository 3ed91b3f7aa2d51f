#pragma once
#include "backend/startup/GameConfigData.h"
#include "foundation/core/SingletonC.h"

#include "engine/json/OrderedMap.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>

// The built-in coin table "Config/CoinConfig": how many jewels a game pays
// for finishing, per score point and per spoken answer. A key is a scene's
// name or a name the caller passes; an empty name stands for the scene the
// loading-scene manager last switched to. Every answer is 0 while no table is
// loaded, whatever the default.
class CoinService : public SingletonC<CoinService> {
public:
    static constexpr const char* kResource = "Config/CoinConfig";

    std::optional<engine::OrderedMap<std::string, CoinData>> coinConfig;

    std::int32_t GetGameCoin(std::int32_t defaultCoin, const std::string& name = {}) const;
    // score / score_per_coin, truncated toward zero; 0 when the rate is 0.
    std::int32_t GetCoinFromScore(std::int32_t score, std::int32_t defaulValue, const std::string& name = {}) const;
    std::int32_t GetSpeakCoin(std::int32_t speakCount, std::int32_t defaultValue, const std::string& name = {}) const;

    // The split of an amount into flying coins: {number of coins, share of
    // each coin but the tenth, share of the tenth}; at most ten coins, and
    // the shares add up to the amount.
    static std::array<std::int32_t, 3> GetLoopMax10(std::int32_t totalValue);

protected:
    void Initial() override;

private:
    // The entry for the name (the current scene's when empty); none when the
    // table has no such key.
    const CoinData* Entry(const std::string& name) const;
};
