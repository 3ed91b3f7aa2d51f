#pragma once
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

#include <cstdint>

class Bait;
class BallSpeedUp;
class Blind;
class ScaleDown;
class SlowDown;
namespace engine {
class Text;
} // namespace engine

namespace SoccerGame {

class SoccerGameManager;

// The soccer game's balance label and the numbers on the skill buttons; it stores the child's
// game state at the end.
class PlayerManager : public engine::MonoBehaviour {
public:
    // Set in the scene.
    engine::Ref<engine::Text> currentCoin;
    engine::Ref<engine::Text> slowDownText, speedUpText, scaleDownText, blindText, baitText;
    std::int32_t slowDownCurrent = 0, speedUpCurrent = 0, scaleDownCurrent = 0, blindCurrent = 0, baitCurrent = 0;
    engine::Ref<SlowDown> slowDown;
    engine::Ref<BallSpeedUp> speedUp;
    engine::Ref<ScaleDown> scaleDown;
    engine::Ref<Blind> blind;
    engine::Ref<Bait> bait;
    engine::Ref<SoccerGameManager> manager;

    // The balance label's whole number (0 when it holds none), and a number written into it.
    std::int32_t CurrentCoins() const;
    void CurrentCoins(std::int32_t value);

    void SetupChildrenData();
    // The wallet's balance into the label, then the skills it cannot buy greyed.
    void Refresh();
    // Sends the child's whole game state.
    void SaveData();

protected:
    void Awake() override;
    void Start() override;
};

} // namespace SoccerGame
