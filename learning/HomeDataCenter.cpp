/*
 * Loads the home page's topics once, then the cells of one group at a time, and works out from the
 * child's saved record how far groups, topics and levels are complete. Load drives this: it
 * fetches, marks played cells, finds the current topic and refreshes the flags that NextGroup
 * reads later. Choosing and loading meet in the saved group index: the methods that change group
 * only store a new index, and the cells of that group arrive with an Init that forces a reload.
 */
#include "learning/HomeDataCenter.h"

#include "backend/net/VorlexNetworkManager.h"
#include "backend/scenes/LoadingSceneManager.h"
#include "backend/startup/GameConfig.h"
#include "backend/storage/LocalDataPlayer.h"
#include "backend/storage/PlayerDataManager.h"
#include "foundation/ui/VorlexDialog.h"
#include "foundation/utility/QuorSafetyAction.h"

#include "engine/core/Debug.h"
#include "engine/core/Object.h"
#include "engine/files/Files.h"
#include "engine/json/JsonUtility.h"
#include "engine/math/Random.h"
#include "engine/core/PerEngine.h"

#include <algorithm>
#include <numeric>

namespace {

// Signed, so that it compares directly with indices that use -1 for none, and so that Count(games)
// - 1 is -1 for an empty list rather than a huge number.
template <typename T>
std::int32_t Count(const std::vector<T>& list) {
    return static_cast<std::int32_t>(list.size());
}

// Completes a task with the first answer of a request.
VorlexNetworkManager::TextCallback Completion(engine::TaskCompletionSource<std::string> source) {
    return [source](std::string text) mutable { source.SetResult(std::move(text)); };
}

void ShowSystemDialog(const std::string& message) {
    engine::Debug::LogError(message);
    VorlexDialog::Show(VorlexDialog::Type::System, message, VorlexDialog::ButtonType::SubmitOnly, {}, {});
}

// The school sent with the topic request while a school account uses the main app.
std::string TopicSchool() { return LocalDataPlayer::ChangeMode() ? "wexa" : std::string(); }

// Calls visit(position, game) for each game of a learning-path cell's payload; other cells have none.
template <typename Visit>
void ForEachCellGame(const HomeCellData& cell, Visit visit) {
    // The payload is decoded afresh and dies with this call, so visit must copy whatever it keeps.
    // A payload that does not decode is passed over without a call.
    if (cell.type == HCellType::LpGame) {
        if (auto payload = cell.MapData<HLpGame>()) visit(*payload, payload->game_data);
    } else if (cell.type == HCellType::LpActivity) {
        if (auto payload = cell.MapData<HLpActivity>())
            for (const GameData& game : payload->activity_info.game_data) visit(*payload, game);
    }
}

// Adds the downloadable videos of a game that are neither saved nor listed
// yet under the key of its lesson.
void AddMissingVideos(const HLpCellBase& at, const GameData& game, VideoDownloader::VideoLinks& links) {
    auto* store = ActivityDataManager::Instance();
    const std::string folder = ActivityDataManager::GetVideoSavePath(at.level_index, at.unit_index, at.lesson_index);
    for (const VideoData& video : game.video_data) {
        if (video.video_uri.empty() || !store->isVideoDownloadAbleLink(video.video_uri)) continue;
        VideoFile file{video.video_uri, ActivityDataManager::VideoUriToName(video.video_uri), folder};
        if (engine::Files::FileExists(folder + "/" + file.name + ".mp4")) continue;
        // Reached only for a missing video, so a lesson whose videos are all saved gets no entry.
        // Two cells of one lesson that share a video add it once.
        std::vector<VideoFile>& list = links[{at.level_index, at.unit_index, at.lesson_index, -1}];
        if (std::find(list.begin(), list.end(), file) == list.end()) list.push_back(std::move(file));
    }
}

} // namespace

void HomeDataCenter::Awake() {
    // A second copy stops here and leaves the hook below to the shared instance.
    if (Instance() != this) return;
    engine::Object::DontDestroyOnLoad(gameObject());
    // IsLive is asked first, so that the hook answers false without calling Instance when no
    // object is live.
    LoadingSceneManager::isHomeRedirect = [] { return HomeDataCenter::IsLive() && HomeDataCenter::Instance()->IsRedirect(); };
}

