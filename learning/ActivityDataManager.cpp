#include "learning/ActivityDataManager.h"

#include "backend/analytics/AnalyticsManager.h"
#include "backend/localization/StringExtension.h"
#include "backend/net/VorlexNetworkManager.h"
#include "backend/scenes/LoadingSceneManager.h"
#include "backend/startup/GameConfig.h"
#include "backend/storage/LocalDataPlayer.h"
#include "backend/storage/PlayerDataManager.h"
#include "foundation/ui/VorlexDialog.h"
#include "foundation/utility/QuorSafetyAction.h"
#include "learning/ActivityDataCenter.h"
#include "learning/DailyQuestActivityDataManager.h"

#include "engine/core/Debug.h"
#include "engine/core/Object.h"
#include "engine/json/JsonUtility.h"
#include "engine/prefs/PlayerPrefs.h"

#include <algorithm>
#include <memory>

namespace {

template <typename T>
std::int32_t Count(const std::vector<T>& list) {
    return static_cast<std::int32_t>(list.size());
}

template <typename T>
T* At(std::vector<T>& list, std::int32_t index) {
    return index >= 0 && index < Count(list) ? &list[static_cast<std::size_t>(index)] : nullptr;
}

// The parent account for the analytics end events; an empty record when none is stored.
std::shared_ptr<UserData> AccountRecord() {
    auto account = LocalDataPlayer::UserData();
    return account ? account : std::make_shared<UserData>();
}

// Completes a task with the first answer of a request.
template <typename T>
std::function<void(T)> Completion(engine::TaskCompletionSource<T> source) {
    return [source](T answer) mutable { source.SetResult(std::move(answer)); };
}

} // namespace

void ActivityDataManager::Awake() {
    if (Instance() == this) engine::Object::DontDestroyOnLoad(gameObject());
}

ActivityDataManager::UnitInfoType ActivityDataManager::Mode() { return PlayerDataManager::Instance()->unitInfoType; }

engine::Task<bool> ActivityDataManager::Init(bool reloadUser, bool) {
    engine::Ref<ActivityDataManager> self = this;
    if (!LocalDataPlayer::ChildrenProfile()) {
        if (auto* loading = LoadingSceneManager::Instance()) loading->LoadScene(SceneName::Onboarding);
        co_return false;
    }
    if (auto gameData = LocalDataPlayer::ChildrenGameData()) _levelIndex = gameData->levelIndex;
    if (isDebugMode) co_return true;
    if (reloadUser) isUserLoaded = false;
    const bool storyLoaded = isMasterLoaded[static_cast<std::size_t>(MasterDataType::STORY_GAME)];
    if (storyLoaded && isUserLoaded) co_return true;
    auto* net = VorlexNetworkManager::Instance();
    if (!net) {
        engine::Debug::LogError("ActivityDataManager.Init: no REST client");
        co_return false;
    }

    engine::TaskCompletionSource<std::optional<std::string>> userAnswer;
    net->GetUserLearningPath(Completion(userAnswer));
    const std::optional<std::string> user = co_await userAnswer.task();
    if (!self) co_return false;
    isUserLoaded = true;
    if (!user || user->empty()) co_return false;
    auto completed = engine::JsonUtility::FromJson<std::vector<std::string>>(*user);
    if (!completed) {
        engine::Debug::LogError("******LoadUser: " + completed.error());
        co_return false;
    }
    userActivitysData = std::move(*completed);
    engine::Debug::Log("******LoadUser:" + std::to_string(userActivitysData.size()));
    if (storyLoaded) co_return true;

    engine::TaskCompletionSource<std::string> storyAnswer;
    net->GetStoryGame(Completion(storyAnswer));
    const std::string story = co_await storyAnswer.task();
    if (!self) co_return false;
    isMasterLoaded[static_cast<std::size_t>(MasterDataType::STORY_GAME)] = true;
    auto lessons = engine::JsonUtility::FromJson<std::vector<LessonInfo>>(story);
    if (story.empty() || !lessons) {
        VorlexDialog::Show(VorlexDialog::Type::System, StringExtension::Translate("Empty Data [StoryGame]"),
                           VorlexDialog::ButtonType::SubmitOnly, [] {
                               if (auto* loading = LoadingSceneManager::Instance())
                                   loading->LoadScene(LoadingSceneManager::GetCurrentScene());
                           }, {});
        co_return true;
    }
    auto& stories = ActivityDataCenter::Instance()->GetStoryData();
    if (stories.size() < 2) stories.resize(2);
    stories[static_cast<std::size_t>(PlaygroundStoryType::GAME)].lessons = std::move(*lessons);
    co_return true;
}

