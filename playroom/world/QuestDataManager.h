#pragma once
#include "backend/storage/IAccount.h"
#include "foundation/core/Singleton.h"
#include "playroom/world/QuestRecords.h"
#include "playroom/world/RewardData.h"

#include "engine/core/Event.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Zerezore3V {

// The quest tracker: the quest definitions and reward tracks of the built-in
// resources, the child's progress in the save "AllQuestSaved", the day, week and
// schedule rules applied once per start, and the progress operations the games,
// the shop, the chat and the room report to. One tracker serves the whole run; it
// talks to no server. The save is written whenever an operation changed it, when
// the app goes to the background and when the tracker is destroyed (also at
// sign-out), so a killed app keeps its progress.
class QuestDataManager : public Singleton<QuestDataManager>, public IAccount {
public:
    static inline const std::string QuestDataFileName = "QuestDatas";
    static inline const std::string AllQuestSaveFileName = "AllQuestSaved";
    static inline const std::string DailyProgressFileName = "DailyQuestProgress";
    static inline const std::string LearningPathProgressFileName = "LearningPathQuestProgress";
    static inline const std::string TotalRewardFileName = "TotalRewardProgress";
    static inline const std::string SaveFolder = "Resources/Save/";
    static constexpr std::int32_t DayOfWeek = 7;

    std::vector<QuestData> questDatas;
    std::vector<QuestData> availableDatas;
    AllQuestSaveData allSaveQuests;
    std::vector<RewardProgressionData> dailyQuestProgress;
    std::vector<RewardProgressionData> learningPathQuestProgress;
    std::vector<RewardProgressionData> totalRewardProgress;

    // A quest's progress changed: its id, count and whether it is complete.
    engine::Event<const std::string&, std::int32_t, bool> OnQuestProgression;
    engine::Event<const std::string&> OnClaimQuestReward;
    engine::Event<const std::vector<RewardData>&> OnTotalRewardUpdate;

    // Loads the resources and the save and applies the day, week and schedule
    // rules; later calls do nothing.
    void Init();
    // Writes the save, once there is one.
    void Record();
    void ForceDestroy() override;

    // The Period quests of that many days that are available, in resource order.
    std::vector<QuestData> GetQuestPeriod(std::int32_t days);
    // The save records of those quests, in save order; only completed ones when asked.
    std::vector<QuestSaveData> GetSavePeriodQuest(std::int32_t days, bool isComplete);
    // Every unclaimed Limit quest, then the available key quests and daily key quests.
    std::vector<QuestData> GetMainQuest();
    // The save record of a quest; without one a new record is appended and given
    // out, and the answer is false.
    bool TryGetQuestSaveData(const std::string& id, QuestSaveData*& saveData);
    bool TryGetAvailableQuestByType(AchieveCondition::Type type, std::vector<QuestData>& quests) const;
    bool TryGetAvailableQuestById(const std::string& questId, QuestData& quest) const;
    // Whether an available PlayGame quest that counts the game is still open.
    bool IsDailyGameActive(const std::string& gameId);

    // Progress: each fires OnQuestProgression for every quest it changes.
    bool DoPlayGame(const std::string& gameId, std::int32_t score);
    void DoSpeakScore(std::int32_t score);
    void DoCorrectChat(const std::string& questId, bool isCorrect);
    void DoBuyItem(const std::string& itemId, std::int32_t amount);
    void DoConsumeItem(const std::string& itemId, std::int32_t amount);
    // The need by its NeedType value.
    void DoNeedActivity(std::int32_t need);
    void DoContinueLogin(std::int32_t dayCount);

    // The reward tracks: copies of the steps, the points and the live claim states.
    std::vector<RewardProgressionData> DailyQuestProgress() const { return dailyQuestProgress; }
    std::int32_t DailyProgressionPoint() const { return allSaveQuests.daily_point; }
    std::vector<ProgressSaveData>& DailyProgressionSaveDatas() { return allSaveQuests.daily_progresses; }
    std::vector<RewardProgressionData> LearningPathQuestProgress() const { return learningPathQuestProgress; }
    std::vector<ProgressSaveData>& LearningPathProgressionSaveDatas() { return allSaveQuests.learning_path_progresses; }
    std::vector<RewardProgressionData> TotalRewardProgress() const { return totalRewardProgress; }
    std::vector<ProgressSaveData>& TotalProgressionSaveDatas() { return allSaveQuests.total_progresses; }
    std::int32_t TotalProgressionPoint() const { return allSaveQuests.total_point; }

    // Claims a completed, unclaimed quest: applies its points and keys and hands back its whole
    // reward list, whose other rewards the caller gives. False for any other quest.
    bool TryClaimReward(const std::string& questId, std::vector<RewardData>& rewards);
    // Applies a Point or KeyQuest reward; other types do nothing.
    void ClaimInternalQuestReward(const RewardData& reward);
    // The rewards of the reached steps whose claim state of the same point is still open, in
    // track order, without the internal ones; nothing when no step is reached. Only a claim
    // that marks (autoSave) applies the steps' points and keys, so a preview changes nothing.
    std::optional<std::vector<RewardData>> ClaimProgressReward(std::int32_t totalPoint,
                                                               const std::vector<RewardProgressionData>& progress,
                                                               std::vector<ProgressSaveData>& saveProgress,
                                                               bool autoSave);
    bool TryClaimDailyRewards(std::vector<RewardData>& rewards, bool autoSave);
    // The total track always marks its reached steps claimed.
    bool TryClaimTotalReward(std::vector<RewardData>& rewards, bool autoSave);
    // The learning-path track; nothing calls it, and lastLessonId stays -1.
    bool TryClaimLearningPathReward(std::int32_t& lastLessonId, bool autoSave);
    // Announces the rewards of the reached, unclaimed total steps without marking them.
    bool CheckTotalReward();
    // The daily track is full and its last step still waits.
    bool IsDailyQuestComplete() const;
    bool IsQuestAllClaimed() const;

protected:
    void Awake() override;
    void OnApplicationPause(bool paused) override;
    void OnDestroy() override;

private:
    void ClearSaveDailyQuest();
    void ClearSaveWeeklyQuest();
    void ClearScheduleQuest();
    void Refresh();
    std::vector<QuestData> FilterAvailableQuestByType(ActiveCondition::Type type, std::int32_t limit);
    bool FilterActiveConditionType(ActiveCondition::Type type, const QuestData& quest);
    void ProcessExchangeItem(AchieveCondition::Type type, const std::string& itemId, std::int32_t amount);
    // The record of the quest without making one.
    const QuestSaveData* FindSave(const std::string& id) const;
    const QuestData* FindDefinition(const std::string& id) const;
    // Removes the records whose definition matches.
    template <typename Match>
    void RemoveSaves(Match match);
    // Counts one more on the record and fires the event; completed stays once set.
    void Count(const std::string& id, std::int32_t add, std::int32_t goal, bool reachExactly);
    void Fire(const QuestSaveData& record);

    bool loaded = false;
};

} // namespace Zerezore3V