void HomeDataCenter::OnDestroy() {
    Singleton<HomeDataCenter>::OnDestroy();
    LoadingSceneManager::isHomeRedirect = nullptr;
}

void HomeDataCenter::ForceDestroy() { engine::Object::Destroy(gameObject()); }

bool HomeDataCenter::IsRedirect() const {
    return _isActive && PlayerDataManager::Instance()->unitInfoType == ActivityDataManager::UnitInfoType::LEARNING_PATH;
}

void HomeDataCenter::Init(std::function<void()> callback, bool forceReload) {
    // Load takes its arguments by value, which keeps them alive in the coroutine while it waits
    // for the server.
    StartTask(Load(std::move(callback), forceReload));
}

engine::Task<void> HomeDataCenter::Load(std::function<void()> callback, bool forceReload) {
    QuorSafetyAction::SafeInvoke(resetCellGroupAnimation);
    auto* net = VorlexNetworkManager::Instance();
    if (!net) {
        engine::Debug::LogError("HomeDataCenter.Init: no REST client");
        co_return;
    }
    // topicList_ is filled only after the answer has passed its checks, so an unusable one leaves
    // it unset and the next Init asks again. Once set, even forceReload does not replace it, which
    // keeps the pointers into it valid.
    if (!topicList_) {
        const auto levels = co_await ActivityDataManager::Instance()->GetLevelMapping();
        engine::TaskCompletionSource<std::string> answer;
        net->GetHomePageTopic(Completion(answer), TopicSchool());
        const std::string text = co_await answer.task();
        auto topics = engine::JsonUtility::FromJson<std::vector<HomeTopicData>>(text);
        if (!topics) {
            engine::Debug::LogError("HomePageTopic: " + topics.error());
            co_return;
        }
        if (topics->empty()) {
            engine::Debug::LogError("TopicList empty data");
            co_return;
        }
        TakeTopics(std::move(*topics), levels);
    }
    while (true) {
        // Runs on every round, so newly fetched cells get their played marks before the loop ends,
        // and a call that needs no fetch still refreshes completion. A plain first load takes two
        // rounds: one fetches the group, the next marks its cells and leaves.
        CalculatePercentComplete(-1);
        if (!_cells.empty() && !forceReload) break;
        topicData_ = FindTopicData();
        if (!topicData_) {
            // Without any group no index finds a topic: stop rather than reset for ever.
            if (groupList_.empty()) {
                ShowSystemDialog("!!Empty Data [" + topicList_->front().title + "]\nPls, Fix on Web Tools");
                co_return;
            }
            engine::Debug::LogError("Can't find TopicData");
            // An index beyond the last group falls back to the first one. The list is not empty
            // here, so the next round is sure to find a topic.
            SetGroupIndex(0);
            forceReload = true;
            continue;
        }
        // Cleared before the wait: if the answer is unusable no cells remain, and the next Init
        // fetches again even without forceReload.
        _cells.clear();
        engine::TaskCompletionSource<std::string> answer;
        net->GetHomeGroupByID(groupList_[static_cast<std::size_t>(GroupIndex())]->_id, Completion(answer));
        const std::string text = co_await answer.task();
        auto group = engine::JsonUtility::FromJson<HomeGroupData>(text);
        if (!group) {
            engine::Debug::LogError("HomeGroupData: " + group.error());
            co_return;
        }
        if (group->cell_datas.empty()) {
            ShowSystemDialog("!!Empty Data [" + group->title + "]\nPls, Fix on Web Tools");
            co_return;
        }
        _cells = ShowableCells(std::move(group->cell_datas));
        // Lets the next round end the loop; a forced load would otherwise request the same group
        // again and again.
        forceReload = false;
    }
    MapVideoAddresses();
    // True on the last group: with 7 groups, index 6 gives 7 >= 7. NextGroup reads this flag and
    // the one CalculateTopicProgress sets, so both are refreshed before the callback runs.
    isOutOfRangeGroup_ = GroupIndex() + 1 >= Count(groupList_);
    progressTopicPercent_ = CalculateTopicProgress();
    QuorSafetyAction::SafeInvoke(callback);
}

