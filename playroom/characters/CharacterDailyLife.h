#pragma once
#include "engine/core/PerEngine.h"

#include <functional>

namespace Zerezore3V {

// The daily needs of the playroom's current character. The playroom fills
// the hook when it is built; unset, no need changes.
struct CharacterDailyLife {
    enum class NeedType { Bladder = 0, Hunger = 1, Energy = 2, Fun = 3, Hygiene = 4 };

    // The percentage of a need's limit a finished game gives to Fun.
    static constexpr float PercentOfFunGame = 50.0f;

    static inline std::function<void(NeedType needType, float percent)> addNeedPercent;

    // Raises the current character's need by `percent` % of that need's limit.
    static void AddNeedPercent(NeedType needType, float percent) {
        if (addNeedPercent) addNeedPercent(needType, percent);
    }
};

} // namespace Zerezore3V

// A new engine starts with this seam as the program started.
inline const engine::PerEngineStatics characterDailyLifeStatics(Zerezore3V::CharacterDailyLife::addNeedPercent);
