#pragma once
#include "backend/storage/IAccount.h"
#include "foundation/core/Singleton.h"
#include "learning/UnitInfo.h"
#include "seams/learning/UnitInfoType.h"

#include "engine/core/Task.h"
#include "engine/json/JsonMapping.h"
#include "engine/json/OrderedMap.h"
#include "engine/text/EnumNames.h"

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <tuple>
#include <string>
#include <vector>

// The child's place in the learning path: the completed activities, the
// active position of every play mode, and the loading of the level, the
// progress and the story games from the server. The shared instance survives
// scene changes.
class ActivityDataManager : public Singleton<ActivityDataManager>, public IAccount {
public:
    using UnitInfoType = ActivityUnitInfoType;
    enum class PlaygroundStoryType { NONE = -1, GAME = 0, VIDEO = 1 };
    enum class MasterDataType { LEARNINGPATH = 0, STORY_GAME = 1, STORY_VIDEO = 2, Count = 3 };
    enum class ActivityState { LOCK = 1, UNLOCK = 2, CLEAR = 3 };

    // A position (unit, lesson, activity, game), zero-based.
    struct RootData {
        std::int32_t unitIndex = 0;
        std::int32_t lessonIndex = 0;
        std::int32_t activityIndex = 0;
        std::int32_t gameIndex = 0;

        void Reset() { *this = RootData{}; }
        void AddGameIndex() { ++gameIndex; }
        bool operator==(const RootData&) const = default;
    };

    // One level: the units [startIndex, endIndex) of the master learning path.
    struct LevelMapping {
        std::string name;
        std::int32_t startIndex = 0;
        std::int32_t endIndex = 0;
        std::int32_t length = 0;
    };

    // The fixed position of the one-click mode; its game index is counted apart.
    static constexpr std::int32_t kOneClickIndex = 10000;
    static constexpr const char* kActiveLevelKey = "active_level_index";
    static constexpr const char* kActiveActivityKey = "active_activity_id";

    // Set in the scene: loading and advancing are skipped.
    bool isDebugMode = false;

    // Loads the child's progress and the story games once (again after
    // reloadUser). False without a selected child (onboarding opens) or when
    // the progress answer is empty. reMappingUser is accepted and ignored.
    engine::Task<bool> Init(bool reloadUser, bool reMappingUser);
    // Makes a level active (the last one for an index beyond it), loads its
    // units and maps the progress onto them; the callback gets the number of levels.
    void GetDataWithMapping(std::int32_t levelIndex, std::function<void(std::int32_t)> callback);
    engine::Task<std::vector<LevelMapping>> GetLevelMapping();
    // Loads a level's units for their names without making the level active (the server's
    // level list is read first when none is held); the callback runs once they are there.
    void LoadLevelUnits(std::int32_t levelIndex, std::function<void()> callback);
    void MappingMasterLearningPath();
    // Recounts the completed activities and lessons of the active level and
    // chooses the active activity: the stored one, or the one after the
    // furthest completed one when none is stored or it is the first.
    void MappingData();

    // The units of the current mode: the active level's in the learning path
    // (none before it is loaded), the story units otherwise.
    std::vector<UnitInfo>* UnitsInfo();
    std::vector<LessonInfo>* GetStoryLessonInfo(PlaygroundStoryType type);

    ActivityState IsPassed(const std::string& activityId, std::int32_t u, std::int32_t l, std::int32_t a) const;
    bool isPlayableActivity(std::int32_t u, std::int32_t l, std::int32_t a);
    // 1-based ordinal of the activity over the active level; (0, 0, -1) is 0.
    std::int32_t GetSequenceIndex(std::int32_t u, std::int32_t l, std::int32_t a);
    // The position itself or, past the end of its lesson, the first of the
    // next lesson or unit; with isSliceIndex, activities marked skip are
    // passed over. Past the last unit it sets the next-level flag and answers
    // the level's last activity.
    RootData GetAvailableIndex(std::int32_t u, std::int32_t l, std::int32_t a, std::int32_t g, bool isSliceIndex);

    void SetActiveIndex(std::int32_t u, std::int32_t l, std::int32_t a);
    void SetActiveIndexLearningPath(std::int32_t u, std::int32_t l, std::int32_t a);
    void SetActiveIndexPlayground(std::int32_t l, std::int32_t a);
    RootData GetActiveIndex();
    // (unit, -1, -1, 0) while the next-level flag is set.
    RootData GetActiveIndexLearningPath();
    RootData GetAdvanceIndex() const { return advanceRoot; }
    std::optional<ActivityInfo> GetActivityInfo();

    // Moves past the game just finished. True when the activity has ended;
    // when a next game exists, callback(isStay) runs instead (isStay: the
    // finished game played in the video-lesson scene).
    bool AdvanceActivity(std::function<void(bool)> callback, bool isSkip, bool& firstEndUnit, bool& firstEndLesson);
    // Raises the child's reached level (never past the last level) and sends it.
    void SaveLevelIndex(std::int32_t levelIndex);

