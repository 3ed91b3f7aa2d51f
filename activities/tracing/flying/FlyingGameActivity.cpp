/*
 * Takes a flying game from the reply's text to its end. ReadSets parses the reply, Faulty checks
 * the first set, and Play links that set's media before handing it to the manager. The manager's
 * OnGameFinish then leads to Finish.
 */
#include "activities/tracing/flying/FlyingGameActivity.h"
#include "activities/tracing/flying/FlyingGameManager.h"

#include "backend/net/ValidateData.h"
#include "foundation/ui/UniversalPause.h"

#include "engine/core/OwnerBound.h"
#include "engine/json/JsonUtility.h"

#include <algorithm>

using FlyingGame::FlyingGameData;

std::optional<std::vector<FlyingGameData>> FlyingGameActivity::ReadSets(const std::string& reply) const {
    auto list = engine::JsonUtility::FromJson<FlyingGame::FlyingGameDataList>(reply);
    if (!list) return std::nullopt;
    return std::move(list->flyingGames);
}

std::string FlyingGameActivity::Fault(const FlyingGameData& set, std::size_t digitSets) {
    const auto& items = set.item;
    if (std::none_of(items.begin(), items.end(),
                     [](const FlyingGame::ItemData& entry) { return entry.type == CollectType::Item; }))
        return "No target in the flying game";
    // Entry n of the digit sets draws the number n, so the amount must stay below their count:
    // with 10 sets, 9 passes and 10 is refused.
    for (const FlyingGame::ItemData& entry : items)
        if (entry.type == CollectType::Item &&
            (entry.amount < 1 || static_cast<std::size_t>(entry.amount) >= digitSets))
            return "Target amount out of range: " + entry.name;
    return {};
}

// Only the set played, the first, is checked.
std::optional<std::string> FlyingGameActivity::Faulty(const std::vector<FlyingGameData>& sets) const {
    // The list must not be empty. Without a manager the digit count is 0, so every target amount
    // is refused.
    const std::string fault = Fault(sets.front(), manager ? manager->collectSpriteSet.size() : 0);
    if (fault.empty()) return std::nullopt;
    return fault;
}

void FlyingGameActivity::Play(std::vector<FlyingGameData> sets) {
    const FlyingGameData set = sets.front();
    // The callback holds its own copy of the set, since the local one ends with this call.
    ValidateData::Instance()->Link(set.GetURI(), engine::BindTo(this, [this, set] {
                                       if (!manager) return;
                                       manager->Initiate(set);
                                       // Listening once is enough: a second listener would call
                                       // Finish twice for one game.
                                       if (finishListener == 0)
                                           finishListener = manager->OnGameFinish.Add(this, [this] { Finish(); });
                                   }));
}

void FlyingGameActivity::OnEnd() {
    if (manager) manager->EndGameClearData();
    if (auto* pause = UniversalPause::Instance()) pause->Hide();
}
