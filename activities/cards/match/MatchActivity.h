#pragma once
#include "learning/ActivityBehaviour.h"
#include "learning/UnitInfo.h"

#include <cstdint>
#include <string>

// The match activity's game component: it fetches the game, plays one of its
// content sets picked at random ("MC" memory pairs or "CN" connect nodes), and
// moves the lesson on once the game is won.
class MatchActivity : public ActivityBehaviour {
public:
    int32_t numberSelect = 0;

    void Init(ActivityInfo activityInfo) override;
    // Picks the set and hands it to the board; content that cannot be played
    // shows the faulty-content dialog.
    void LoadData(const std::string& rawData, const GameData& gameData);

private:
    bool LoadMatchCard(const std::string& rawData, const GameData& gameData);
    bool LoadConnectNode(const std::string& rawData, const GameData& gameData);
    void OnEnd();

    bool listening_ = false;
};
