/*
 * Keeps the learner's place in the lessons, stories and quests and moves it on when a game ends.
 * Loading a level fetches the level list and the units, after which MappingData rebuilds the
 * counts, the video indexes and the active position from the completed ids. The current mode, held
 * by PlayerDataManager, selects which units and which position the methods work on, so it must be
 * right before they are called. Advancing goes game by game, then to the next activity, and
 * records finished activities on the server and locally.
 */
#include "learning/ActivityDataManager.h"

#include "backend/analytics/AnalyticsManager.h"
#include "backend/localization/StringExtension.h"
#include "backend/net/VorlexNetworkManager.h"
#include "backend/scenes/LoadingSceneManager.h"
#include "backend/startup/GameConfig.h"
#include "backend/startup/VorlexVersions.h"
#include "backend/storage/LocalDataPlayer.h"
#include "backend/storage/PlayerDataManager.h"
#include "foundation/ui/VorlexDialog.h"
#include "foundation/utility/QuorSafetyAction.h"
#include "learning/ActivityDataCenter.h"
#include "learning/DailyQuestActivityDataManager.h"
#include "learning/HomeDataCenter.h"
#include "speech/recognition/SttManager.h"
#include "backend/notifications/MonitoringEventCenter.h"

#include "engine/app/Application.h"
#include "engine/app/BuildSettings.h"
#include "engine/core/Debug.h"
#include "engine/core/OwnerBound.h"
#include "engine/files/Files.h"
#include "engine/core/Object.h"
#include "engine/json/JsonUtility.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/text/Strings.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <regex>
#include <memory>

namespace {

template <typename T>
std::int32_t Count(const std::vector<T>& list) {
    return static_cast<std::int32_t>(list.size());
}

// The bounds check behind the index lookups here: -1, or an index equal to the size, gives null
// instead of reading outside the list.
template <typename T>
T* At(std::vector<T>& list, std::int32_t index) {
    return index >= 0 && index < Count(list) ? &list[static_cast<std::size_t>(index)] : nullptr;
}

// The parent account for the analytics end events; an empty record when none is stored.
std::shared_ptr<UserData> AccountRecord() {
    auto account = LocalDataPlayer::UserData();
    return account ? account : std::make_shared<UserData>();
}

// The number a text starts with; none when it starts with no digit.
std::optional<std::int32_t> LeadingNumber(const std::string& text) {
    // Text after the number is ignored, so "12b" gives 12. A leading space or plus sign gives
    // none, as does a number too large for 32 bits.
    std::int32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end == text.data()) return std::nullopt;
    return value;
}

// Adds the clips of an activity's games to an address -> first position index
// and to the position's address list (repeats kept).
template <typename Key>
void IndexVideos(const ActivityInfo& activity, const Key& key, engine::OrderedMap<std::string, Key>& uriIndex,
                 std::map<Key, std::vector<std::string>>& lists) {
    for (const GameData& game : activity.game_data)
        for (const VideoData& clip : game.video_data) {
            if (clip.video_uri.empty()) continue;
            // The first position wins. A clip used in lessons 0 and 2 is indexed under lesson 0
            // but listed for both, so lookups by address lead to one folder.
            if (!uriIndex.contains(clip.video_uri)) uriIndex.insert_or_assign(clip.video_uri, key);
            lists[key].push_back(clip.video_uri);
        }
}

// The file name and (unit, lesson, activity) of a story or quest video; ("", -1, -1, -1) when unknown.
std::tuple<std::string, std::int32_t, std::int32_t, std::int32_t> StoryLocation(
    const engine::OrderedMap<std::string, std::array<std::int32_t, 3>>& index, const std::string& uri) {
    const auto at = index.find(uri);
    if (at == index.end()) return {"", -1, -1, -1};
    return {ActivityDataManager::VideoUriToName(uri), at->second[0], at->second[1], at->second[2]};
}

// Completes a task with the first answer of a request.
template <typename T>
std::function<void(T)> Completion(engine::TaskCompletionSource<T> source) {
    // The callback may run after the caller is suspended, so it carries its own copy of the
    // source; that copy completes the task the caller awaits.
    return [source](T answer) mutable { source.SetResult(std::move(answer)); };
}

} // namespace

