#pragma once
#include "seams/playroom/CharacterNeedProgress.h"
#include "seams/playroom/ChileCostumeData.h"

#include "engine/json/JsonMapping.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct SoccerGameData {
    bool isTutorial = false;
};
ENGINE_JSON(SoccerGameData, isTutorial)

struct BasketballGameData {
    bool isTutorial = false;
};
ENGINE_JSON(BasketballGameData, isTutorial)

struct BoardGame {
    std::int32_t completed_plays = 0;
    std::optional<std::vector<bool>> unlocked_item; // one per board item; none in a new record
    bool isTutorial = false;
};
ENGINE_JSON(BoardGame, completed_plays, unlocked_item, isTutorial)

// The selected child's game state; the server keeps the master copy.
struct ChildrenGameData {
    std::int32_t levelIndex = 0; // highest learning-path level reached
    std::int32_t currentBgSelect = 0;
    SoccerGameData soccerGameData;
    BasketballGameData basketballGameData;
    BoardGame boardGame;
    Zerezore3V::CharacterNeedProgress needProgress;
    Assets::ClosetRoom::ChileCostumeData costume;
    std::int32_t home_group_index = 0;                // position of the current home group
    std::vector<std::string> played_home_cell_datas;  // ids of the finished home cells
};
ENGINE_JSON(ChildrenGameData, levelIndex, currentBgSelect, soccerGameData, basketballGameData, boardGame, needProgress,
            costume, home_group_index, played_home_cell_datas)
