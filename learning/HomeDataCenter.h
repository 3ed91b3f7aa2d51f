#pragma once
#include "backend/storage/IAccount.h"
#include "foundation/core/Singleton.h"
#include "learning/ActivityDataManager.h"
#include "learning/HomeCellData.h"
#include "learning/download/VideoDownloader.h"

#include "engine/core/Event.h"
#include "engine/core/Task.h"
#include "engine/json/OrderedMap.h"

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

// The data of the home page and the child's place in it: the topics, the
// flat list of all groups, the cells of the current group and the cell being
// played. Loads in stages from the server, computes completion and levels,
// chooses the next group and cell, and tells the games whether they were
// started from a home cell. The shared instance survives scene changes until
// sign-out.
//
// GroupList, TopicData and the levels' topics point into TopicList, which is
// loaded once per life of the object and never changed in size afterwards.
class HomeDataCenter : public Singleton<HomeDataCenter>, public IAccount {
public:
    struct LevelData {
        std::int32_t level = 0;
        float percent = 0.0f;  // mean of its topics when the list was built
        std::vector<HomeTopicData*> topics;
    };

    static inline std::int32_t MaxTopicPerLevel = 100;
    static constexpr float PERCENT_PASS_STANDARD = 70.0f;
    // NextGroup gives up drawing after this many tries and keeps the current group.
    static constexpr std::int32_t kMaxGroupDraws = 200;
    // The current group may be drawn this many times before it is accepted like any other.
    static constexpr std::int32_t kCurrentGroupDraws = 5;

    // Resets the home page's cell-group animation; the home subsystem sets it.
    static inline std::function<void()> resetCellGroupAnimation;

    engine::Event<> OnAdvanceProgress;
    // Video address to (level, unit, lesson) of the first cell of a group that used it; never cleared.
    engine::OrderedMap<std::string, std::array<std::int32_t, 3>> uriWithIndex;

    // Loads what is missing and calls back once the current group's cells are
    // ready; returns at once. A failure ends the load without the callback.
    void Init(std::function<void()> callback, bool forceReload);

    // The running game was started from a home cell: the home page is shown
    // and the play mode is the learning path.
    bool IsRedirect() const;
    bool CanNextGroup() const { return topicPassStandard_ && !isOutOfRangeGroup_; }
    bool IsNextLevel() const { return currentLevel_ > lastLevel; }
    bool IsNextTopic() const { return currentTopicIndex > lastTopicIndex; }
    // The current topic's position within its level.
    std::int32_t CurrentTopicIndex() const { return currentTopicIndex % MaxTopicPerLevel; }
    // Built on first use, then returned unchanged.
    const std::vector<LevelData>& AllLevels();
    // Selects a cell; an activity cell restarts at its first game.
    void ActiveCellIndex(std::int32_t index);

    bool IsActive() const { return _isActive; }
    void IsActive(bool value) { _isActive = value; }
    const std::string& ActiveTopicQuiz() const { return _topicQuiz; }
    void ActiveTopicQuiz(const std::string& value) { _topicQuiz = value; }
    std::vector<HomeCellData>& Cells() { return _cells; }
    HomeTopicData* TopicData() const { return topicData_; }
    const std::optional<std::string>& LastCellIdPlayed() const { return lastCellIdPlayed_; }
    void LastCellIdPlayed(std::optional<std::string> value) { lastCellIdPlayed_ = std::move(value); }
    const std::vector<HomeGroupData*>& GroupList() const { return groupList_; }
    const std::optional<std::vector<HomeTopicData>>& TopicList() const { return topicList_; }
    float progressTopicPercent() const { return progressTopicPercent_; }
    bool topicPassStandard() const { return topicPassStandard_; }
    bool isOutOfRangeGroup() const { return isOutOfRangeGroup_; }
    std::int32_t CurrentLevel() const { return currentLevel_; }

    // The cell being played; none when the index is outside the cells.
    HomeCellData* GetActiveCellData();
    // Position of the cell, or of one with its id; -1 when absent.
    std::int32_t IndexOf(const HomeCellData& cell) const;
    std::int32_t GetGroupIndexById(const std::string& groupId) const;
    std::int32_t FindCurrentTopicIndex() const;
    HomeTopicData* FindTopicData();
    bool IsPlayedCellData(const std::string& id) const;

    // One group, or with -1 every group, every topic and then the levels.
    void CalculatePercentComplete(std::int32_t groupIndex);
    float CalculateTopicProgress();
    void CalculateLevelComplete();

    // The stored home progress; each change is sent to the server at once.
    static void SetGroupIndex(std::int32_t index);
    static void AddPlayedCellData(const std::string& id);
    static std::int32_t GroupIndex();

    void NextGroup();
    void IncreaseGroupIndex();
    void DecreaseGroupIndex();
    void UpdateLevel() { lastLevel = currentLevel_; }
    void UpdateTopic() { lastTopicIndex = currentTopicIndex; }

    // The cell to play after the active one; -1 when none.
    std::int32_t CanNextCellAvailableIndex() const;
    // True when the active cell has no further game; otherwise moves an
    // activity cell to its next game and calls back with whether that game
    // plays in the video-lesson scene already open.
    bool AdvaceActivity(std::function<void(bool)> callback);

    // The videos of the cells' lessons not yet on the device, keyed by
    // (level, unit, lesson, -1) so that the cells of one lesson share a list.
    static VideoDownloader::VideoLinks GetAvaliableVideoLinksInGroup(const std::vector<HomeCellData>& cells);
    // (file name, level, unit, lesson) of a cell video; ("", -1, -1, -1) for an unknown address.
    std::tuple<std::string, std::int32_t, std::int32_t, std::int32_t> GetSaveLocationFromUri(const std::string& uri) const;

    void ForceDestroy() override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    engine::Task<void> Load(std::function<void()> callback, bool forceReload);
    // Stores the topics, checks their groups, numbers their levels and builds the group list.
    void TakeTopics(std::vector<HomeTopicData> topics, const std::vector<ActivityDataManager::LevelMapping>& levels);
    // Keeps the showable cells of a group's answer, logging the others.
    static std::vector<HomeCellData> ShowableCells(std::vector<HomeCellData> cells);
    void MapVideoAddresses();
    static void StoreGameData();

    bool _isActive = false;
    std::string _topicQuiz;
    std::int32_t _activeCellIndex = 0;
    std::vector<HomeCellData> _cells;
    HomeTopicData* topicData_ = nullptr;
    std::optional<std::string> lastCellIdPlayed_;
    std::vector<HomeGroupData*> groupList_;
    std::optional<std::vector<HomeTopicData>> topicList_;
    float progressTopicPercent_ = 0.0f;
    bool topicPassStandard_ = false;
    bool isOutOfRangeGroup_ = false;
    std::int32_t currentLevel_ = 0;
    std::int32_t lastLevel = 0;
    std::int32_t currentTopicIndex = 0;
    std::int32_t lastTopicIndex = -1;
    std::optional<std::vector<LevelData>> levelDatas;
};