void ActivityDataManager::Awake() {
    if (Instance() != this) return;
    engine::Object::DontDestroyOnLoad(gameObject());
    // The speech facade names the best recording of a word after the lesson game being played.
    SttManager::ActiveLessonGame() = []() -> std::optional<SttManager::SoundRecordGame> {
        // In home mode the played game comes from a home cell and not from the lesson position, so
        // no lesson game is named.
        if (!IsLive() || (HomeDataCenter::IsLive() && HomeDataCenter::Instance()->IsRedirect())) return std::nullopt;
        ActivityDataManager& data = *Instance();
        const std::vector<UnitInfo>* units = data.UnitsInfo();
        const RootData index = data.GetActiveIndex();
        const auto at = [](const auto& list, std::int32_t i) {
            return i >= 0 && static_cast<std::size_t>(i) < list.size();
        };
        // Each index is tested before it is used, because GetActiveIndex can answer -1, for
        // example past the end of a level or with no story chosen.
        if (!units || !at(*units, index.unitIndex)) return std::nullopt;
        const UnitInfo& unit = (*units)[static_cast<std::size_t>(index.unitIndex)];
        if (!at(unit.lessons, index.lessonIndex)) return std::nullopt;
        const LessonInfo& lesson = unit.lessons[static_cast<std::size_t>(index.lessonIndex)];
        if (!at(lesson.activities, index.activityIndex)) return std::nullopt;
        const ActivityInfo& activity = lesson.activities[static_cast<std::size_t>(index.activityIndex)];
        if (!at(activity.game_data, index.gameIndex)) return std::nullopt;
        return SttManager::SoundRecordGame{unit._id.value_or(""), lesson._id.value_or(""), activity.Id(),
                                           activity.game_data[static_cast<std::size_t>(index.gameIndex)].game_id};
    };
}

ActivityDataManager::UnitInfoType ActivityDataManager::Mode() { return PlayerDataManager::Instance()->unitInfoType; }

engine::Task<bool> ActivityDataManager::Init(bool reloadUser, bool reMappingUser) {
    return StartTask(LoadUserAndStory(reloadUser, reMappingUser));
}

// Loads the completed ids first and then the story lessons, one request after the other. The
// result is false without a child profile, a network manager or a readable list of ids. An empty
// or unreadable story answer shows a dialog and still gives true, as the learning path can go on
// without stories.
engine::Task<bool> ActivityDataManager::LoadUserAndStory(bool reloadUser, bool) {
    if (!LocalDataPlayer::ChildrenProfile()) {
        if (auto* loading = LoadingSceneManager::Instance()) loading->LoadScene(SceneName::Onboarding);
        co_return false;
    }
    // Read before the early returns, so the saved level is taken over even when nothing needs
    // loading.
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
    isUserLoaded = true;
    // The ids held so far stay in place when the answer is missing or empty.
    if (!user || user->empty()) co_return false;
    auto completed = engine::JsonUtility::FromJson<std::vector<std::string>>(*user);
    if (!completed) {
        engine::Debug::LogError("******LoadUser: " + completed.error());
        co_return false;
    }
    userActivitysData = std::move(*completed);
    engine::Debug::Log("******LoadUser:" + std::to_string(userActivitysData.size()));
    if (storyLoaded) co_return true;
    // The story lessons come afresh, so their video indexes are rebuilt with them.
    uriWithIndexPlayground.clear();
    indexWithUriListPlayground.clear();

    engine::TaskCompletionSource<std::string> storyAnswer;
    net->GetStoryGame(Completion(storyAnswer));
    const std::string story = co_await storyAnswer.task();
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
    // Must follow the assignment above, because it reads the lessons back from the story unit. It
    // adds to the indexes without clearing them; they were cleared before the request.
    PrepareResourcePlayground(PlaygroundStoryType::GAME);
    co_return true;
}

// An empty list is how failure is reported, whether the network manager is missing or the answer
// is unreadable, so callers test for empty.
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
    StartTask(LoadLevel(std::max(levelIndex, 0), std::move(callback)));
}

void ActivityDataManager::LoadLevelUnits(std::int32_t levelIndex, std::function<void()> callback) {
    StartTask(LoadUnitsOf(levelIndex, std::move(callback)));
}

// Loads a level's units without making it the active level. The level list is fetched when none is
// held yet, and a level outside it ends here without the callback.
engine::Task<void> ActivityDataManager::LoadUnitsOf(std::int32_t levelIndex, std::function<void()> callback) {
    if (_levelMappings.empty()) _levelMappings = co_await GetLevelMapping();
    if (levelIndex < 0 || levelIndex >= Count(_levelMappings)) co_return;
    ActivityDataCenter::Instance()->LoadLearningPathData(levelIndex, false, std::move(callback));
}

