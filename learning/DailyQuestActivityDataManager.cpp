/*
 * Fetches the parent dashboard from the server and keeps one position in its daily quests. The
 * position's lessonIndex picks the quest, activityIndex the activity within it and gameIndex the
 * game within that. Init has to succeed before the lookups find anything, and each lookup checks
 * its indices against the loaded data, because a reload can change the quests while the position
 * stays.
 */
#include "learning/DailyQuestActivityDataManager.h"
#include "learning/ActivityDataManager.h"

#include "backend/net/VorlexNetworkManager.h"
#include "backend/startup/GameConfig.h"
#include "backend/storage/LocalDataPlayer.h"
#include "foundation/utility/QuorSafetyAction.h"

#include "engine/app/Application.h"
#include "engine/core/Debug.h"
#include "engine/json/JsonUtility.h"

#include <algorithm>
#include <cctype>

namespace {

// Gives an empty id when no child profile is available.
std::string SelectedChildId() {
    auto child = LocalDataPlayer::ChildrenProfile();
    return child ? child->_id : std::string();
}

} // namespace

// The callback runs at once when the data is already loaded, otherwise after a successful load. A
// missing network manager, an empty answer or unreadable JSON ends without calling back and leaves
// the earlier data and _isInit alone, so a first load that failed can be tried again without
// forceInit.
void DailyQuestActivityDataManager::Init(std::function<void()> callback, bool forceInit) {
    if (_isInit && !forceInit) {
        QuorSafetyAction::SafeInvoke(callback);
        return;
    }
    auto* net = VorlexNetworkManager::Instance();
    if (!net) return;
    std::string language = LocalDataPlayer::Localization().substr(0, 2);
    // Turns a code such as "en" into "EN". The unsigned char parameter matters because
    // std::toupper is undefined for negative values.
    std::transform(language.begin(), language.end(), language.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    net->GetUserDashboard(language, SelectedChildId(), [this, callback](std::string answer) {
        if (answer.empty()) return;
        auto parsed = engine::JsonUtility::FromJson<ParentDashBoardData>(answer);
        if (!parsed) {
            engine::Debug::LogError("Dashboard: " + parsed.error());
            return;
        }
        // The new data is in place before the resources are prepared and the caller is told, so
        // both can already read it.
        _isInit = true;
        _dashBoardData = std::move(*parsed);
        ActivityDataManager::Instance()->PrepareResourceDailyQuest();
        QuorSafetyAction::SafeInvoke(callback);
    });
}

// Points into _dashBoardData, so the result must not be kept across a reload. An empty quest list
// gives null.
const DailyQuestData* DailyQuestActivityDataManager::Quest() const {
    const auto& quests = _dashBoardData.daily_quests;
    if (_root.lessonIndex < 0 || _root.lessonIndex >= static_cast<std::int32_t>(quests.size())) return nullptr;
    return &quests[static_cast<std::size_t>(_root.lessonIndex)];
}

// Returns a copy, which stays valid when the dashboard is loaded again.
std::optional<ActivityInfo> DailyQuestActivityDataManager::GetActivityInfo() const {
    const DailyQuestData* quest = Quest();
    if (!quest || _root.activityIndex < 0 ||
        _root.activityIndex >= static_cast<std::int32_t>(quest->activities.size()))
        return std::nullopt;
    return quest->activities[static_cast<std::size_t>(_root.activityIndex)];
}

// Tests the given pair, not the current position. The quest index must pass before the last line
// uses it to reach the activities.
bool DailyQuestActivityDataManager::isCanAccess(std::int32_t lessonIndex, std::int32_t activityIndex) const {
    const auto& quests = _dashBoardData.daily_quests;
    if (lessonIndex < 0 || activityIndex < 0 || lessonIndex >= static_cast<std::int32_t>(quests.size()))
        return false;
    return activityIndex < static_cast<std::int32_t>(quests[static_cast<std::size_t>(lessonIndex)].activities.size());
}

// A pair outside the quests is ignored without a message, and the two indices change together or
// not at all.
void DailyQuestActivityDataManager::SetActiveIndex(std::int32_t lessonIndex, std::int32_t activityIndex) {
    if (!isCanAccess(lessonIndex, activityIndex)) return;
    _root.lessonIndex = lessonIndex;
    _root.activityIndex = activityIndex;
}

// With three games, index 0 moves to 1 and 1 to 2, both returning false; at 2 it returns true and
// stays there. A position without an activity counts as zero games and also returns true.
bool DailyQuestActivityDataManager::AdvanceActivity() {
    auto activity = GetActivityInfo();
    const auto games = activity ? static_cast<std::int32_t>(activity->game_data.size()) : 0;
    if (_root.gameIndex + 1 >= games) return true;
    _root.AddGameIndex();
    return false;
}

// gameIndex needs its own check, since SetActiveIndex keeps it: index 2 carried into an activity
// with one game gives none.
std::optional<SceneName> DailyQuestActivityDataManager::GetGameType() const {
    auto activity = GetActivityInfo();
    if (!activity || _root.gameIndex < 0 || _root.gameIndex >= static_cast<std::int32_t>(activity->game_data.size()))
        return std::nullopt;
    return GameConfig::Instance()->GetLoadSceneName(activity->game_data[static_cast<std::size_t>(_root.gameIndex)].game_type);
}

// Indices count from 0 but the name counts from 1, so (0, 2) ends in "Daily_Les1Ac3". No file
// extension is added.
std::string DailyQuestActivityDataManager::GetVideoSavePath(std::int32_t lessonIndex, std::int32_t activityIndex) {
    return engine::Application::persistentDataPath() + "/Videos/Daily_Les" + std::to_string(lessonIndex + 1) + "Ac" +
           std::to_string(activityIndex + 1);
}

// Sends the quest's id without the activity or game position. The callback runs whatever the reply
// text holds, but not when the quest or the network manager is missing.
void DailyQuestActivityDataManager::Save(std::function<void()> callback) {
    const DailyQuestData* quest = Quest();
    auto* net = VorlexNetworkManager::Instance();
    if (!quest || !net) {
        engine::Debug::LogWarning("Save quest record: no active quest");
        return;
    }
    net->SaveQuestRecord(SelectedChildId(), quest->_id, [callback](std::string) { QuorSafetyAction::SafeInvoke(callback); });
}
