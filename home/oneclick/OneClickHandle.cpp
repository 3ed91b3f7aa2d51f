/*
 * Turns one tap into a running game: OnClick fetches a random activity as JSON, ProcessJson picks
 * the first one and waits for its videos if it has some, and ProcessActivity stores it and loads
 * the scene. AdvanceActivity later steps through the remaining games of that stored activity. The
 * steps share their state through ActivityDataManager and PlayerDataManager, not through this
 * object.
 */
#include "home/oneclick/OneClickHandle.h"

#include "backend/net/VorlexNetworkManager.h"
#include "backend/scenes/LoadingPanel.h"
#include "backend/scenes/LoadingSceneManager.h"
#include "backend/scenes/SceneNotAvailable.h"
#include "backend/startup/GameConfig.h"
#include "backend/storage/PlayerDataManager.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/utility/QuorSafetyAction.h"
#include "learning/ActivityDataManager.h"
#include "learning/download/UIWaitLoadVideo.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/OwnerBound.h"
#include "engine/json/JsonUtility.h"
#include "engine/ui/Button.h"

namespace {

void OneClickMode() { PlayerDataManager::Instance()->unitInfoType = ActivityDataManager::UnitInfoType::ONE_CLICK; }

} // namespace

void OneClickHandle::Start() {
    // A value of 0 hides the button and returns before a listener is added.
    if (GameConfig::Instance()->Config().active_one_click_game == 0) {
        gameObject()->SetActive(false);
        return;
    }
    if (auto* button = GetComponent<engine::Button>()) {
        button->onClick().AddListener(this, [this] { OnClick(); });
    }
}

void OneClickHandle::OnClick() {
    if (auto* loading = LoadingPanel::Instance()) loading->Show(false, LoadingPanel::Mode::Normal);
    if (auto* sound = SoundManager::Instance()) sound->PlaySound("SFX_ClickOk");
    // One callback serves both requests, so a debug lesson and a normal tap take the same path
    // from here.
    auto answer = engine::BindTo(this, [this](std::string json) { ProcessJson(json); });
    // In debug mode a lesson id wins over pasted data; with neither set, the tap asks for a random
    // game as usual.
    if (isDebug && !debugLessonId.empty()) {
        engine::Debug::LogWarning("in");
        VorlexNetworkManager::Instance()->GetRandomGameData(debugLessonId, answer);
    } else if (isDebug && !debugData.empty()) {
        ProcessJson(debugData);
    } else {
        VorlexNetworkManager::Instance()->GetRandomGameData(answer);
    }
}

void OneClickHandle::ProcessJson(const std::string& json) {
    // Hidden before anything can return early, so a bad or empty answer does not leave the panel
    // up.
    if (auto* loading = LoadingPanel::Instance()) loading->Hide();
    auto activities = engine::JsonUtility::FromJson<std::vector<ActivityInfo>>(json);
    if (!activities) {
        engine::Debug::LogError("OneClick: " + activities.error());
        return;
    }
    // An empty answer, or an activity without games, starts nothing.
    if (activities->empty() || activities->front().game_data.empty()) return;
    // Copied because the video callback below may run after the parsed list is gone.
    const ActivityInfo activity = activities->front();
    // Only the first game's videos are waited for; later games in the activity are not looked at
    // here.
    const std::vector<std::string> links = GetAvaliableGameVideoLinks(activity.game_data.front());
    OneClickMode();
    if (links.empty()) {
        ProcessActivity(activity);
        return;
    }
    UIWaitLoadVideo::Instance()->OneClick(links, engine::BindTo(this, [this, activity] { ProcessActivity(activity); }));
}

std::vector<std::string> OneClickHandle::GetAvaliableGameVideoLinks(const std::optional<GameData>& gameData) {
    std::vector<std::string> links;
    // No game data gives an empty list, which ProcessJson takes as nothing to wait for.
    if (!gameData) return links;
    for (const VideoData& video : gameData->video_data)
        if (!video.video_uri.empty() && ActivityDataManager::Instance()->isVideoDownloadAbleLink(video.video_uri))
            links.push_back(video.video_uri);
    return links;
}

// Needs an activity with at least one game, which ProcessJson has checked. The activity is stored
// before the scene load is requested, and a game type without a scene loads nothing.
void OneClickHandle::ProcessActivity(const ActivityInfo& activity) {
    ActivityDataManager::Instance()->OneClickActivityData(activity);
    // Set again because the video wait may have put time between ProcessJson and this call.
    OneClickMode();
    const auto scene = SceneNotAvailable::SceneForKey(activity.game_data.front().game_type);
    if (!scene) return;
    LoadingSceneManager::Instance()->LoadScene(*scene, activity.title, activity.icon);
}

// Returns true when there is nothing left to play, without calling the callback. Otherwise it
// moves to the next game, tells the callback whether that is a MovieGame, and returns false;
// loading the scene is left to the caller.
bool OneClickHandle::AdvanceActivity(const std::function<void(bool)>& callback) {
    auto* store = ActivityDataManager::Instance();
    const auto activity = store->GetActivityInfo();
    if (!activity) return true;
    const std::int32_t index = store->GetActiveIndex().gameIndex;
    // With three games, index 1 gives 2 and moves on, while index 2 gives 3 >= 3 and ends the
    // activity.
    if (index + 1 >= static_cast<std::int32_t>(activity->game_data.size())) return true;
    const std::int32_t next = store->IncreaseOneClickGameIndex();
    const auto scene = GameConfig::Instance()->GetLoadSceneName(activity->game_data[static_cast<std::size_t>(next)].game_type);
    QuorSafetyAction::SafeInvoke(callback, scene == SceneName::MovieGame);
    return false;
}