// Makes a level active and loads it. The callback receives the number of levels; it is not called
// when the server lists none or the level's range is empty.
engine::Task<void> ActivityDataManager::LoadLevel(std::int32_t levelIndex, std::function<void(std::int32_t)> callback) {
    // The level is already active and the list is held, so nothing is fetched or mapped again.
    // After ClearSaveData the list is empty and the same level goes through the full load.
    if (levelIndex == _activeLevelIndex && !_levelMappings.empty()) {
        QuorSafetyAction::SafeInvoke(callback, Count(_levelMappings));
        co_return;
    }
    _activeLevelIndex = levelIndex;
    engine::PlayerPrefs::SetString(kActiveLevelKey, std::to_string(levelIndex));
    engine::PlayerPrefs::Save();
    auto levels = co_await GetLevelMapping();
    _levelMappings = std::move(levels);
    if (_levelMappings.empty()) {
        engine::Debug::LogError("GetDataWithMapping: the server lists no level");
        co_return;
    }
    // The requested level can be checked only now that the list is known: level 7 of 5 becomes 4.
    _activeLevelIndex = std::min(_activeLevelIndex, Count(_levelMappings) - 1);
    const LevelMapping& mapping = _levelMappings[static_cast<std::size_t>(_activeLevelIndex)];
    if (mapping.endIndex - mapping.startIndex < 1) co_return;
    ActivityDataCenter::Instance()->LoadLearningPathData(
        _activeLevelIndex, false, engine::BindTo(this, [this, callback] {
            // Runs before the callback, so the caller finds the active position and the counts
            // already set.
            MappingMasterLearningPath();
            QuorSafetyAction::SafeInvoke(callback, Count(_levelMappings));
        }));
}

void ActivityDataManager::MappingMasterLearningPath() {
    isMasterLoaded[static_cast<std::size_t>(MasterDataType::LEARNINGPATH)] = true;
    MappingData();
}

// Rebuilds the learner's state for the active level from the completed ids. One walk over the
// activities recounts lessons and units, finds the furthest completed activity and looks for the
// stored active one. The video indexes follow, and last the active position is chosen.
void ActivityDataManager::MappingData() {
    previousRoot.Reset();
    advanceRoot.Reset();
    for (auto& root : activeRoot) root.Reset();
    // Read up front, because SetActiveIndexLearningPath at the end writes this same key.
    const std::string storedId = engine::PlayerPrefs::GetString(kActiveActivityKey);

    auto& player = *PlayerDataManager::Instance();
    const UnitInfoType mode = player.unitInfoType;
    // UnitsInfo, the index builders and SetActiveIndexLearningPath all follow the current mode. In
    // another mode they would work on the story units or return without doing anything, so the
    // mode is switched for the time of the mapping and set again at the end.
    player.unitInfoType = UnitInfoType::LEARNING_PATH;
    // One before the first activity. In the first lesson of the first unit, GetSequenceIndex then
    // gives 0, below the first activity's 1, so any completed activity passes the comparison. With
    // nothing completed, the + 1 further down starts at activity 0.
    previousRoot.activityIndex = -1;

    if (auto* units = UnitsInfo()) {
        // The walk goes from the end to the start, so the first completed activity it meets is the
        // furthest one and the comparison turns down those after it.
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
        PrepareLessonResource();
        MapFilePathStructure();
        const RootData& active = activeRoot[0];
        // Position 0, 0, 0 is taken as no stored choice, and the learner then starts after the
        // furthest completed activity. With 1, 2, 3 as the furthest, 1, 2, 4 is asked for; if that
        // lesson has just 4 activities, GetAvailableIndex moves on to the next lesson.
        if (active.unitIndex != 0 || active.lessonIndex != 0 || active.activityIndex != 0)
            SetActiveIndexLearningPath(active.unitIndex, active.lessonIndex, active.activityIndex);
        else
            SetActiveIndexLearningPath(previousRoot.unitIndex, previousRoot.lessonIndex, previousRoot.activityIndex + 1);
    } else {
        engine::Debug::LogWarning("MappingData: the active level is not loaded");
    }
    // Gives back the mode from before the mapping, except that a daily quest ends in the learning
    // path.
    player.unitInfoType = mode == UnitInfoType::DAILY_QUEST ? UnitInfoType::LEARNING_PATH : mode;
}

// Gives lessons and activities their positions and rebuilds the clip indexes of the active level.
// It reads UnitsInfo, so it has to run in learning path mode; without loaded units both indexes
// stay empty.
void ActivityDataManager::PrepareLessonResource() {
    uriWithIndex.clear();
    indexWithUriList.clear();
    auto* units = UnitsInfo();
    if (!units) return;
    std::int32_t lessonCount = 0;
    for (std::int32_t u = 0; u < Count(*units); ++u) {
        auto& lessons = (*units)[static_cast<std::size_t>(u)].lessons;
        for (std::int32_t l = 0; l < Count(lessons); ++l) {
            LessonInfo& lesson = lessons[static_cast<std::size_t>(l)];
            lesson.structure = {u, l};
            // Counts lessons through the whole level: if unit 0 has 3 lessons, the first lesson of
            // unit 1 gets 3.
            lesson.sequenceIndex = lessonCount++;
            for (std::int32_t a = 0; a < Count(lesson.activities); ++a) {
                ActivityInfo& activity = lesson.activities[static_cast<std::size_t>(a)];
                activity.structure = {u, l, a};
                // The clips of skipped activities are left out and so are not offered for
                // download. The position above is set for skipped activities too.
                if (isPlayableActivity(u, l, a)) IndexVideos(activity, std::array{u, l}, uriWithIndex, indexWithUriList);
            }
        }
    }
}