    // Lesson videos. Folder and file names count positions from 1.
    struct VideoLink {
        std::string uri;
        std::string name;
        std::string folder;
        bool operator==(const VideoLink&) const = default;
    };
    // Numbers the lessons and activities of the current units by position
    // and indexes the videos of their playable activities.
    void PrepareLessonResource();
    void PrepareResourcePlayground(PlaygroundStoryType type);
    void PrepareResourceDailyQuest();
    // Rebuilds the unit -> lesson numbers map from the folders under "Videos".
    const std::map<std::int32_t, std::vector<std::int32_t>>& MapFilePathStructure();
    // The videos of a lesson (or story activity) not yet on the device, in order.
    std::vector<VideoLink> GetAvaliableVideoLinks(std::int32_t unitIndex, std::int32_t lessonIndex,
                                                  std::int32_t activityIndex);
    // (file name, unit, lesson); ("", -1, -1) for an address the index lacks.
    std::tuple<std::string, std::int32_t, std::int32_t> GetSaveLocationFromUri(const std::string& uri) const;
    std::tuple<std::string, std::int32_t, std::int32_t, std::int32_t> GetSaveLocationFromUriPlayground(
        const std::string& uri) const;
    std::tuple<std::string, std::int32_t, std::int32_t, std::int32_t> GetSaveLocationFromUriDailyQuest(
        const std::string& uri) const;
    static std::string GetVideoSavePath();
    static std::string GetVideoSavePath(std::int32_t levelIndex, std::int32_t unitIndex, std::int32_t lessonIndex);
    std::string GetVideoSavePath(std::int32_t unitIndex, std::int32_t lessonIndex) const;
    std::string GetVideoSavePathPlayground(PlaygroundStoryType type, std::int32_t lessonIndex,
                                           std::int32_t activityIndex) const;
    static std::string VideoUriToName(const std::string& uri);
    // False for a link on the streaming host; else whether it names an mp4 file.
    bool isVideoDownloadAbleLink(const std::string& videoLink);
    // Fetches the delivery hosts from the version data while both are unknown.
    void CheckLoadCloudfront();
    // The trimmed address with every storage host replaced by the download host.
    std::string GetCloudFrontLink(const std::string& uri) const;

    // The storage hosts that downloads replace; the build settings' list until the version data names its own.
    std::vector<std::string> s3VideoLinks = DefaultVideoHosts();
    std::string cloudfront_streaming;
    std::string cloudfront_download;
    engine::OrderedMap<std::string, std::array<std::int32_t, 2>> uriWithIndex;
    std::map<std::array<std::int32_t, 2>, std::vector<std::string>> indexWithUriList;
    engine::OrderedMap<std::string, std::array<std::int32_t, 3>> uriWithIndexPlayground;
    std::map<std::array<std::int32_t, 3>, std::vector<std::string>> indexWithUriListPlayground;
    engine::OrderedMap<std::string, std::array<std::int32_t, 3>> uriWithIndexDailyQuest;
    std::map<std::array<std::int32_t, 3>, std::vector<std::string>> indexWithUriListDailyQuest;
    std::map<std::int32_t, std::vector<std::int32_t>> pathStructure;

    void OneClickActivityData(ActivityInfo value);
    std::int32_t IncreaseOneClickGameIndex() { return ++oneClickGameIndex; }

    RootData& ActiveRoot() { return activeRoot[0]; }
    void ActiveRoot(const RootData& value) { activeRoot[0] = value; }
    // Returns the store to its unloaded state for the next child.
    void ClearSaveData();
    void ForceDestroy() override;

    const std::vector<std::string>& UserActivitysData() const { return userActivitysData; }
    const std::vector<LevelMapping>& LevelMappings() const { return _levelMappings; }
    std::int32_t ActiveLevelIndex() const { return _activeLevelIndex; }
    std::int32_t LevelIndex() const { return _levelIndex; }
    bool IsGotoNextLevel() const { return _isGotoNextLevel; }
    const std::optional<UnitInfo>& EndedUnit() const { return _endedUnit; }
    void EndedUnit(std::optional<UnitInfo> value) { _endedUnit = std::move(value); }
    PlaygroundStoryType StoryType() const { return storyType; }
    void StoryType(PlaygroundStoryType value) { storyType = value; }
    bool IsDebugMode() const { return isDebugMode; }

protected:
    void Awake() override;

private:
    static UnitInfoType Mode();
    // The activity at a position of the current units, or none outside them.
    ActivityInfo* ActivityAt(std::int32_t u, std::int32_t l, std::int32_t a);
    LessonInfo* LessonAt(std::int32_t u, std::int32_t l);
    bool IsCompleted(const std::string& activityId) const;
    engine::Task<void> LoadLevel(std::int32_t levelIndex, std::function<void(std::int32_t)> callback);
    engine::Task<void> LoadUnitsOf(std::int32_t levelIndex, std::function<void()> callback);
    // Init's work, as the manager's own task.
    engine::Task<bool> LoadUserAndStory(bool reloadUser, bool reMappingUser);
    static std::vector<std::string> DefaultVideoHosts();
    bool AdvanceLearningPath(const std::function<void(bool)>& callback, bool isSkip, bool& firstEndUnit,
                             bool& firstEndLesson);
    bool AdvancePlayground(const std::function<void(bool)>& callback);
    void RecordCompleted(const ActivityInfo& activity, const RootData& at, bool& firstEndUnit, bool& firstEndLesson);
    // Counts the completed activity into its lesson and unit and reports the
    // ends it makes; whether the level ended with it.
    bool CountCompleted(const RootData& at, bool& firstEndUnit, bool& firstEndLesson);
    // Whether the scene of a game type is the video-lesson scene.
    static bool IsMovieScene(const std::string& gameType);

    std::vector<std::string> userActivitysData;
    std::array<RootData, 3> activeRoot{};
    RootData previousRoot;
    RootData advanceRoot;
    std::vector<LevelMapping> _levelMappings;
    std::array<bool, 3> isMasterLoaded{};
    bool isUserLoaded = false;
    std::int32_t _levelIndex = 0;
    std::int32_t _activeLevelIndex = 0;
    bool _isGotoNextLevel = false;
    std::optional<UnitInfo> _endedUnit;
    PlaygroundStoryType storyType = PlaygroundStoryType::GAME;
    ActivityInfo oneClickActivityData;
    std::int32_t oneClickGameIndex = 0;
};
ENGINE_JSON(ActivityDataManager::LevelMapping, name, startIndex, endIndex, length)
