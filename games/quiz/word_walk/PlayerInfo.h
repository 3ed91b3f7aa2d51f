#pragma once
#include "engine/json/JsonMapping.h"
#include "engine/text/EnumNames.h"

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

namespace WordWalk {

// How one judged card stands.
enum class QuestionStatus { True = 0, False = 1, Wait = 2 };
ENGINE_ENUM_NAMES(QuestionStatus, {QuestionStatus::True, "True"}, {QuestionStatus::False, "False"},
                  {QuestionStatus::Wait, "Wait"})

// One solved question of a player.
struct ResultData {
    std::string _id;
    bool result = true;
    std::int32_t repeat = 0; // wrong attempts before it was solved
    std::int32_t score = 0;  // points given
};
ENGINE_JSON(ResultData, _id, result, repeat, score)

// A player's progress (the code-1 message).
struct PlayerInfo {
    // The race time of a player who has none yet.
    static constexpr std::uint64_t kNoTime = std::numeric_limits<std::uint64_t>::max();

    std::string username;
    std::int32_t score = 0;
    // Race time in ticks of 100 ns when the player last solved a question or ran out of time;
    // the full elapsed count, so a race longer than 7 min 9 s keeps its real time.
    std::uint64_t tick = kNoTime;
    bool isWin = false;
    std::uint32_t createTime = 0;
    std::vector<ResultData> gameResults;
    std::int32_t characterId = 0;

    // The stage the player has reached.
    std::int32_t Index() const { return static_cast<std::int32_t>(gameResults.size()); }
    bool HasTime() const { return tick != kNoTime; }
};
ENGINE_JSON(PlayerInfo, username, score, tick, isWin, createTime, gameResults, characterId)

} // namespace WordWalk