void ActivityDataManager::PrepareResourcePlayground(PlaygroundStoryType type) {
    auto* lessons = GetStoryLessonInfo(type);
    if (!lessons) return;
    // The story type stands first in the key, where the learning path has its unit, so both
    // stories can share one index.
    const auto t = static_cast<std::int32_t>(type);
    for (std::int32_t l = 0; l < Count(*lessons); ++l) {
        auto& activities = (*lessons)[static_cast<std::size_t>(l)].activities;
        for (std::int32_t a = 0; a < Count(activities); ++a)
            IndexVideos(activities[static_cast<std::size_t>(a)], std::array{t, l, a}, uriWithIndexPlayground,
                        indexWithUriListPlayground);
    }
}

// Quests have no unit, so the keys start with -1. GetAvaliableVideoLinks builds the same -1 for
// its lookup; the two must agree or quest clips are not found.
void ActivityDataManager::PrepareResourceDailyQuest() {
    uriWithIndexDailyQuest.clear();
    indexWithUriListDailyQuest.clear();
    const auto& quests = DailyQuestActivityDataManager::Instance()->DashBoardData().daily_quests;
    for (std::int32_t q = 0; q < Count(quests); ++q) {
        const auto& activities = quests[static_cast<std::size_t>(q)].activities;
        for (std::int32_t a = 0; a < Count(activities); ++a)
            IndexVideos(activities[static_cast<std::size_t>(a)], std::array{-1, q, a}, uriWithIndexDailyQuest,
                        indexWithUriListDailyQuest);
    }
}

// Reads the unit and lesson numbers back from the video folders' names. "L1U2Les3" adds lesson 3
// to unit 2, counted from 1 as in the name. The result is cleared in learning path mode; in other
// modes the lessons found are added to what it holds.
const std::map<std::int32_t, std::vector<std::int32_t>>& ActivityDataManager::MapFilePathStructure() {
    const bool learningPath = Mode() == UnitInfoType::LEARNING_PATH;
    if (learningPath) pathStructure.clear();
    const std::string root = GetVideoSavePath();
    if (!engine::Files::FolderExists(root)) engine::Files::CreateFolder(root);
    for (std::string name : engine::Files::List(root)) {
        if (!engine::Files::FolderExists(root + "/" + name)) continue;
        const std::size_t les = name.find("Les");
        if (les == std::string::npos) continue;
        const std::size_t ac = name.find("Ac");
        // True for the kind of folder the mode does not want. The learning path takes names
        // without "Ac", the other modes take names with it, such as "L1U1Les3Ac2".
        if ((ac != std::string::npos) == learningPath) continue;
        // Cuts "L1U1Les3Ac2" down to "L1U1Les3", so both kinds are read the same way below.
        if (ac != std::string::npos) name.resize(ac);
        const std::size_t unitAt = name.find('U');
        // The unit number is the text between the U and "Les", so a U missing or standing after
        // "Les" makes the name unusable.
        if (unitAt == std::string::npos || unitAt > les) continue;
        const std::optional<std::int32_t> unit = LeadingNumber(name.substr(unitAt + 1, les - unitAt - 1));
        const std::optional<std::int32_t> lesson = LeadingNumber(name.substr(les + 3));
        if (unit && lesson) pathStructure[*unit].push_back(*lesson);
    }
    return pathStructure;
}

// Lists the clips that still have to be downloaded for a position; clips whose file exists are
// left out. The learning path answers for the whole lesson and ignores activityIndex, while
// stories and quests need the activity as part of the key.
std::vector<ActivityDataManager::VideoLink> ActivityDataManager::GetAvaliableVideoLinks(std::int32_t unitIndex,
                                                                                        std::int32_t lessonIndex,
                                                                                        std::int32_t activityIndex) {
    std::vector<VideoLink> links;
    auto add = [&](const std::string& uri, const std::string& folder, bool unique) {
        VideoLink link{uri, VideoUriToName(uri), folder};
        // The file name has to be built just as the download saves it, since this test is what
        // keeps a clip from being listed again.
        if (engine::Files::FileExists(folder + "/" + link.name + ".mp4")) return;
        if (unique && std::find(links.begin(), links.end(), link) != links.end()) return;
        links.push_back(std::move(link));
    };
    if (Mode() == UnitInfoType::LEARNING_PATH) {
        const auto list = indexWithUriList.find({unitIndex, lessonIndex});
        if (list == indexWithUriList.end()) return links;
        for (const std::string& uri : list->second) {
            const auto at = uriWithIndex.find(uri);
            if (at == uriWithIndex.end() || !isVideoDownloadAbleLink(uri)) continue;
            // The folder comes from the clip's indexed position, not from the lesson asked for. A
            // clip first used in lesson 0 is looked for there when lesson 2 asks, so one file
            // serves both; repeats within the list are dropped.
            add(uri, GetVideoSavePath(_activeLevelIndex, at->second[0], at->second[1]), true);
        }
        return links;
    }
    const bool playground = Mode() == UnitInfoType::PLAYGROUND;
    const auto& lists = playground ? indexWithUriListPlayground : indexWithUriListDailyQuest;
    const auto& uris = playground ? uriWithIndexPlayground : uriWithIndexDailyQuest;
    const std::array<std::int32_t, 3> key{playground ? unitIndex : -1, lessonIndex, activityIndex};
    const auto list = lists.find(key);
    if (list == lists.end()) return links;
    for (const std::string& uri : list->second) {
        const auto at = uris.find(uri);
        if (at == uris.end()) continue;
        const auto [u, l, a] = at->second;
        if (playground && isVideoDownloadAbleLink(uri))
            add(uri, GetVideoSavePathPlayground(static_cast<PlaygroundStoryType>(u), l, a), false);
        else if (!playground && uri.find("mp4") != std::string::npos)
            add(uri, DailyQuestActivityDataManager::GetVideoSavePath(l, a), false);
    }
    return links;
}