void HomeDataCenter::TakeTopics(std::vector<HomeTopicData> topics,
                                const std::vector<ActivityDataManager::LevelMapping>& levels) {
    topicList_ = std::move(topics);
    groupList_.clear();
    std::size_t level = 0;
    std::int32_t position = 0;
    for (HomeTopicData& topic : *topicList_) {
        // A group without an id is reported but still listed, so positions in groupList_ keep
        // matching the group counts that FindCurrentTopicIndex and NextGroup add up.
        const auto faulty = std::find_if(topic.group_datas.begin(), topic.group_datas.end(),
                                         [](const HomeGroupData& group) { return group._id.empty(); });
        if (faulty != topic.group_datas.end())
            ShowSystemDialog("group_data null \nFix on Web Tools '" + topic.title + "'");
        // Levels count from 1 and each takes as many topics as its length. With lengths 2 and 3,
        // the first two topics get level 1, the next three level 2, and all later ones level 3,
        // because the level stops rising when the mapping runs out.
        topic.level = static_cast<std::int32_t>(level) + 1;
        ++position;
        if (level < levels.size() && position == levels[level].length) {
            ++level;
            position = 0;
        }
        for (HomeGroupData& group : topic.group_datas) groupList_.push_back(&group);
    }
}

std::vector<HomeCellData> HomeDataCenter::ShowableCells(std::vector<HomeCellData> cells) {
    // Faulty cells go before anything indexes them, so positions in _cells count showable cells
    // only. A group's completion is still counted over the topic answer's own cells.
    std::erase_if(cells, [](const HomeCellData& cell) {
        const std::optional<std::string> fault = HomeCellFault(cell);
        if (fault) engine::Debug::LogWarning("HomeCellData " + cell._id + " skipped: " + *fault);
        return fault.has_value();
    });
    return cells;
}

void HomeDataCenter::MapVideoAddresses() {
    for (const HomeCellData& cell : _cells)
        ForEachCellGame(cell, [this](const HLpCellBase& at, const GameData& game) {
            // Known addresses are skipped, so a video used by several lessons keeps the place of
            // the first one seen, even after other groups are loaded.
            for (const VideoData& video : game.video_data)
                if (!video.video_uri.empty() && !uriWithIndex.contains(video.video_uri))
                    uriWithIndex.insert_or_assign(video.video_uri,
                                                  std::array{at.level_index, at.unit_index, at.lesson_index});
        });
}

// Works on the cells passed in, not on _cells, and leaves out unlinked ones, which
// CanNextCellAvailableIndex does not choose either.
VideoDownloader::VideoLinks HomeDataCenter::GetAvaliableVideoLinksInGroup(const std::vector<HomeCellData>& cells) {
    VideoDownloader::VideoLinks links;
    for (const HomeCellData& cell : cells)
        if (!cell.unlinked)
            ForEachCellGame(cell, [&](const HLpCellBase& at, const GameData& game) { AddMissingVideos(at, game, links); });
    return links;
}

std::tuple<std::string, std::int32_t, std::int32_t, std::int32_t> HomeDataCenter::GetSaveLocationFromUri(
    const std::string& uri) const {
    const auto at = uriWithIndex.find(uri);
    if (at == uriWithIndex.end()) return {"", -1, -1, -1};
    return {ActivityDataManager::VideoUriToName(uri), at->second[0], at->second[1], at->second[2]};
}

// The first call fixes the list, so it has to come after the topics are loaded and their
// percentages computed, as it does in CalculatePercentComplete.
const std::vector<HomeDataCenter::LevelData>& HomeDataCenter::AllLevels() {
    if (levelDatas) return *levelDatas;
    levelDatas.emplace();
    if (topicList_)
        for (HomeTopicData& topic : *topicList_) {
            auto it = std::find_if(levelDatas->begin(), levelDatas->end(),
                                   [&](const LevelData& each) { return each.level == topic.level; });
            // The iterator is taken from insert because growing the vector can invalidate the old
            // one.
            if (it == levelDatas->end()) it = levelDatas->insert(levelDatas->end(), LevelData{topic.level, 0.0f, {}});
            it->topics.push_back(&topic);
        }
    std::stable_sort(levelDatas->begin(), levelDatas->end(),
                     [](const LevelData& a, const LevelData& b) { return a.level < b.level; });
    for (LevelData& each : *levelDatas) {
        const float sum = std::accumulate(each.topics.begin(), each.topics.end(), 0.0f,
                                          [](float total, const HomeTopicData* t) { return total + t->percentComplete; });
        // The divisor is at least 1: a level is created only together with its first topic.
        each.percent = sum / static_cast<float>(each.topics.size());
    }
    return *levelDatas;
}