engine::Task<std::vector<ActivityDataManager::LevelMapping>> ActivityDataManager::GetLevelMapping() {
    auto* net = VorlexNetworkManager::Instance();
    if (!net) co_return std::vector<LevelMapping>{};
    engine::TaskCompletionSource<std::string> answer;
    net->GetMasterLearningPathLevel(Completion(answer));
    auto levels = engine::JsonUtility::FromJson<std::vector<LevelMapping>>(co_await answer.task());
    if (!levels) {
        engine::Debug::LogError("LevelMapping: " + levels.error());
        co_return std::vector<LevelMapping>{};
    }
    co_return std::move(*levels);
}

void ActivityDataManager::GetDataWithMapping(std::int32_t levelIndex, std::function<void(std::int32_t)> callback) {
    LoadLevel(std::max(levelIndex, 0), std::move(callback));
}

engine::Task<void> ActivityDataManager::LoadLevel(std::int32_t levelIndex, std::function<void(std::int32_t)> callback) {
    engine::Ref<ActivityDataManager> self = this;
    if (levelIndex == _activeLevelIndex && !_levelMappings.empty()) {
        QuorSafetyAction::SafeInvoke(callback, Count(_levelMappings));
        co_return;
    }
    _activeLevelIndex = levelIndex;
    engine::PlayerPrefs::SetString(kActiveLevelKey, std::to_string(levelIndex));
    engine::PlayerPrefs::Save();
    auto levels = co_await GetLevelMapping();
    if (!self) co_return;
    _levelMappings = std::move(levels);
    if (_levelMappings.empty()) {
        engine::Debug::LogError("GetDataWithMapping: the server lists no level");
        co_return;
    }
    _activeLevelIndex = std::min(_activeLevelIndex, Count(_levelMappings) - 1);
    const LevelMapping& mapping = _levelMappings[static_cast<std::size_t>(_activeLevelIndex)];
    if (mapping.endIndex - mapping.startIndex < 1) co_return;
    ActivityDataCenter::Instance()->LoadLearningPathData(_activeLevelIndex, false, [self, callback] {
        if (!self) return;
        self->MappingMasterLearningPath();
        QuorSafetyAction::SafeInvoke(callback, Count(self->_levelMappings));
    });
}

void ActivityDataManager::MappingMasterLearningPath() {
    isMasterLoaded[static_cast<std::size_t>(MasterDataType::LEARNINGPATH)] = true;
    MappingData();
}

void ActivityDataManager::MappingData() {
    previousRoot.Reset();
    advanceRoot.Reset();
    for (auto& root : activeRoot) root.Reset();
    const std::string storedId = engine::PlayerPrefs::GetString(kActiveActivityKey);

    auto& player = *PlayerDataManager::Instance();
    const UnitInfoType mode = player.unitInfoType;
    player.unitInfoType = UnitInfoType::LEARNING_PATH;
    previousRoot.activityIndex = -1;

    if (auto* units = UnitsInfo()) {
        for (std::int32_t u = Count(*units) - 1; u >= 0; --u) {
            UnitInfo& unit = (*units)[static_cast<std::size_t>(u)];
            unit.lessonComplete = 0;
            for (std::int32_t l = Count(unit.lessons) - 1; l >= 0; --l) {
                LessonInfo& lesson = unit.lessons[static_cast<std::size_t>(l)];
                lesson.activityComplete = 0;
                for (std::int32_t a = Count(lesson.activities) - 1; a >= 0; --a) {
                    const std::string id = lesson.activities[static_cast<std::size_t>(a)].Id();
                    if (IsCompleted(id)) {
                        ++lesson.activityComplete;
                        if (GetSequenceIndex(u, l, a) >
                            GetSequenceIndex(previousRoot.unitIndex, previousRoot.lessonIndex, previousRoot.activityIndex))
                            previousRoot = {u, l, a, 0};
                    }
                    if (!storedId.empty() && storedId == id) activeRoot[0] = {u, l, a, 0};
                }
                if (lesson.activityComplete == Count(lesson.activities)) ++unit.lessonComplete;
            }
        }
        NumberLessons();
        const RootData& active = activeRoot[0];
        if (active.unitIndex != 0 || active.lessonIndex != 0 || active.activityIndex != 0)
            SetActiveIndexLearningPath(active.unitIndex, active.lessonIndex, active.activityIndex);
        else
            SetActiveIndexLearningPath(previousRoot.unitIndex, previousRoot.lessonIndex, previousRoot.activityIndex + 1);
    } else {
        engine::Debug::LogWarning("MappingData: the active level is not loaded");
    }
    player.unitInfoType = mode == UnitInfoType::DAILY_QUEST ? UnitInfoType::LEARNING_PATH : mode;
}