// Answers with the indexed position, the first place the clip was found. An unknown address gives
// an empty name and -1 twice, so test the name or an index before building a path.
std::tuple<std::string, std::int32_t, std::int32_t> ActivityDataManager::GetSaveLocationFromUri(
    const std::string& uri) const {
    const auto at = uriWithIndex.find(uri);
    if (at == uriWithIndex.end()) return {"", -1, -1};
    return {VideoUriToName(uri), at->second[0], at->second[1]};
}

std::tuple<std::string, std::int32_t, std::int32_t, std::int32_t>
ActivityDataManager::GetSaveLocationFromUriPlayground(const std::string& uri) const {
    return StoryLocation(uriWithIndexPlayground, uri);
}

std::tuple<std::string, std::int32_t, std::int32_t, std::int32_t>
ActivityDataManager::GetSaveLocationFromUriDailyQuest(const std::string& uri) const {
    return StoryLocation(uriWithIndexDailyQuest, uri);
}

std::string ActivityDataManager::GetVideoSavePath() { return engine::Application::persistentDataPath() + "/Videos"; }

// Indexes count from 0 and the names from 1: level 0, unit 1, lesson 2 gives "L1U2Les3".
// MapFilePathStructure takes these names apart, so a change to the pattern has to be made in both
// places.
std::string ActivityDataManager::GetVideoSavePath(std::int32_t levelIndex, std::int32_t unitIndex,
                                                  std::int32_t lessonIndex) {
    return GetVideoSavePath() + "/L" + std::to_string(levelIndex + 1) + "U" + std::to_string(unitIndex + 1) + "Les" +
           std::to_string(lessonIndex + 1);
}

std::string ActivityDataManager::GetVideoSavePath(std::int32_t unitIndex, std::int32_t lessonIndex) const {
    return GetVideoSavePath(_activeLevelIndex, unitIndex, lessonIndex);
}

// The story type takes the unit's place and the activity is added: on level 0, type 0 with lesson
// 2 and activity 1 gives "L1U1Les3Ac2". The "Ac" part is what tells these folders from lesson
// folders.
std::string ActivityDataManager::GetVideoSavePathPlayground(PlaygroundStoryType type, std::int32_t lessonIndex,
                                                            std::int32_t activityIndex) const {
    return GetVideoSavePath(_activeLevelIndex, static_cast<std::int32_t>(type), lessonIndex) + "Ac" +
           std::to_string(activityIndex + 1);
}

