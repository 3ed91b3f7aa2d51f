#pragma once
#include "backend/scenes/SceneName.h"
#include "foundation/core/SingletonC.h"
#include "learning/ActivityDataManager.h"
#include "learning/ParentDashBoardData.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

// The daily quests of the parent dashboard, played like the learning path:
// one position (quest, activity, game) for the modes that are neither the
// learning path, the playground nor the one-click mode.
class DailyQuestActivityDataManager : public SingletonC<DailyQuestActivityDataManager> {
public:
    // Loads the dashboard once (again with forceInit); an empty answer changes
    // nothing and does not call back.
    void Init(std::function<void()> callback, bool forceInit);
    const ParentDashBoardData& DashBoardData() const { return _dashBoardData; }

    // None without quests or when the position lies outside them.
    std::optional<ActivityInfo> GetActivityInfo() const;
    // Moves to a quest's activity when it exists; the game index stays.
    void SetActiveIndex(std::int32_t lessonIndex, std::int32_t activityIndex);
    bool isCanAccess(std::int32_t lessonIndex, std::int32_t activityIndex) const;
    // True on the activity's last game; otherwise moves to the next game.
    bool AdvanceActivity();
    // The scene of the current game; none when there is no such game.
    std::optional<SceneName> GetGameType() const;
    // (-1, quest, activity, game).
    ActivityDataManager::RootData GetActivityIndex() const { return _root; }
    static std::string GetVideoSavePath(std::int32_t lessonIndex, std::int32_t activityIndex);
    // Records the active quest for the selected child and calls back on the reply.
    void Save(std::function<void()> callback);

private:
    const DailyQuestData* Quest() const;

    bool _isInit = false;
    ParentDashBoardData _dashBoardData;
    ActivityDataManager::RootData _root{-1, 0, 0, 0};
};
