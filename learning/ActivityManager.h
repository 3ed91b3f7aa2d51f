#pragma once
#include "backend/scenes/SceneName.h"
#include "foundation/core/Singleton.h"
#include "learning/ActivityDataManager.h"
#include "learning/IActivity.h"
#include "learning/rewards/ActivityReward.h"

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Task.h"

#include <array>
#include <cstdint>
#include <functional>
#include <optional>

// Runs the activity of the scene it lives in: routes a start request to the
// scene the game needs, starts the scene's IActivity when the scene starts,
// and at the end of every game moves on to the next game or closes the
// activity. One lives in each activity scene, on the object that carries the
// scene's IActivity component.
class ActivityManager : public Singleton<ActivityManager> {
public:
    using RootData = ActivityDataManager::RootData;

    std::optional<ActivityInfo> activityInfo;
    // Home-mode rewards since the home scene last started.
    static inline std::int32_t game_count = 0;
    // Scenes whose games end without a coin reward.
    static constexpr std::array<SceneName, 4> playroomGame{SceneName::FlashCardGame, SceneName::RepeatGame,
                                                           SceneName::Trampoline, SceneName::LuckyWheel};

    // Collaborators of the subsystems that own them; an unset one is passed
    // over. loadSubtitle loads the active activity's subtitles and then runs
    // its continuation; saveLearnedData sends the words the finished game
    // taught; showActivityReward shows the coin screen and then the repeat
    // popup for the activity that ended at the given position.
    static inline std::function<void(std::function<void()>)> loadSubtitle;
    static inline std::function<void()> saveLearnedData;
    static inline std::function<void(bool firstEndLesson, RootData position)> showActivityReward =
        ActivityReward::ShowActivityReward;
    // Opens a dictionary cell's word inside the home scene; set by the
    // subsystem that owns the dictionary.
    static inline std::function<void()> openDictionaryWord;
    // The end of a home cell's game moves to its next game or to its reward.
    static inline std::function<void(ActivityManager& manager)> nextHomeCell = ActivityReward::NextHomeCell;
    // Moves a one-click activity on to its next game, calling back with whether
    // that game plays in the open video-lesson scene; true once no game is
    // left. Set by the subsystem that owns the one-click button.
    static inline std::function<bool(const std::function<void(bool)>& callback)> advanceOneClick;

    // Starts the active activity's current game: its first game behind the
    // loading screen, a later one in place when isStay and its scene is open.
    void StartActivity(bool isStay);
    // The end of a game; skipActivity when the child skipped it.
    void NextActivity(bool skipActivity);
    // Init then StartActivity(isStay) on this object's IActivity.
    void ProcessActivity(bool isStay);
    // The scene's IActivity while a game runs; none once its activity has ended.
    IActivity* ActiveActivity() const;

protected:
    void Start() override;

private:
    engine::Task<void> RunOnSceneStart();
    void ChooseScene(const ActivityInfo& activity, std::int32_t gameIndex, bool isStay);
    // Starts the active home cell by its type; other cells are refused with an error.
    void StartHomeCell(bool isStay);
    void SendStartEvents(const RootData& index);
    static bool IsHomeMode();

    engine::Ref<engine::Component> activeActivity;
};