// Derives the local file name from an address. For "x/clip3--ab.v2.mp4" the part after the last
// slash is cut at its first dot to "clip3--ab", the lone digit makes it "clip03--ab", "--a"
// becomes "_", and upper case gives "CLIP03_B". Files already saved are found by this name, so a
// change to any step would have them downloaded again.
std::string ActivityDataManager::VideoUriToName(const std::string& uri) {
    std::string name = uri.substr(uri.rfind('/') + 1);
    // Without a dot, find gives the largest value and min keeps the whole name.
    name.resize(std::min(name.find('.'), name.size()));
    // A lone digit gains a leading zero; runs of two or more digits stay.
    std::string padded;
    auto isDigit = [&](std::size_t i) { return i < name.size() && std::isdigit(static_cast<unsigned char>(name[i])); };
    for (std::size_t i = 0; i < name.size(); ++i) {
        if (isDigit(i) && !(i > 0 && isDigit(i - 1)) && !isDigit(i + 1)) padded += '0';
        padded += name[i];
    }
    // A run of hyphens, with any spaces after it, takes the next character with it.
    static const std::regex hyphens("-+ *.");
    name = std::regex_replace(padded, hyphens, "_");
    std::transform(name.begin(), name.end(), name.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return name;
}

// Addresses on the streaming host are played from there and not downloaded. The host is known once
// the version data has arrived; until then ".mp4" in the address alone decides.
bool ActivityDataManager::isVideoDownloadAbleLink(const std::string& videoLink) {
    CheckLoadCloudfront();
    if (!cloudfront_streaming.empty() && videoLink.find(cloudfront_streaming) != std::string::npos) return false;
    return videoLink.find(".mp4") != std::string::npos;
}

// Asks while both hosts are empty, so an answer that brings either one ends the asking.
void ActivityDataManager::CheckLoadCloudfront() {
    if (!cloudfront_streaming.empty() || !cloudfront_download.empty()) return;
    VorlexVersions::Instance()->GetServerStatus(
        engine::BindTo(this, [this](ServerStatus, VorlexVersions::VersionData data) {
            cloudfront_streaming = data.cloudfront_streaming;
            cloudfront_download = data.cloudfront_download;
            // An empty list in the answer leaves the current hosts in place.
            if (!data.s3_video_links_replace_cloudfront.empty()) s3VideoLinks = data.s3_video_links_replace_cloudfront;
        }));
}

std::string ActivityDataManager::GetCloudFrontLink(const std::string& uri) const {
    const std::string trimmed = engine::Trim(uri);
    // With no download host known, a replacement would cut the host out of the address, so the
    // address is returned with just its outer spaces removed.
    if (cloudfront_download.empty()) return trimmed;
    std::string link = trimmed;
    for (const std::string& host : s3VideoLinks) {
        // An empty host would match at every position and the replacing below would not end.
        if (host.empty()) continue;
        // The search goes on behind the inserted text. If the download host contains the replaced
        // one, as "cdn.abc" contains "abc", starting from the same place would find it again
        // without end.
        for (std::size_t at = link.find(host); at != std::string::npos;
             at = link.find(host, at + cloudfront_download.size()))
            link.replace(at, host.size(), cloudfront_download);
    }
    if (link != trimmed) engine::Debug::Log("GetCloudFrontLink: " + trimmed + " -> " + link);
    return link;
}

// Anything but a list gives no hosts, and entries that are not text are passed over.
std::vector<std::string> ActivityDataManager::DefaultVideoHosts() {
    std::vector<std::string> hosts;
    const engine::JsonValue& listed = engine::BuildSettings::All().value("s3_video_links", engine::JsonValue());
    if (listed.is_array())
        for (const auto& host : listed)
            if (host.is_string()) hosts.push_back(host.get<std::string>());
    return hosts;
}

// Null means the active level is not loaded; this can happen in learning path mode. Other modes,
// quests and one-click play included, get the story units, so callers that mean lessons must see
// to the mode first. The pointer leads into ActivityDataCenter's data and should not be kept
// across a load.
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

// Null at a missing unit, lesson or activity, so callers can pass unchecked positions, -1
// included.
ActivityInfo* ActivityDataManager::ActivityAt(std::int32_t u, std::int32_t l, std::int32_t a) {
    LessonInfo* lesson = LessonAt(u, l);
    return lesson ? At(lesson->activities, a) : nullptr;
}

bool ActivityDataManager::IsCompleted(const std::string& activityId) const {
    return std::find(userActivitysData.begin(), userActivitysData.end(), activityId) != userActivitysData.end();
}

// The position plays no part: an activity that is not completed is reported as UNLOCK wherever it
// stands in the level.
ActivityDataManager::ActivityState ActivityDataManager::IsPassed(const std::string& activityId, std::int32_t,
                                                                 std::int32_t, std::int32_t) const {
    return IsCompleted(activityId) ? ActivityState::CLEAR : ActivityState::UNLOCK;
}

bool ActivityDataManager::isPlayableActivity(std::int32_t u, std::int32_t l, std::int32_t a) {
    const ActivityInfo* activity = ActivityAt(u, l, a);
    return activity && !activity->skip;
}

// Turns a position into one number for comparing which comes first. It counts from 1 through the
// level: with lessons of 3 and 2 activities in unit 0, position 0, 1, 0 gives 3 + 0 + 1 = 4.
// Skipped activities are counted too. Without units it falls back to the activity index plus 1.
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

// Finds the nearest existing position at or after the one given. With isSliceIndex, activities
// marked skip are passed over as well. Activity 4 of a lesson with 4 activities becomes activity 0
// of the next lesson. The game index survives if the position is kept and becomes 0 once the
// search moves.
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
                // Tells the callers that the search ran out of the level. It stays set until
                // SetActiveIndex clears it, so it outlasts this call.
                _isGotoNextLevel = true;
                // Past the end, the answer is the level's last activity, so the caller still gets
                // a position that exists. Lessons and units without activities are passed over on
                // the way back.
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
            // advanceRoot keeps the furthest position found so far; a search that ends at an
            // earlier one leaves it alone.
            if (GetSequenceIndex(u, l, a) >
                GetSequenceIndex(advanceRoot.unitIndex, advanceRoot.lessonIndex, advanceRoot.activityIndex))
                advanceRoot = {u, l, a, 0};
            return {u, l, a, g};
        }
        ++a;
        g = 0;
    }
}