void ActivityDataManager::NumberLessons() {
    auto* units = UnitsInfo();
    if (!units) return;
    std::int32_t lessonCount = 0;
    for (std::int32_t u = 0; u < Count(*units); ++u) {
        auto& lessons = (*units)[static_cast<std::size_t>(u)].lessons;
        for (std::int32_t l = 0; l < Count(lessons); ++l) {
            LessonInfo& lesson = lessons[static_cast<std::size_t>(l)];
            lesson.structure = {u, l};
            lesson.sequenceIndex = lessonCount++;
            for (std::int32_t a = 0; a < Count(lesson.activities); ++a)
                lesson.activities[static_cast<std::size_t>(a)].structure = {u, l, a};
        }
    }
}

std::vector<UnitInfo>* ActivityDataManager::UnitsInfo() {
    if (Mode() == UnitInfoType::LEARNING_PATH)
        return ActivityDataCenter::Instance()->GetLearningPathData(_activeLevelIndex);
    return &ActivityDataCenter::Instance()->GetStoryData();
}

std::vector<LessonInfo>* ActivityDataManager::GetStoryLessonInfo(PlaygroundStoryType type) {
    UnitInfo* unit = At(ActivityDataCenter::Instance()->GetStoryData(), static_cast<std::int32_t>(type));
    return unit ? &unit->lessons : nullptr;
}

LessonInfo* ActivityDataManager::LessonAt(std::int32_t u, std::int32_t l) {
    auto* units = UnitsInfo();
    UnitInfo* unit = units ? At(*units, u) : nullptr;
    return unit ? At(unit->lessons, l) : nullptr;
}

ActivityInfo* ActivityDataManager::ActivityAt(std::int32_t u, std::int32_t l, std::int32_t a) {
    LessonInfo* lesson = LessonAt(u, l);
    return lesson ? At(lesson->activities, a) : nullptr;
}

bool ActivityDataManager::IsCompleted(const std::string& activityId) const {
    return std::find(userActivitysData.begin(), userActivitysData.end(), activityId) != userActivitysData.end();
}

ActivityDataManager::ActivityState ActivityDataManager::IsPassed(const std::string& activityId, std::int32_t,
                                                                 std::int32_t, std::int32_t) const {
    return IsCompleted(activityId) ? ActivityState::CLEAR : ActivityState::UNLOCK;
}

bool ActivityDataManager::isPlayableActivity(std::int32_t u, std::int32_t l, std::int32_t a) {
    const ActivityInfo* activity = ActivityAt(u, l, a);
    return activity && !activity->skip;
}

std::int32_t ActivityDataManager::GetSequenceIndex(std::int32_t u, std::int32_t l, std::int32_t a) {
    auto* units = UnitsInfo();
    if (!units) return a + 1;
    std::int32_t sequence = 0;
    for (std::int32_t i = 0; i < std::min(u, Count(*units)); ++i)
        for (const auto& lesson : (*units)[static_cast<std::size_t>(i)].lessons) sequence += Count(lesson.activities);
    if (UnitInfo* unit = At(*units, u))
        for (std::int32_t i = 0; i < std::min(l, Count(unit->lessons)); ++i)
            sequence += Count(unit->lessons[static_cast<std::size_t>(i)].activities);
    return sequence + a + 1;
}

