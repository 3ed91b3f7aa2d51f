#pragma once
#include "games/quiz/word_walk/PlayerInfo.h"

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace WordWalk {

// One row of a ranking: a player's score, or time, and name.
class RankingItem : public engine::MonoBehaviour {
public:
    engine::Ref<engine::Image> avartar; // set in the scene (left as it is)
    engine::Ref<engine::Text> score;    // set in the scene
    engine::Ref<engine::Text> username; // set in the scene

    void SetBastScore(const PlayerInfo& player);
    // A player without a time yet shows "Waiting" and keeps the time text.
    void SetBastTime(const PlayerInfo& player);
};

} // namespace WordWalk
