#include "games/maze/arrow_path/SPGameActivity.h"
#include "games/maze/arrow_path/SPGameManager.h"

#include "learning/video/GameContentId.h"

#include "engine/core/OwnerBound.h"
#include "engine/json/JsonUtility.h"

namespace ArrowPath {

std::optional<GameData> SPGameActivity::PlayedGame() const {
    return GameContentId::ChosenSetGame(SPGameManager::kGameKey);
}

std::optional<std::vector<SequenceGameData>> SPGameActivity::ReadSets(const std::string& reply) const {
    auto set = engine::JsonUtility::FromJson<SequenceGameData>(reply);
    if (!set) return std::nullopt;
    // The answer is the set of the id asked for: a set that names no id takes that one.
    if (set->_id.empty()) set->_id = Game().game_id;
    return std::vector<SequenceGameData>{std::move(*set)};
}

std::optional<std::string> SPGameActivity::Unplayable(const SequenceGameData& set) {
    if (set.items_info.empty()) return "No Data for Download";
    // Up to three items are all played: the first must name its word.
    if (set.items_info.size() <= SPGameManager::kRoundItems && set.items_info.front().word.empty())
        return "Please enter your item";
    return std::nullopt;
}

std::optional<std::string> SPGameActivity::Faulty(const std::vector<SequenceGameData>& sets) const {
    return Unplayable(sets.front());
}

void SPGameActivity::Play(std::vector<SequenceGameData> sets) {
    if (!manager) return;
    manager->SetData(std::move(sets.front()), engine::BindTo(this, [this] { ShowBoard(); }),
                     engine::BindTo(this, [this] { Finish(); }));
}

} // namespace ArrowPath