ActivityDataManager::RootData ActivityDataManager::GetAvailableIndex(std::int32_t u, std::int32_t l, std::int32_t a,
                                                                     std::int32_t g, bool isSliceIndex) {
    auto* units = UnitsInfo();
    if (!units || units->empty()) {
        engine::Debug::LogWarning("GetAvailableIndex: no units in this mode");
        return {u, l, a, g};
    }
    u = std::max(u, 0);
    l = std::max(l, 0);
    a = std::max(a, 0);
    while (true) {
        const LessonInfo* lesson = LessonAt(u, l);
        if (!lesson || a >= Count(lesson->activities)) {
            // Past the end of this lesson: the first activity of the next
            // lesson, or of the next unit's first lesson. Empty lessons and
            // units are passed over the same way.
            const UnitInfo* unit = At(*units, u);
            if (unit && l + 1 < Count(unit->lessons)) {
                ++l;
            } else {
                ++u;
                l = 0;
            }
            a = 0;
            g = 0;
            if (u >= Count(*units)) {
                _isGotoNextLevel = true;
                for (u = Count(*units) - 1; u >= 0; --u) {
                    const auto& lessons = (*units)[static_cast<std::size_t>(u)].lessons;
                    for (l = Count(lessons) - 1; l >= 0; --l)
                        if (!lessons[static_cast<std::size_t>(l)].activities.empty())
                            return {u, l, Count(lessons[static_cast<std::size_t>(l)].activities) - 1, 0};
                }
                engine::Debug::LogError("GetAvailableIndex: the level has no activity");
                return {0, 0, 0, 0};
            }
            continue;
        }
        if (!isSliceIndex || isPlayableActivity(u, l, a)) {
            if (GetSequenceIndex(u, l, a) >
                GetSequenceIndex(advanceRoot.unitIndex, advanceRoot.lessonIndex, advanceRoot.activityIndex))
                advanceRoot = {u, l, a, 0};
            return {u, l, a, g};
        }
        ++a;
        g = 0;
    }
}

void ActivityDataManager::SetActiveIndex(std::int32_t u, std::int32_t l, std::int32_t a) {
    _isGotoNextLevel = false;
    switch (Mode()) {
    case UnitInfoType::LEARNING_PATH: SetActiveIndexLearningPath(u, l, a); break;
    case UnitInfoType::PLAYGROUND: SetActiveIndexPlayground(l, a); break;
    default: DailyQuestActivityDataManager::Instance()->SetActiveIndex(l, a); break;
    }
}

void ActivityDataManager::SetActiveIndexLearningPath(std::int32_t u, std::int32_t l, std::int32_t a) {
    if (Mode() != UnitInfoType::LEARNING_PATH || a < 0 || !LessonAt(u, l)) return;
    activeRoot[0] = GetAvailableIndex(u, l, a, 0, false);
    if (const ActivityInfo* active = ActivityAt(activeRoot[0].unitIndex, activeRoot[0].lessonIndex,
                                                activeRoot[0].activityIndex)) {
        engine::PlayerPrefs::SetString(kActiveActivityKey, active->Id());
        engine::PlayerPrefs::Save();
    }
}

void ActivityDataManager::SetActiveIndexPlayground(std::int32_t l, std::int32_t a) {
    if (Mode() != UnitInfoType::PLAYGROUND || storyType == PlaygroundStoryType::NONE) return;
    auto* lessons = GetStoryLessonInfo(storyType);
    LessonInfo* lesson = lessons ? At(*lessons, l) : nullptr;
    if (!lesson || !At(lesson->activities, a)) return;
    activeRoot[static_cast<std::size_t>(storyType) + 1] = {static_cast<std::int32_t>(storyType), l, a, 0};
}

ActivityDataManager::RootData ActivityDataManager::GetActiveIndex() {
    switch (Mode()) {
    case UnitInfoType::LEARNING_PATH: return GetActiveIndexLearningPath();
    case UnitInfoType::PLAYGROUND: {
        if (storyType == PlaygroundStoryType::NONE) return {-1, -1, -1, 0};
        RootData root = activeRoot[static_cast<std::size_t>(storyType) + 1];
        root.unitIndex = static_cast<std::int32_t>(storyType);
        return root;
    }
    case UnitInfoType::ONE_CLICK: return {kOneClickIndex, kOneClickIndex, kOneClickIndex, oneClickGameIndex};
    default: return DailyQuestActivityDataManager::Instance()->GetActivityIndex();
    }
}

ActivityDataManager::RootData ActivityDataManager::GetActiveIndexLearningPath() {
    const RootData& root = activeRoot[0];
    RootData found = GetAvailableIndex(root.unitIndex, root.lessonIndex, root.activityIndex, root.gameIndex, true);
    if (_isGotoNextLevel) return {found.unitIndex, -1, -1, 0};
    return found;
}

