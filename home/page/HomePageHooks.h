#pragma once
#include "learning/HomeCellData.h"

#include <functional>
#include <vector>

// What the home page's shortcut tiles ask of parts of the app that own the
// daily quests and the home menu carousel. Each is set by the subsystem that
// owns it; an unset one does the plain thing noted beside it.
struct HomePageHooks {
    // Whether a daily quest is open for the destination (unset: no).
    static inline std::function<bool(GameDirectorType type)> isDailyGameActive;
    // The entries of the home menu carousel (unset: nothing).
    static inline std::function<void(const std::vector<HomeMenuData>& entries)> setHomeMenuDatas;
};
