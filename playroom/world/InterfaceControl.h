#pragma once
#include "backend/scenes/SceneName.h"

#include "engine/core/PerEngine.h"

#include <functional>
#include <optional>
#include <string>

namespace PlayRoom {

// What the playroom's world offers the games played over it. The playroom
// fills these when it is built.
struct InterfaceControl {
    static inline std::function<void(int coins)> createReward;

    // Shows the coin reward at the selected character and credits that many coins;
    // nothing in the client organisation's edition, nothing while unset.
    static void CreateReward(int coins) {
        if (createReward) createReward(coins);
    }

    // Opens a quest's target: a PlayGame quest the scene of one of its game codes picked at
    // random, a ConsumeItem quest the eating game while the selected character is one of the
    // four that eat. A quest that is not available, or names no game with a scene, opens nothing.
    static void GoQuestById(const std::string& questId);
    // The scene of a quest's game code; none for a code of no game.
    static std::optional<SceneName> GameScene(const std::string& gameCode);
};

} // namespace PlayRoom

// A new engine starts with this seam as the program started.
inline const engine::PerEngineStatics interfaceControlStatics(PlayRoom::InterfaceControl::createReward);