std::optional<ActivityInfo> ActivityDataManager::GetActivityInfo() {
    const UnitInfoType mode = Mode();
    if (mode == UnitInfoType::ONE_CLICK) return oneClickActivityData;
    if (mode != UnitInfoType::LEARNING_PATH && mode != UnitInfoType::PLAYGROUND)
        return DailyQuestActivityDataManager::Instance()->GetActivityInfo();
    const RootData index = GetActiveIndex();
    const ActivityInfo* activity = ActivityAt(index.unitIndex, index.lessonIndex, index.activityIndex);
    if (!activity) return std::nullopt;
    return *activity;
}

bool ActivityDataManager::IsMovieScene(const std::string& gameType) {
    return GameConfig::Instance()->GetLoadSceneName(gameType) == SceneName::MovieGame;
}

bool ActivityDataManager::AdvanceActivity(std::function<void(bool)> callback, bool isSkip, bool& firstEndUnit,
                                          bool& firstEndLesson) {
    firstEndUnit = false;
    firstEndLesson = false;
    if (isDebugMode) {
        QuorSafetyAction::SafeInvoke(callback, false);
        return false;
    }
    switch (Mode()) {
    case UnitInfoType::LEARNING_PATH: return AdvanceLearningPath(callback, isSkip, firstEndUnit, firstEndLesson);
    case UnitInfoType::PLAYGROUND: return AdvancePlayground(callback);
    default: {
        auto* quests = DailyQuestActivityDataManager::Instance();
        if (quests->AdvanceActivity()) return true;
        QuorSafetyAction::SafeInvoke(callback, quests->GetGameType() == SceneName::MovieGame);
        return false;
    }
    }
}

bool ActivityDataManager::AdvanceLearningPath(const std::function<void(bool)>& callback, bool isSkip,
                                              bool& firstEndUnit, bool& firstEndLesson) {
    const RootData at = GetActiveIndexLearningPath();
    const ActivityInfo* found = ActivityAt(at.unitIndex, at.lessonIndex, at.activityIndex);
    if (!found || found->game_data.empty()) {
        engine::Debug::LogWarning("AdvanceActivity: no playable activity is active");
        if (_isGotoNextLevel) SaveLevelIndex(_activeLevelIndex + 1);
        return false;
    }
    const ActivityInfo activity = *found;
    // The game index counts within the activity being played, which the
    // search may have found past a skipped one.
    activeRoot[0] = at;
    const std::int32_t games = Count(activity.game_data);
    std::int32_t g = std::clamp(at.gameIndex, 0, games - 1);
    if (isSkip) g = games - 1;
    activeRoot[0].gameIndex = g;
    auto& analytics = *AnalyticsManager::Instance();
    analytics.EndGame(_activeLevelIndex, at.unitIndex, at.lessonIndex, at.activityIndex, g, *AccountRecord());

    if (g + 1 < games) {
        activeRoot[0].AddGameIndex();
        if (_isGotoNextLevel) SaveLevelIndex(_activeLevelIndex + 1);
        QuorSafetyAction::SafeInvoke(callback, IsMovieScene(activity.game_data[static_cast<std::size_t>(g)].game_type));
        return false;
    }

    analytics.EndActivity(_activeLevelIndex, at.unitIndex, at.lessonIndex, at.activityIndex);
    const RootData next = GetAvailableIndex(at.unitIndex, at.lessonIndex, at.activityIndex + 1, 0, true);
    if (GetSequenceIndex(at.unitIndex, at.lessonIndex, at.activityIndex) >
        GetSequenceIndex(previousRoot.unitIndex, previousRoot.lessonIndex, previousRoot.activityIndex))
        previousRoot = at;
    SetActiveIndexLearningPath(next.unitIndex, next.lessonIndex, next.activityIndex);
    if (!isSkip) {
        if (auto* net = VorlexNetworkManager::Instance()) net->SaveUserLearningPath(activity.Id(), {});
        RecordCompleted(activity, at, firstEndUnit, firstEndLesson);
        SaveLevelIndex(_activeLevelIndex);
    }
    if (_isGotoNextLevel) SaveLevelIndex(_activeLevelIndex + 1);
    return true;
}