void HomeDataCenter::ActiveCellIndex(std::int32_t index) {
    // Stored unchecked: an index outside the cells means no active cell, as GetActiveCellData
    // checks the range.
    _activeCellIndex = index;
    if (HomeCellData* cell = GetActiveCellData(); cell && cell->type == HCellType::LpActivity) cell->run_index = 0;
}

HomeCellData* HomeDataCenter::GetActiveCellData() {
    if (_activeCellIndex < 0 || _activeCellIndex >= Count(_cells)) return nullptr;
    return &_cells[static_cast<std::size_t>(_activeCellIndex)];
}

std::int32_t HomeDataCenter::IndexOf(const HomeCellData& cell) const {
    // Comparing ids as well as addresses lets a caller pass a copy of a cell.
    for (std::int32_t i = 0; i < Count(_cells); ++i)
        if (&_cells[static_cast<std::size_t>(i)] == &cell || _cells[static_cast<std::size_t>(i)]._id == cell._id)
            return i;
    return -1;
}

std::int32_t HomeDataCenter::GetGroupIndexById(const std::string& groupId) const {
    for (std::int32_t i = 0; i < Count(groupList_); ++i)
        if (groupList_[static_cast<std::size_t>(i)]->_id == groupId) return i;
    return -1;
}

std::int32_t HomeDataCenter::FindCurrentTopicIndex() const {
    if (!topicList_) return -1;
    // Counts down through the topics to the one holding the current group. With topics of 3 and 4
    // groups and index 4, n starts at 5, the first topic leaves 2, and the second holds it, giving
    // 1. Topics without groups are stepped over.
    std::int32_t n = GroupIndex() + 1;
    for (std::int32_t i = 0; i < Count(*topicList_); ++i) {
        const std::int32_t groups = Count((*topicList_)[static_cast<std::size_t>(i)].group_datas);
        if (groups >= n) return i;
        n -= groups;
    }
    return -1;
}

HomeTopicData* HomeDataCenter::FindTopicData() {
    const std::int32_t index = FindCurrentTopicIndex();
    return index < 0 ? nullptr : &(*topicList_)[static_cast<std::size_t>(index)];
}

bool HomeDataCenter::IsPlayedCellData(const std::string& id) const {
    const auto& played = LocalDataPlayer::ChildrenGameData()->played_home_cell_datas;
    return std::find(played.begin(), played.end(), id) != played.end();
}

void HomeDataCenter::CalculatePercentComplete(std::int32_t groupIndex) {
    // Also guards the use of topicList_ below, since groups exist only once topics are stored.
    if (groupList_.empty()) return;
    auto computeGroup = [this](HomeGroupData& group) {
        // A group without cells keeps the percentage it had, which also avoids dividing by zero.
        if (group.cell_datas.empty()) return;
        std::int32_t played = 0;
        for (HomeCellData& cell : group.cell_datas) {
            cell.played = IsPlayedCellData(cell._id);
            if (cell.played) ++played;
        }
        group.percentComplete = static_cast<float>(played) / static_cast<float>(group.cell_datas.size()) * 100.0f;
    };
    // Refreshing one group leaves topic and level figures as they were; an index outside the list
    // does nothing.
    if (groupIndex != -1) {
        if (groupIndex >= 0 && groupIndex < Count(groupList_)) computeGroup(*groupList_[static_cast<std::size_t>(groupIndex)]);
        return;
    }
    // Groups come first, then topics, then levels, because each step reads the figures of the one
    // before.
    for (HomeGroupData* group : groupList_) computeGroup(*group);
    // The current group's cells are the group answer's own copies: their marks follow the same list.
    for (HomeCellData& cell : _cells) cell.played = IsPlayedCellData(cell._id);
    for (HomeTopicData& topic : *topicList_) {
        float sum = 0.0f;
        std::int32_t counted = 0;
        // Quizzes stay out of the mean because NextGroup holds them back until this figure reaches
        // the pass mark; counting them would make them delay themselves.
        for (const HomeGroupData& group : topic.group_datas)
            if (!group.is_quiz) {
                sum += group.percentComplete;
                ++counted;
            }
        topic.percentComplete = counted == 0 ? 0.0f : sum / static_cast<float>(counted);
    }
    CalculateLevelComplete();
}