// Clears the end-of-level mark before the search, which may set it again. Stories and quests take
// no unit index: the story type or the quest store supplies that part.
void ActivityDataManager::SetActiveIndex(std::int32_t u, std::int32_t l, std::int32_t a) {
    _isGotoNextLevel = false;
    switch (Mode()) {
    case UnitInfoType::LEARNING_PATH: SetActiveIndexLearningPath(u, l, a); break;
    case UnitInfoType::PLAYGROUND: SetActiveIndexPlayground(l, a); break;
    default: DailyQuestActivityDataManager::Instance()->SetActiveIndex(l, a); break;
    }
}

// Sets the lesson position and stores the activity's id, by which MappingData finds it again at
// the next load. The lesson must exist, but the activity may lie one past its end, which leads on
// to the next lesson. Skipped activities are not passed over here; GetActiveIndexLearningPath does
// that when the position is read.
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
    // Slot 0 belongs to the learning path, so a story type is kept one slot higher.
    activeRoot[static_cast<std::size_t>(storyType) + 1] = {static_cast<std::int32_t>(storyType), l, a, 0};
}

ActivityDataManager::RootData ActivityDataManager::GetActiveIndex() {
    switch (Mode()) {
    case UnitInfoType::LEARNING_PATH: return GetActiveIndexLearningPath();
    case UnitInfoType::PLAYGROUND: {
        // No story is chosen, and the -1 values make the later lookups find nothing.
        if (storyType == PlaygroundStoryType::NONE) return {-1, -1, -1, 0};
        RootData root = activeRoot[static_cast<std::size_t>(storyType) + 1];
        root.unitIndex = static_cast<std::int32_t>(storyType);
        return root;
    }
    case UnitInfoType::ONE_CLICK: return {kOneClickIndex, kOneClickIndex, kOneClickIndex, oneClickGameIndex};
    default: return DailyQuestActivityDataManager::Instance()->GetActivityIndex();
    }
}

// Reads the position and passes over skipped activities without changing the stored one. After the
// end of the level the lesson and activity are -1, so ActivityAt gives null and
// AdvanceLearningPath turns to the next level.
ActivityDataManager::RootData ActivityDataManager::GetActiveIndexLearningPath() {
    const RootData& root = activeRoot[0];
    RootData found = GetAvailableIndex(root.unitIndex, root.lessonIndex, root.activityIndex, root.gameIndex, true);
    if (_isGotoNextLevel) return {found.unitIndex, -1, -1, 0};
    return found;
}

// Gives a copy, so the caller can keep the activity while units are loaded or replaced.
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

// Ends the current game. True means the activity is finished; false means that a further game
// follows or that nothing could be advanced. The callback belongs to the case of a further game
// and is told whether the finished one was a movie scene; in debug mode it is called with false
// and nothing moves.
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

// Ends one game of the active activity and, after its last game, the activity itself. The position
// moves on first, then the completion is saved and counted, and the saved level is raised if the
// search ran past the level's end.
bool ActivityDataManager::AdvanceLearningPath(const std::function<void(bool)>& callback, bool isSkip,
                                              bool& firstEndUnit, bool& firstEndLesson) {
    const RootData at = GetActiveIndexLearningPath();
    const ActivityInfo* found = ActivityAt(at.unitIndex, at.lessonIndex, at.activityIndex);
    if (!found || found->game_data.empty()) {
        engine::Debug::LogWarning("AdvanceActivity: no playable activity is active");
        if (_isGotoNextLevel) SaveLevelIndex(_activeLevelIndex + 1);
        return false;
    }
    // A copy, so the id and the games stay readable whatever the calls below do to the loaded
    // units.
    const ActivityInfo activity = *found;
    // The game index counts within the activity being played, which the
    // search may have found past a skipped one.
    activeRoot[0] = at;
    const std::int32_t games = Count(activity.game_data);
    // Keeps the index inside the list, which is not empty at this point. A skip jumps to the last
    // game: with 3 games g becomes 2, the test for a further game fails and the whole activity
    // ends.
    std::int32_t g = std::clamp(at.gameIndex, 0, games - 1);
    if (isSkip) g = games - 1;
    activeRoot[0].gameIndex = g;
    auto& analytics = *AnalyticsManager::Instance();
    analytics.EndGame(_activeLevelIndex, at.unitIndex, at.lessonIndex, at.activityIndex, g, *AccountRecord());

    if (g + 1 < games) {
        activeRoot[0].AddGameIndex();
        if (_isGotoNextLevel) SaveLevelIndex(_activeLevelIndex + 1);
        // The type passed on is that of the game just ended, at g, not of the one that follows.
        QuorSafetyAction::SafeInvoke(callback, IsMovieScene(activity.game_data[static_cast<std::size_t>(g)].game_type));
        return false;
    }

    analytics.EndActivity(_activeLevelIndex, at.unitIndex, at.lessonIndex, at.activityIndex);
    // Searched before the position is changed. With no playable activity left, this sets
    // _isGotoNextLevel, which the last step reads, and next is the level's last activity.
    const RootData next = GetAvailableIndex(at.unitIndex, at.lessonIndex, at.activityIndex + 1, 0, true);
    // Moves forward only, so replaying an earlier activity does not pull the furthest completed
    // position back.
    if (GetSequenceIndex(at.unitIndex, at.lessonIndex, at.activityIndex) >
        GetSequenceIndex(previousRoot.unitIndex, previousRoot.lessonIndex, previousRoot.activityIndex))
        previousRoot = at;
    SetActiveIndexLearningPath(next.unitIndex, next.lessonIndex, next.activityIndex);
    // A skipped activity moves the learner on, but it is neither sent to the server nor counted as
    // completed.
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
    // Replaying a completed activity stops here, so it is not counted twice and both first-end
    // results stay false.
    if (IsCompleted(activity.Id())) return;
    // Added before the counting, because CountCompleted may have ActivityDataCenter recount from
    // this very list.
    userActivitysData.push_back(activity.Id());
    const bool levelEnded = CountCompleted(at, firstEndUnit, firstEndLesson);
    if (MonitoringEventCenter::OnActivityEvent.Count() > 0)
        MonitoringEventCenter::OnActivityEvent.Invoke(_activeLevelIndex, at.unitIndex, at.lessonIndex, at.activityIndex,
                                                      levelEnded, firstEndUnit, firstEndLesson, true);
}

