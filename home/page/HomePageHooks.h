#pragma once
#include "learning/HomeCellData.h"

#include <functional>

#include "engine/core/PerEngine.h"

// What the home page's shortcut tiles ask of the part of the app that owns
// the daily quests; set by that subsystem. Unset, it does the plain thing
// noted beside it.
struct HomePageHooks {
    // Whether a daily quest is open for the destination (unset: no).
    static inline std::function<bool(GameDirectorType type)> isDailyGameActive;
};

// A new engine starts with this seam as the program started.
inline const engine::PerEngineStatics homePageHooksStatics(HomePageHooks::isDailyGameActive);