float HomeDataCenter::CalculateTopicProgress() {
    // Unlike a topic's percentComplete, this mean includes quizzes, and the flag needs every group
    // to pass: groups at 100 and 60 give 80, yet the topic has not passed.
    topicPassStandard_ = true;
    if (!topicData_ || topicData_->group_datas.empty()) return 0.0f;
    float sum = 0.0f;
    for (const HomeGroupData& group : topicData_->group_datas) {
        sum += group.percentComplete;
        if (group.percentComplete < PERCENT_PASS_STANDARD) topicPassStandard_ = false;
    }
    return sum / static_cast<float>(topicData_->group_datas.size());
}

void HomeDataCenter::CalculateLevelComplete() {
    const std::vector<LevelData>& levels = AllLevels();
    for (std::int32_t l = 0; l < Count(levels); ++l) {
        const LevelData& level = levels[static_cast<std::size_t>(l)];
        if (level.percent >= PERCENT_PASS_STANDARD) continue;
        currentLevel_ = level.level;
        for (std::int32_t t = 0; t < Count(level.topics); ++t)
            if (level.topics[static_cast<std::size_t>(t)]->percentComplete < PERCENT_PASS_STANDARD) {
                // Packs the level's position in the list and the topic's position in the level
                // into one rising number: the second level's fourth topic is 1 * 100 + 3 = 103,
                // from which CurrentTopicIndex() takes 3. This holds while a level has at most 100
                // topics.
                currentTopicIndex = l * MaxTopicPerLevel + t;
                break;
            }
        break;
    }
    // The starting values 0 and -1 mean nothing is recorded yet. The first run takes the present
    // place as its baseline, so a child who is already far along does not set off the event.
    if (lastLevel == 0) lastLevel = currentLevel_;
    if (lastTopicIndex == -1) lastTopicIndex = currentTopicIndex;
    // The baselines are not moved here, so the event repeats on each run until UpdateLevel and
    // UpdateTopic are called.
    if (IsNextLevel() || IsNextTopic()) OnAdvanceProgress.Invoke();
}

std::int32_t HomeDataCenter::GroupIndex() { return LocalDataPlayer::ChildrenGameData()->home_group_index; }

void HomeDataCenter::StoreGameData() {
    // The setters change the record in place; this hands it back to LocalDataPlayer and then to
    // the server. Without a REST client the sending is skipped.
    auto record = LocalDataPlayer::ChildrenGameData();
    LocalDataPlayer::ChildrenGameData(record);
    if (auto* net = VorlexNetworkManager::Instance()) net->UpdateChildGameData(*record, {});
}

void HomeDataCenter::SetGroupIndex(std::int32_t index) {
    LocalDataPlayer::ChildrenGameData()->home_group_index = index;
    StoreGameData();
}

void HomeDataCenter::AddPlayedCellData(const std::string& id) {
    auto& played = LocalDataPlayer::ChildrenGameData()->played_home_cell_datas;
    // An id already present returns before the store, so replaying a cell sends nothing to the
    // server.
    if (id.empty() || std::find(played.begin(), played.end(), id) != played.end()) return;
    played.push_back(id);
    StoreGameData();
}

