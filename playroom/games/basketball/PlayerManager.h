#pragma once
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

#include <cstdint>

namespace engine {
class Text;
} // namespace engine

namespace Basketball {

// The basketball game's balance label (the wallet's jewels, outside the school mode) and the
// sending of the child's game data with the tutorial's flag.
class PlayerManager : public engine::MonoBehaviour {
public:
    // Set in the scene.
    engine::Ref<engine::Text> currentCoin;
    std::int32_t slowDownCurrent = 0, speedUpCurrent = 0, scaleDownCurrent = 0, blindCurrent = 0, baitCurrent = 0;

    // The balance label's whole number (0 when it holds none), and a number written into it.
    std::int32_t CurrentCoins() const;
    void CurrentCoins(std::int32_t value);

    void Refresh();
    // Sends the child's whole game data, the tutorial's flag as the cache holds it.
    void SaveData();

protected:
    void Start() override;
};

} // namespace Basketball
