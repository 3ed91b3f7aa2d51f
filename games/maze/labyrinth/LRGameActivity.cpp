#include "games/maze/labyrinth/LRGameActivity.h"
#include "games/maze/labyrinth/LRGameManager.h"

#include "learning/video/GameContentId.h"

#include "engine/core/OwnerBound.h"
#include "engine/json/JsonUtility.h"

std::optional<GameData> LRGameActivity::PlayedGame() const {
    return GameContentId::ChosenSetGame(LRGameManager::kGameKey);
}

std::optional<std::vector<LabyrinthGameData>> LRGameActivity::ReadSets(const std::string& reply) const {
    auto set = engine::JsonUtility::FromJson<LabyrinthGameData>(reply);
    if (!set) return std::nullopt;
    // The answer is the set of the id asked for: a set that names no id takes that one.
    if (set->_id.empty()) set->_id = Game().game_id;
    return std::vector<LabyrinthGameData>{std::move(*set)};
}

std::optional<std::string> LRGameActivity::Unplayable(const LabyrinthGameData& set) {
    // A place outside the six would look a cell up outside the grid.
    for (std::size_t i = 0; i < set.game_round.size(); ++i) {
        const LRGameRound& round = set.game_round[i];
        for (const auto& [name, place] : {std::pair{"start_point", round.start_point}, {"end_point", round.end_point}})
            if (!IsPlace(place))
                return std::string(name) + " " + std::to_string(static_cast<int>(place)) + " of round " +
                       std::to_string(i) + " outside 0 to 5";
    }
    return std::nullopt;
}

std::optional<std::string> LRGameActivity::Faulty(const std::vector<LabyrinthGameData>& sets) const {
    return Unplayable(sets.front());
}

void LRGameActivity::Play(std::vector<LabyrinthGameData> sets) {
    if (!manager) return;
    manager->Play(std::move(sets.front()), engine::BindTo(this, [this] { Finish(); }));
}
