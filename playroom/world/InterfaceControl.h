#pragma once
#include "engine/core/PerEngine.h"

#include <functional>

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
};

} // namespace PlayRoom

// A new engine starts with this seam as the program started.
inline const engine::PerEngineStatics interfaceControlStatics(PlayRoom::InterfaceControl::createReward);