void ActivityDataManager::RecordCompleted(const ActivityInfo& activity, const RootData& at, bool& firstEndUnit,
                                          bool& firstEndLesson) {
    if (IsCompleted(activity.Id())) return;
    userActivitysData.push_back(activity.Id());
    auto* units = UnitsInfo();
    UnitInfo* unit = units ? At(*units, at.unitIndex) : nullptr;
    LessonInfo* lesson = unit ? At(unit->lessons, at.lessonIndex) : nullptr;
    if (!lesson) return;
    if (++lesson->activityComplete != Count(lesson->activities)) return;
    auto& analytics = *AnalyticsManager::Instance();
    ++unit->lessonComplete;
    analytics.EndLesson(_activeLevelIndex, at.unitIndex, at.lessonIndex);
    firstEndLesson = true;
    if (unit->lessonComplete != Count(unit->lessons)) return;
    engine::Debug::Log("Analytics End Unit:" + std::to_string(at.unitIndex + 1));
    analytics.EndUnit(_activeLevelIndex, at.unitIndex);
    firstEndUnit = true;
    _endedUnit = *unit;
    const bool levelEnded = std::all_of(units->begin(), units->end(), [](const UnitInfo& each) {
        return each.lessonComplete == Count(each.lessons);
    });
    if (levelEnded) {
        engine::Debug::Log("Analytics End Level:" + std::to_string(_activeLevelIndex + 1));
        analytics.EndLevel(_activeLevelIndex);
    }
    ActivityDataCenter::Instance()->CalculateCompleteActivity();
}

bool ActivityDataManager::AdvancePlayground(const std::function<void(bool)>& callback) {
    if (storyType == PlaygroundStoryType::NONE) return false;
    RootData& root = activeRoot[static_cast<std::size_t>(storyType) + 1];
    auto* lessons = GetStoryLessonInfo(storyType);
    LessonInfo* lesson = lessons ? At(*lessons, root.lessonIndex) : nullptr;
    const ActivityInfo* activity = lesson ? At(lesson->activities, root.activityIndex) : nullptr;
    if (!activity || activity->game_data.empty()) {
        engine::Debug::LogWarning("AdvanceActivity: no story activity is active");
        return false;
    }
    const auto type = static_cast<std::int32_t>(storyType);
    auto& analytics = *AnalyticsManager::Instance();
    analytics.EndStoryGame(type, root.lessonIndex, root.activityIndex, root.gameIndex, *AccountRecord());
    if (root.gameIndex + 1 >= Count(activity->game_data)) {
        if (auto* net = VorlexNetworkManager::Instance()) {
            if (storyType == PlaygroundStoryType::GAME) net->SaveUserStoryGame(activity->Id(), {});
            if (storyType == PlaygroundStoryType::VIDEO) net->SaveUserStoryVideo(activity->Id(), {});
        }
        analytics.EndStoryActivity(type, root.lessonIndex, root.activityIndex);
        return true;
    }
    const std::string finishedType = activity->game_data[static_cast<std::size_t>(root.gameIndex)].game_type;
    root.AddGameIndex();
    QuorSafetyAction::SafeInvoke(callback, IsMovieScene(finishedType));
    return false;
}

void ActivityDataManager::SaveLevelIndex(std::int32_t levelIndex) {
    if (!_levelMappings.empty()) levelIndex = std::min(levelIndex, Count(_levelMappings) - 1);
    if (levelIndex <= _levelIndex) return;
    _levelIndex = levelIndex;
    auto gameData = LocalDataPlayer::ChildrenGameData();
    if (!gameData) return;
    gameData->levelIndex = levelIndex;
    LocalDataPlayer::ChildrenGameData(gameData);
    if (auto* net = VorlexNetworkManager::Instance()) net->UpdateChildGameData(*gameData, {});
}

void ActivityDataManager::OneClickActivityData(ActivityInfo value) {
    oneClickActivityData = std::move(value);
    oneClickGameIndex = 0;
}

void ActivityDataManager::ClearSaveData() {
    engine::PlayerPrefs::DeleteKey(kActiveLevelKey);
    engine::PlayerPrefs::DeleteKey(kActiveActivityKey);
    engine::PlayerPrefs::Save();
    _levelMappings.clear();
    isMasterLoaded.fill(false);
}

void ActivityDataManager::ForceDestroy() { engine::Object::Destroy(gameObject()); }
