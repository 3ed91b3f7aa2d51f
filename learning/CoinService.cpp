/*
 * Turns game results into coin amounts with rates read from a JSON resource. A failed load leaves
 * coinConfig empty, and each public lookup tests for that before calling Entry, which dereferences
 * the table unchecked. A loaded table without the name gives the caller's default instead.
 */
#include "learning/CoinService.h"

#include "backend/scenes/LoadingSceneManager.h"

#include "engine/core/Debug.h"
#include "engine/files/Resources.h"
#include "engine/json/JsonUtility.h"

#include <utility>

namespace {

// A product of the table's numbers outside the signed 32-bit range pays
// nothing instead of wrapping around.
std::int32_t Checked(std::int64_t amount) {
    // For example, 2,000,000,000 answers at 2 coins make 4,000,000,000, above the limit of
    // 2,147,483,647, so the result is 0.
    if (std::in_range<std::int32_t>(amount)) return static_cast<std::int32_t>(amount);
    engine::Debug::LogError("CoinService: coin amount " + std::to_string(amount) + " is out of range");
    return 0;
}

} // namespace

void CoinService::Initial() {
    SingletonC::Initial();
    auto text = engine::Resources::ReadText(kResource);
    if (!text) {
        engine::Debug::LogError(std::string("CoinService: no resource ") + kResource);
        return;
    }
    auto table = engine::JsonUtility::FromJson<engine::OrderedMap<std::string, CoinData>>(*text);
    if (!table) {
        engine::Debug::LogError(std::string("CoinService: unreadable ") + kResource + ": " + table.error());
        return;
    }
    coinConfig = std::move(*table);
}

const CoinData* CoinService::Entry(const std::string& name) const {
    std::string key = name;
    if (key.empty()) {
        const LoadingSceneManager* loading = LoadingSceneManager::Instance();
        if (loading) key = engine::EnumName(loading->CurrentScene());
    }
    auto found = coinConfig->find(key);
    return found == coinConfig->end() ? nullptr : &found->second;
}

std::int32_t CoinService::GetGameCoin(std::int32_t defaultCoin, const std::string& name) const {
    if (!coinConfig) return 0;
    const CoinData* entry = Entry(name);
    return entry ? entry->game_coin : defaultCoin;
}

std::int32_t CoinService::GetCoinFromScore(std::int32_t score, std::int32_t defaulValue, const std::string& name) const {
    if (!coinConfig) return 0;
    const CoinData* entry = Entry(name);
    if (!entry) return defaulValue;
    // An entry with a zero rate pays nothing rather than the default, and the division below is
    // never reached with zero.
    if (entry->score_per_coin == 0) return 0;
    // The division runs in 64 bits because the lowest 32-bit score divided by -1 would overflow. A
    // score of 25 at 10 per coin gives 2.
    return Checked(std::int64_t{score} / entry->score_per_coin);
}

std::int32_t CoinService::GetSpeakCoin(std::int32_t speakCount, std::int32_t defaultValue, const std::string& name) const {
    if (!coinConfig) return 0;
    const CoinData* entry = Entry(name);
    return entry ? Checked(std::int64_t{speakCount} * entry->speak_coin) : defaultValue;
}

std::array<std::int32_t, 3> CoinService::GetLoopMax10(std::int32_t totalValue) {
    // Below ten, each coin is worth 1: a total of 7 gives seven coins, and 0 gives none.
    if (totalValue < 10) return {totalValue, 1, 1};
    const std::int32_t share = totalValue / 10;
    // The tenth coin takes the remainder: 47 gives nine coins of 4 and one of 11, and 36 + 11 =
    // 47.
    return {10, share, share + totalValue % 10};
}