// Raises the counts from the lesson up and reports each level of the tree that becomes complete.
// It stops at the first part still open: the last of 3 activities ends the lesson, but with
// another lesson open the unit is left alone. The result tells whether the whole level is
// complete.
bool ActivityDataManager::CountCompleted(const RootData& at, bool& firstEndUnit, bool& firstEndLesson) {
    auto* units = UnitsInfo();
    UnitInfo* unit = units ? At(*units, at.unitIndex) : nullptr;
    LessonInfo* lesson = unit ? At(unit->lessons, at.lessonIndex) : nullptr;
    if (!lesson) return false;
    if (++lesson->activityComplete != Count(lesson->activities)) return false;
    auto& analytics = *AnalyticsManager::Instance();
    ++unit->lessonComplete;
    analytics.EndLesson(_activeLevelIndex, at.unitIndex, at.lessonIndex);
    firstEndLesson = true;
    if (unit->lessonComplete != Count(unit->lessons)) return false;
    engine::Debug::Log("Analytics End Unit:" + std::to_string(at.unitIndex + 1));
    analytics.EndUnit(_activeLevelIndex, at.unitIndex);
    firstEndUnit = true;
    // A copy with the raised lesson count, independent of later changes to the loaded units.
    _endedUnit = *unit;
    // A unit without lessons passes as complete, since both of its counts are 0.
    const bool levelEnded = std::all_of(units->begin(), units->end(), [](const UnitInfo& each) {
        return each.lessonComplete == Count(each.lessons);
    });
    if (levelEnded) {
        engine::Debug::Log("Analytics End Level:" + std::to_string(_activeLevelIndex + 1));
        analytics.EndLevel(_activeLevelIndex);
    }
    ActivityDataCenter::Instance()->CalculateCompleteActivity();
    return levelEnded;
}

// Ends one story game. After the last game the activity is saved by story type and the position
// stays on it, so choosing the next story is up to the caller. Before that, the game index goes up
// by one and the callback runs.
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
    // Read before the index is raised, as the callback is about the game just finished.
    const std::string finishedType = activity->game_data[static_cast<std::size_t>(root.gameIndex)].game_type;
    root.AddGameIndex();
    QuorSafetyAction::SafeInvoke(callback, IsMovieScene(finishedType));
    return false;
}

// The saved level can go up but not down, and it is capped at the last listed level: with 5
// levels, a request for 5 becomes 4. A request at or below the saved level ends here, so repeated
// calls cost no storage write or network request.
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
    // A new one-click activity starts from its first game; the index of the one before could lie
    // outside its list.
    oneClickGameIndex = 0;
}

// Forgets the stored place and the level list. With the list empty, LoadLevel fetches again even
// for the level that is still active, and the cleared flags make the stories load afresh.
void ActivityDataManager::ClearSaveData() {
    engine::PlayerPrefs::DeleteKey(kActiveLevelKey);
    engine::PlayerPrefs::DeleteKey(kActiveActivityKey);
    engine::PlayerPrefs::Save();
    _levelMappings.clear();
    isMasterLoaded.fill(false);
}

void ActivityDataManager::ForceDestroy() { engine::Object::Destroy(gameObject()); }
