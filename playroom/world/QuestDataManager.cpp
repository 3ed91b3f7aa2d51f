/*
 * Keeps the quests' progress: which quests are open, how far each one is, what has been claimed
 * and which reward steps the points reach. Init must run first; it reads the tables and the save,
 * rolls the day, week and schedules over and fills availableDatas, the snapshot that progress is
 * counted against. Play, speech, chat, item and activity events go through Count, which changes
 * the quest's save record and fires the progression event. Claims mark a record or a step, credit
 * points and keys inside the save and hand rewards to the caller.
 */
#include "playroom/world/QuestDataManager.h"

#include "backend/storage/LocalDataPlayer.h"
#include "foundation/files/Services.h"
#include "foundation/utility/HelperExtension.h"

#include "engine/core/Object.h"
#include "engine/files/Resources.h"
#include "engine/json/JsonUtility.h"
#include "engine/text/Clock.h"

#include <algorithm>
#include <exception>

namespace Zerezore3V {
namespace {

using ActiveType = ActiveCondition::Type;
using AchieveType = AchieveCondition::Type;

// A track or quest list of the built-in resources; one that does not read is empty.
template <typename T>
std::vector<T> ReadTable(const std::string& name) {
    auto text = engine::Resources::ReadText("Config/" + name);
    if (!text) return {};
    auto list = engine::JsonUtility::FromJson<std::vector<T>>(*text);
    return list ? std::move(*list) : std::vector<T>{};
}

std::string Today() { return HelperExtension::ToUString(engine::Clock::Today()); }

// The date of a date text; nothing for a text that does not parse.
std::optional<engine::DateTime> ReadDate(const std::string& text) {
    // The parser reports a bad text by throwing; an empty result instead lets one unreadable date
    // affect one quest or reset and not end the whole load.
    try {
        return HelperExtension::ParseU(text);
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

// The start and end of a schedule quest; nothing when its data holds fewer than two readable dates.
std::optional<std::pair<engine::DateTime, engine::DateTime>> ScheduleDates(const QuestData& quest) {
    auto schedule = ReadData<ActiveCondition::Schedule>(quest.active_condition.data);
    if (!schedule || schedule->dates.size() < 2) return std::nullopt;
    auto start = ReadDate(schedule->dates[0]);
    auto end = ReadDate(schedule->dates[1]);
    if (!start || !end) return std::nullopt;
    return std::pair{*start, *end};
}

// Also false for a period quest whose data can't be read, so such a quest is neither listed by
// GetQuestPeriod nor reset with its period.
bool IsPeriod(const QuestData& quest, std::int32_t days) {
    if (quest.active_condition.type != ActiveType::Period) return false;
    auto period = ReadData<ActiveCondition::Period>(quest.active_condition.data);
    return period && period->days == days;
}

// Whether a PlayGame quest counts the game: every game without a list, none with an empty one.
bool CountsGame(const AchieveCondition::PlayGame& play, const std::string& gameId) {
    if (!play.game_ids) return true;
    return std::find(play.game_ids->begin(), play.game_ids->end(), gameId) != play.game_ids->end();
}

// Points the claim states at their track's steps: existing entries take the step's
// point and keep their claim, missing ones are appended; an empty track changes nothing.
void MatchTrack(const std::vector<RewardProgressionData>& track, std::vector<ProgressSaveData>& states) {
    // Entries pair with steps by position. For a track of 20, 40 and 60 points and saved states of
    // 10 (claimed) and 40, the result is 20 (still claimed), 40 and a new unclaimed 60.
    for (std::size_t i = 0; i < track.size(); ++i) {
        if (i < states.size()) states[i].point = track[i].point;
        else states.push_back({.point = track[i].point, .claimed = false});
    }
}

// Points and keys live in the quest save and are credited by ClaimInternalQuestReward; the other
// types are left for the caller to hand out.
bool IsInternal(const RewardData& reward) {
    return reward.type == RewardData::Type::Point || reward.type == RewardData::Type::KeyQuest;
}

} // namespace

void QuestDataManager::Awake() {
    // An object that is not the singleton's current instance is not kept across scenes.
    if (Instance() == this) engine::Object::DontDestroyOnLoad(gameObject());
}

void QuestDataManager::OnApplicationPause(bool paused) {
    if (paused) Record();
}

void QuestDataManager::OnDestroy() {
    Record();
    Singleton::OnDestroy();
}

void QuestDataManager::ForceDestroy() { engine::Object::Destroy(gameObject()); }

void QuestDataManager::Record() {
    // Nothing is written before Init has begun, or an early pause would replace the player's file
    // with empty data.
    if (loaded) Quor::Services::WriteJson(allSaveQuests, AllQuestSaveFileName, SaveFolder);
}

void QuestDataManager::Init() {
    if (loaded) return;
    // Set before the work because Record does nothing while it is false, and both DoContinueLogin
    // and the last line below need to write. It also makes a listener that calls Init during
    // loading return at once.
    loaded = true;
    questDatas = ReadTable<QuestData>(QuestDataFileName);
    dailyQuestProgress = ReadTable<RewardProgressionData>(DailyProgressFileName);
    learningPathQuestProgress = ReadTable<RewardProgressionData>(LearningPathProgressFileName);
    totalRewardProgress = ReadTable<RewardProgressionData>(TotalRewardFileName);
    if (auto save = Quor::Services::ReadJson<AllQuestSaveData>(AllQuestSaveFileName, SaveFolder)) {
        allSaveQuests = std::move(*save);
    } else {
        const std::string now = HelperExtension::ToUString(engine::Clock::Now());
        allSaveQuests = AllQuestSaveData{};
        allSaveQuests.daily_start_date = now;
        allSaveQuests.create_date = now;
    }
    // The order from here on matters. The states must fit their tracks before the daily reset
    // clears the claims, the daily step advances the login count that the weekly step tests, the
    // three clears drop old records before Refresh reads them, and DoContinueLogin needs the list
    // that Refresh fills.
    MatchTrack(dailyQuestProgress, allSaveQuests.daily_progresses);
    MatchTrack(learningPathQuestProgress, allSaveQuests.learning_path_progresses);
    MatchTrack(totalRewardProgress, allSaveQuests.total_progresses);
    ClearSaveDailyQuest();
    ClearSaveWeeklyQuest();
    ClearScheduleQuest();
    Refresh();
    DoContinueLogin(allSaveQuests.weekly_login);
    Record();
}

void QuestDataManager::ClearSaveDailyQuest() {
    if (allSaveQuests.daily_start_date.empty()) allSaveQuests.daily_start_date = Today();
    // A start date that does not parse counts as today.
    const auto start = ReadDate(allSaveQuests.daily_start_date);
    // Whole days since the last start. Three days away give 3, yet the login count below goes up
    // by one, so it counts days with a login and not calendar days.
    const std::int32_t elapsed = start ? (engine::Clock::Today() - *start).Days() : 0;
    // A login count of zero has not been counted yet, so a first run becomes login 1 on the very
    // day its save was made.
    if (elapsed > 0 || allSaveQuests.weekly_login == 0) {
        ++allSaveQuests.weekly_login;
        allSaveQuests.daily_point = 0;
        for (ProgressSaveData& step : allSaveQuests.daily_progresses) step.claimed = false;
    }
    // Always today, so a clock set backwards moves the day back as well.
    allSaveQuests.daily_start_date = Today();
    // Tests elapsed alone, unlike the branch above: a first run has no finished day whose records
    // would have to go.
    if (elapsed > 0) RemoveSaves([](const QuestData& quest) { return IsPeriod(quest, 1); });
}

void QuestDataManager::ClearSaveWeeklyQuest() {
    // Tests the count the daily step has just advanced: once it passes DayOfWeek it starts again
    // at 1, and the records of the weekly quests go with it.
    if (allSaveQuests.weekly_login <= DayOfWeek) return;
    allSaveQuests.weekly_login = 1;
    RemoveSaves([](const QuestData& quest) { return IsPeriod(quest, DayOfWeek); });
}

void QuestDataManager::ClearScheduleQuest() {
    const engine::DateTime today = engine::Clock::Today();
    // Both ends belong to the schedule: with dates of the 3rd and the 5th, records go on the 2nd
    // and the 6th and stay from the 3rd to the 5th. A quest without two readable dates keeps its
    // record.
    RemoveSaves([&](const QuestData& quest) {
        if (quest.active_condition.type != ActiveType::Schedule) return false;
        const auto dates = ScheduleDates(quest);
        return dates && ((today - dates->first).TotalDays() < 0 || (today - dates->second).TotalDays() > 0);
    });
}

// Dropping a record resets count, completion and claim in one go, as the next lookup makes a new
// one. Records whose quest is not in the table are kept.
template <typename Match>
void QuestDataManager::RemoveSaves(Match match) {
    std::erase_if(allSaveQuests.quests, [&](const QuestSaveData& record) {
        const QuestData* quest = FindDefinition(record.id);
        return quest && match(*quest);
    });
}

// Rebuilds the snapshot in a fixed order of types. The limit of 1 leaves one open Limit quest at a
// time, and -1 takes every match. The entries are copies, so a new claim or key shows here after
// the next Refresh.
void QuestDataManager::Refresh() {
    availableDatas.clear();
    for (auto [type, limit] :
         {std::pair{ActiveType::Limit, 1}, std::pair{ActiveType::KeyQuest, -1}, std::pair{ActiveType::Period, -1},
          std::pair{ActiveType::Schedule, -1}, std::pair{ActiveType::DailyKeyQuest, -1}}) {
        auto found = FilterAvailableQuestByType(type, limit);
        availableDatas.insert(availableDatas.end(), found.begin(), found.end());
    }
}

std::vector<QuestData> QuestDataManager::FilterAvailableQuestByType(ActiveCondition::Type type, std::int32_t limit) {
    std::vector<QuestData> result;
    for (const QuestData& quest : questDatas) {
        if (quest.active_condition.type != type) continue;
        // With limit 1 and quests A (claimed), B and C, A is skipped below without using up the
        // limit, B is taken, and the loop ends at C. Once B is claimed, the next call gives C.
        if (limit >= 0 && static_cast<std::int32_t>(result.size()) >= limit) break;
        // Claimed period and schedule quests stay listed, so the panels show them as claimed.
        const QuestSaveData* record = FindSave(quest.id);
        if (record && record->claimed && type != ActiveType::Period && type != ActiveType::Schedule) continue;
        if (FilterActiveConditionType(type, quest)) result.push_back(quest);
    }
    return result;
}

// Answers whether the quest's own condition holds today; claims and limits are left to
// FilterAvailableQuestByType.
bool QuestDataManager::FilterActiveConditionType(ActiveCondition::Type type, const QuestData& quest) {
    const engine::DateTime today = engine::Clock::Today();
    switch (type) {
    case ActiveType::Schedule: {
        const auto dates = ScheduleDates(quest);
        // Start and end day both count as open, the exact counterpart of the test in
        // ClearScheduleQuest, so a listed quest never loses its record there on the same day.
        return dates && (today - dates->first).TotalDays() >= 0 && (today - dates->second).TotalDays() <= 0;
    }
    case ActiveType::KeyQuest:
    case ActiveType::DailyKeyQuest: {
        const auto key = ReadData<ActiveCondition::KeyQuest>(quest.active_condition.data);
        if (!key) return false;
        const auto& keys = allSaveQuests.key_quests;
        auto granted =
            std::find_if(keys.begin(), keys.end(), [&](const KeyQuestData& entry) { return entry.key == key->key; });
        // A key quest stays closed until its key is in the save, where ClaimInternalQuestReward
        // puts it.
        if (granted == keys.end()) return false;
        if (type == ActiveType::KeyQuest) return true;
        // A daily key quest opens on the day after its key was granted.
        const auto created = ReadDate(granted->create_date);
        // A key granted on the 3rd gives 0 days on the 3rd and 1 on the 4th, when the quest opens.
        // An unreadable grant date keeps it closed.
        return created && (today - *created).Days() >= 1;
    }
    case ActiveType::Limit:
    case ActiveType::Period: return true;
    }
    return false;
}

std::vector<QuestData> QuestDataManager::GetQuestPeriod(std::int32_t days) {
    std::vector<QuestData> result;
    // The filter returns a fresh list that lives as long as the loop, so its quests can be moved
    // out instead of copied.
    for (QuestData& quest : FilterAvailableQuestByType(ActiveType::Period, -1))
        if (IsPeriod(quest, days)) result.push_back(std::move(quest));
    return result;
}

// Without isComplete, finished and unfinished records both count. A quest that has no record yet
// is missing from the result.
std::vector<QuestSaveData> QuestDataManager::GetSavePeriodQuest(std::int32_t days, bool isComplete) {
    const std::vector<QuestData> quests = GetQuestPeriod(days);
    std::vector<QuestSaveData> result;
    for (const QuestSaveData& record : allSaveQuests.quests) {
        if (isComplete && !record.completed) continue;
        if (std::any_of(quests.begin(), quests.end(), [&](const QuestData& quest) { return quest.id == record.id; }))
            result.push_back(record);
    }
    return result;
}

// Passes no limit, so every unclaimed Limit quest is listed here, while availableDatas takes just
// the first of them.
std::vector<QuestData> QuestDataManager::GetMainQuest() {
    std::vector<QuestData> result;
    for (ActiveType type : {ActiveType::Limit, ActiveType::KeyQuest, ActiveType::DailyKeyQuest}) {
        auto found = FilterAvailableQuestByType(type, -1);
        result.insert(result.end(), found.begin(), found.end());
    }
    return result;
}

// Adds no record, unlike TryGetQuestSaveData, and gives nullptr when there is none. The pointer
// goes stale once the list of records grows or shrinks.
const QuestSaveData* QuestDataManager::FindSave(const std::string& id) const {
    for (const QuestSaveData& record : allSaveQuests.quests)
        if (record.id == id) return &record;
    return nullptr;
}

const QuestData* QuestDataManager::FindDefinition(const std::string& id) const {
    for (const QuestData& quest : questDatas)
        if (quest.id == id) return &quest;
    return nullptr;
}

// Sets saveData in both cases; the return value tells whether the record existed before. A new
// record is appended, which can move the others in memory, so pointers and references from earlier
// lookups must not be used afterwards.
bool QuestDataManager::TryGetQuestSaveData(const std::string& id, QuestSaveData*& saveData) {
    for (QuestSaveData& record : allSaveQuests.quests) {
        if (record.id != id) continue;
        saveData = &record;
        return true;
    }
    saveData = &allSaveQuests.quests.emplace_back();
    saveData->id = id;
    return false;
}

// Gives true even when nothing matches, so callers loop over the list instead of testing the
// result. Because the list holds copies, a listener may rebuild availableDatas while a caller is
// still looping.
bool QuestDataManager::TryGetAvailableQuestByType(AchieveCondition::Type type, std::vector<QuestData>& quests) const {
    quests.clear();
    for (const QuestData& quest : availableDatas)
        if (quest.achieve_condition.type == type) quests.push_back(quest);
    return true;
}

// Writes quest on a match and leaves it as it was otherwise.
bool QuestDataManager::TryGetAvailableQuestById(const std::string& questId, QuestData& quest) const {
    for (const QuestData& available : availableDatas) {
        if (available.id != questId) continue;
        quest = available;
        return true;
    }
    return false;
}

// True while an available PlayGame quest that counts this game is not completed. The lookup may
// add a record for a quest that had none, but this call does not write the save.
bool QuestDataManager::IsDailyGameActive(const std::string& gameId) {
    if (LocalDataPlayer::ActiveWexa() || LocalDataPlayer::ChangeMode() || gameId.empty()) return false;
    std::vector<QuestData> quests;
    TryGetAvailableQuestByType(AchieveType::PlayGame, quests);
    for (const QuestData& quest : quests) {
        auto play = ReadData<AchieveCondition::PlayGame>(quest.achieve_condition.data);
        if (!play || !CountsGame(*play, gameId)) continue;
        QuestSaveData* record = nullptr;
        TryGetQuestSaveData(quest.id, record);
        if (!record->completed) return true;
    }
    return false;
}

void QuestDataManager::Fire(const QuestSaveData& record) {
    // Copied first: a listener may look up another quest, which grows the list.
    const QuestSaveData changed = record;
    OnQuestProgression.Invoke(changed.id, changed.count, changed.completed);
}

// Completion sticks, so counting past the goal never undoes it. Steps of one land exactly on the
// goal, while item amounts may jump over it: at 4 of 5, adding 3 gives 7, which an exact test
// would miss and the at-least test accepts. Saving is left to the caller, which writes once after
// its loop.
void QuestDataManager::Count(const std::string& id, std::int32_t add, std::int32_t goal, bool reachExactly) {
    QuestSaveData* record = nullptr;
    TryGetQuestSaveData(id, record);
    record->count += add;
    record->completed = record->completed || (reachExactly ? record->count == goal : record->count >= goal);
    Fire(*record);
}

bool QuestDataManager::DoPlayGame(const std::string& gameId, std::int32_t score) {
    if (LocalDataPlayer::ChangeMode()) return false;
    std::vector<QuestData> quests;
    TryGetAvailableQuestByType(AchieveType::PlayGame, quests);
    bool changed = false;
    for (const QuestData& quest : quests) {
        auto play = ReadData<AchieveCondition::PlayGame>(quest.achieve_condition.data);
        // The quest's score is the lowest that counts: one asking for 80 counts a game of 80 and
        // ignores 79.
        if (!play || !CountsGame(*play, gameId) || play->score > score) continue;
        // A completed quest keeps counting.
        Count(quest.id, 1, quest.achieve_condition.amount, true);
        changed = true;
    }
    if (changed) Record();
    return changed;
}

void QuestDataManager::DoSpeakScore(std::int32_t score) {
    if (LocalDataPlayer::ChangeMode()) return;
    std::vector<QuestData> quests;
    TryGetAvailableQuestByType(AchieveType::SpeakScore, quests);
    bool changed = false;
    for (const QuestData& quest : quests) {
        auto speak = ReadData<AchieveCondition::SpeakScore>(quest.achieve_condition.data);
        if (!speak || speak->expect_score > score) continue;
        // FindSave makes this test without adding a record. Unlike in DoPlayGame, a completed
        // quest stops counting.
        const QuestSaveData* record = FindSave(quest.id);
        if (record && record->completed) continue;
        Count(quest.id, 1, quest.achieve_condition.amount, true);
        changed = true;
    }
    if (changed) Record();
}

void QuestDataManager::DoCorrectChat(const std::string& questId, bool isCorrect) {
    if (LocalDataPlayer::ChangeMode() || !isCorrect) return;
    QuestData quest;
    // The id must name an available quest of this very type; otherwise nothing is counted or
    // written.
    if (!TryGetAvailableQuestById(questId, quest) || quest.achieve_condition.type != AchieveType::CorrectChat) return;
    Count(quest.id, 1, quest.achieve_condition.amount, true);
    Record();
}

void QuestDataManager::DoBuyItem(const std::string& itemId, std::int32_t amount) {
    if (!LocalDataPlayer::ChangeMode()) ProcessExchangeItem(AchieveType::BuyItem, itemId, amount);
}

void QuestDataManager::DoConsumeItem(const std::string& itemId, std::int32_t amount) {
    if (!LocalDataPlayer::ChangeMode()) ProcessExchangeItem(AchieveType::ConsumeItem, itemId, amount);
}

void QuestDataManager::ProcessExchangeItem(AchieveCondition::Type type, const std::string& itemId,
                                           std::int32_t amount) {
    std::vector<QuestData> quests;
    TryGetAvailableQuestByType(type, quests);
    bool changed = false;
    for (const QuestData& quest : quests) {
        auto exchange = ReadData<AchieveCondition::ItemExchange>(quest.achieve_condition.data);
        // A quest without an item id accepts any item; one with an id accepts that item alone.
        if (!exchange || (!exchange->item_id.empty() && exchange->item_id != itemId)) continue;
        // The exchange's own amount completes it, not the condition's.
        Count(quest.id, amount, exchange->amount, false);
        changed = true;
    }
    if (changed) Record();
}

// The need names a kind of activity and is no amount: each match adds one to the quest's count.
void QuestDataManager::DoNeedActivity(std::int32_t need) {
    if (LocalDataPlayer::ChangeMode()) return;
    std::vector<QuestData> quests;
    TryGetAvailableQuestByType(AchieveType::NeedActivity, quests);
    bool changed = false;
    for (const QuestData& quest : quests) {
        auto activity = ReadData<AchieveCondition::NeedActivity>(quest.achieve_condition.data);
        if (!activity) continue;
        QuestSaveData* record = nullptr;
        TryGetQuestSaveData(quest.id, record);
        if (activity->type != need) continue;
        Count(quest.id, 1, quest.achieve_condition.amount, false);
        changed = true;
    }
    if (changed) Record();
}

void QuestDataManager::DoContinueLogin(std::int32_t dayCount) {
    // Not subject to the play mode: the login calendar counts days, not play.
    if (dayCount < 1) return;
    std::vector<QuestData> quests;
    TryGetAvailableQuestByType(AchieveType::ContinueLogin, quests);
    bool changed = false;
    for (const QuestData& quest : quests) {
        auto login = ReadData<AchieveCondition::ContinueLogin>(quest.achieve_condition.data);
        // On login 3 the quests for days 1, 2 and 3 all pass, so a day not credited earlier is
        // caught up. The count is set and not added to, because Init may bring the same number
        // again on the same day.
        if (!login || login->day > dayCount) continue;
        QuestSaveData* record = nullptr;
        TryGetQuestSaveData(quest.id, record);
        record->count = 1;
        record->completed = true;
        Fire(*record);
        changed = true;
    }
    if (changed) Record();
}

// The claim mark is set before anything is credited, so a second call for the same quest returns
// false with no rewards. The list goes back in full, points and keys included; those are already
// credited here, so the caller must not add them again.
bool QuestDataManager::TryClaimReward(const std::string& questId, std::vector<RewardData>& rewards) {
    rewards.clear();
    QuestSaveData* record = nullptr;
    TryGetQuestSaveData(questId, record);
    if (!record->completed || record->claimed) return false;
    record->claimed = true;
    if (const QuestData* quest = FindDefinition(questId)) rewards = quest->rewards;
    for (const RewardData& reward : rewards) ClaimInternalQuestReward(reward);
    // Written before anyone hears of it, so a killed app never pays the claim twice.
    Record();
    // Comes after the points are credited, since they may have brought a step of the total track
    // within reach.
    CheckTotalReward();
    OnClaimQuestReward.Invoke(questId);
    return true;
}

void QuestDataManager::ClaimInternalQuestReward(const RewardData& reward) {
    if (reward.type == RewardData::Type::Point) {
        if (auto points = ReadData<RewardData::IntData>(reward.data)) {
            // Points go to two counters: the daily one returns to zero with a new day, while the
            // daily reset leaves the total alone.
            allSaveQuests.daily_point += points->value;
            allSaveQuests.total_point += points->value;
        }
    } else if (reward.type == RewardData::Type::KeyQuest) {
        auto key = ReadData<RewardData::StringData>(reward.data);
        if (!key) return;
        auto& keys = allSaveQuests.key_quests;
        // A key already held keeps its first date, so earning it again does not push back the day
        // on which a daily key quest opens.
        if (std::none_of(keys.begin(), keys.end(), [&](const KeyQuestData& entry) { return entry.key == key->key; }))
            keys.push_back({.key = key->key, .create_date = Today()});
    }
}

// Gives nothing when no step is reached, and an empty list when the reached steps leave nothing
// for the caller. With 50 points and steps at 20 (claimed), 40 and 80, it returns the rewards of
// the 40 step. With autoSave off it is a preview: no step is marked, credited or written.
std::optional<std::vector<RewardData>>
QuestDataManager::ClaimProgressReward(std::int32_t totalPoint, const std::vector<RewardProgressionData>& progress,
                                      std::vector<ProgressSaveData>& saveProgress, bool autoSave) {
    bool reached = false;
    bool marked = false;
    std::vector<RewardData> result;
    for (const RewardProgressionData& step : progress) {
        // The total was passed by value, so points that a step credits during this loop open
        // further steps on a later call, not in this one.
        if (step.point > totalPoint) continue;
        reached = true;
        // Steps and states are matched by their point value here, which is why MatchTrack has to
        // bring the saved points into line first.
        auto open = std::find_if(saveProgress.begin(), saveProgress.end(), [&](const ProgressSaveData& entry) {
            return entry.point == step.point && !entry.claimed;
        });
        if (open == saveProgress.end()) continue;
        for (const RewardData& reward : step.rewards) {
            if (!IsInternal(reward)) result.push_back(reward);
            // A step's points and keys come with its mark, so a preview before the claim adds nothing.
            else if (autoSave) ClaimInternalQuestReward(reward);
        }
        if (autoSave) {
            open->claimed = true;
            marked = true;
        }
    }
    if (!reached) return std::nullopt;
    if (marked) Record();
    CheckTotalReward();
    return result;
}

// No step reached and nothing left to hand out both end as an empty list and false. A step holding
// just points or keys gives false as well, even when this call has marked and credited it.
bool QuestDataManager::TryClaimDailyRewards(std::vector<RewardData>& rewards, bool autoSave) {
    rewards =
        ClaimProgressReward(allSaveQuests.daily_point, dailyQuestProgress, allSaveQuests.daily_progresses, autoSave)
            .value_or(std::vector<RewardData>{});
    return !rewards.empty();
}

bool QuestDataManager::TryClaimTotalReward(std::vector<RewardData>& rewards, bool /*autoSave*/) {
    rewards = ClaimProgressReward(allSaveQuests.total_point, totalRewardProgress, allSaveQuests.total_progresses, true)
                  .value_or(std::vector<RewardData>{});
    return !rewards.empty();
}

bool QuestDataManager::TryClaimLearningPathReward(std::int32_t& lastLessonId, bool autoSave) {
    lastLessonId = -1;
    const auto rewards = ClaimProgressReward(allSaveQuests.total_point, learningPathQuestProgress,
                                             allSaveQuests.learning_path_progresses, autoSave);
    return rewards && !rewards->empty();
}

// Announces what could be claimed without marking or writing anything. It can therefore fire again
// after later claims, until TryClaimTotalReward has marked the steps.
bool QuestDataManager::CheckTotalReward() {
    std::vector<RewardData> ready;
    bool reached = false;
    const auto& states = allSaveQuests.total_progresses;
    for (const RewardProgressionData& step : totalRewardProgress) {
        if (step.point > allSaveQuests.total_point) continue;
        reached = true;
        if (std::none_of(states.begin(), states.end(),
                         [&](const ProgressSaveData& entry) { return entry.point == step.point && !entry.claimed; }))
            continue;
        for (const RewardData& reward : step.rewards)
            if (!IsInternal(reward)) ready.push_back(reward);
    }
    // Steps that hold just points or keys do not raise the event, as they leave nothing to show in
    // the list.
    if (!reached || ready.empty()) return false;
    OnTotalRewardUpdate.Invoke(ready);
    return true;
}

bool QuestDataManager::IsDailyQuestComplete() const {
    const auto& states = allSaveQuests.daily_progresses;
    // Without a daily track there is nothing to complete.
    if (states.empty()) return false;
    const auto high = std::max_element(states.begin(), states.end(), [](const auto& a, const auto& b) {
                          return a.point < b.point;
                      })->point;
    // True between reaching the highest step and claiming the last one: with steps at 20, 40 and
    // 60, a daily total of 60 gives true, and claiming the 60 step turns it false again.
    return allSaveQuests.daily_point >= high && !states.back().claimed;
}

bool QuestDataManager::IsQuestAllClaimed() const {
    const auto& states = allSaveQuests.daily_progresses;
    // An empty list gives true here, while IsDailyQuestComplete gives false for it.
    return std::all_of(states.begin(), states.end(), [](const ProgressSaveData& entry) { return entry.claimed; });
}

} // namespace Zerezore3V