void HomeDataCenter::NextGroup() {
    if (!topicData_ || !topicList_) {
        engine::Debug::LogWarning("NextGroup: no current topic");
        return;
    }
    // Counts the groups of earlier topics, which turns a position within the topic into one in the
    // flat list.
    std::int32_t before = 0;
    for (const HomeTopicData& topic : *topicList_) {
        if (&topic == topicData_) break;
        before += Count(topic.group_datas);
    }
    const std::int32_t groups = Count(topicData_->group_datas);
    const std::int32_t current = GroupIndex();
    if (topicPassStandard_ && !isOutOfRangeGroup_) {
        // The first group of the following topic: with topics of 3 and 4 groups and the first one
        // current, 0 + 3 = 3.
        SetGroupIndex(before + groups);
        return;
    }
    std::int32_t chosen = current;
    std::int32_t currentDraws = 0;
    // The cap matters when no group qualifies, for instance when all have passed: chosen then
    // still holds the current group.
    for (std::int32_t draw = 0; draw < kMaxGroupDraws; ++draw) {
        const std::int32_t candidate = before + engine::Random::Range(0, groups);
        // The counter rises only when the current group is drawn. Its first four draws are thrown
        // back to favour a change; from the fifth on it faces the same checks as the others.
        if (candidate == current && ++currentDraws < kCurrentGroupDraws) continue;
        if (candidate < 0 || candidate >= Count(groupList_)) continue;
        const HomeGroupData& group = *groupList_[static_cast<std::size_t>(candidate)];
        if (group.percentComplete >= PERCENT_PASS_STANDARD) continue;
        // A quiz is eligible only once the mean of the topic's other groups has reached 70.
        if (group.is_quiz && topicData_->percentComplete < PERCENT_PASS_STANDARD) continue;
        chosen = candidate;
        break;
    }
    SetGroupIndex(chosen);
}

void HomeDataCenter::IncreaseGroupIndex() {
    // Both steps wrap round: with 5 groups, going on from 4 gives 0, and going back from 0 gives
    // 4.
    const std::int32_t next = GroupIndex() + 1;
    SetGroupIndex(next >= Count(groupList_) ? 0 : next);
}

void HomeDataCenter::DecreaseGroupIndex() {
    const std::int32_t previous = GroupIndex() - 1;
    SetGroupIndex(previous < 0 ? Count(groupList_) - 1 : previous);
}

std::int32_t HomeDataCenter::CanNextCellAvailableIndex() const {
    auto available = [this](std::int32_t i) {
        const HomeCellData& cell = _cells[static_cast<std::size_t>(i)];
        return !cell.unlinked && !IsPlayedCellData(cell._id);
    };
    // Searches onwards first, then from the start up to the active cell, which is itself never
    // returned. With 6 cells and 3 active the order is 4, 5, 0, 1, 2.
    for (std::int32_t i = _activeCellIndex + 1; i < Count(_cells); ++i)
        if (i >= 0 && available(i)) return i;
    if (_activeCellIndex > 0)
        for (std::int32_t i = 0; i < _activeCellIndex && i < Count(_cells); ++i)
            if (available(i)) return i;
    return -1;
}

bool HomeDataCenter::AdvaceActivity(std::function<void(bool)> callback) {
    HomeCellData* cell = GetActiveCellData();
    if (!cell || cell->type != HCellType::LpActivity) return true;
    const std::optional<HLpActivity> payload = cell->MapData<HLpActivity>();
    if (!payload) return true;
    const std::vector<GameData>& games = payload->activity_info.game_data;
    // Also covers an activity without games, where 0 >= -1. With three games, two calls move to 1
    // and 2 and return false; the third returns true.
    if (cell->run_index >= Count(games) - 1) return true;
    // The position is kept in the cell itself, since a decoded payload is a fresh object each
    // time.
    ++cell->run_index;
    const std::string& gameType = games[static_cast<std::size_t>(cell->run_index)].game_type;
    const bool isStay = GameConfig::Instance()->GetLoadSceneName(gameType) == SceneName::MovieGame;
    QuorSafetyAction::SafeInvoke(callback, isStay);
    return false;
}

namespace {

// A new engine starts with these statics as the program started.
[[maybe_unused]] const engine::PerEngineStatics homeDataCenterStatics(HomeDataCenter::MaxTopicPerLevel,
                                                                      HomeDataCenter::resetCellGroupAnimation);

} // namespace
