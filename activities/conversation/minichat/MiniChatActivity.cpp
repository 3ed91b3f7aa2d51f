#include "activities/conversation/minichat/MiniChatActivity.h"

#include "activities/frame/ActivityFrame.h"
#include "activities/conversation/minichat/MinichatManager.h"

#include "learning/ActivityManager.h"
#include "learning/TrainerCtrl.h"
#include "learning/rewards/HomeButton.h"
#include "seams/school/WexaAnalytics.h"

#include "backend/net/ValidateData.h"

#include "foundation/ui/UniversalPause.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/OwnerBound.h"
#include "engine/json/JsonUtility.h"

using MinichatContentData::GameSetting;
using MinichatContentData::MiniChatData;

void MiniChatActivity::Init(ActivityInfo activityInfo) {
    if (WEXA::WexaAnalytics::TrackStartActivity)
        WEXA::WexaAnalytics::TrackStartActivity("minichat", activityInfo.title);
    subtitle = engine::GameObject::Find("SubTitleCanvas");
    _activityInfo = std::move(activityInfo);
    gameData = ActivityFrame::GameToPlay();
    if (!gameData) return ActivityFrame::ShowFaultyContent("No game to play");
    videoData = gameData->video_data;
    engine::Debug::Log("ActivityInfo : " + gameData->game_type);
    ActivityFrame::SetReading<GameSetting> reading;
    reading.read = [](const std::string& reply) -> std::optional<std::vector<GameSetting>> {
        auto data = engine::JsonUtility::FromJson<MiniChatData>(reply);
        if (!data) return std::nullopt;
        return std::move(data->minichats);
    };
    reading.askFirstSubId = true;
    ActivityFrame::LoadSets<GameSetting>(
        this, *gameData,
        engine::BindTo(this,
                       [this](std::vector<GameSetting> scripts) {
                           engine::Debug::Log("listId : " + engine::JsonUtility::ToJson(gameData->sub_id_list));
                           if (!videoData.empty())
                               engine::Debug::Log("listVideoData : " + engine::JsonUtility::ToJson(videoData));
                           MinichatManager* player = gameObject()->GetComponentInChildren<MinichatManager>(true);
                           if (!player) return ActivityFrame::ShowFaultyContent("No mini-chat player in the game");
                           // A review build tries every link of the chosen scripts before they play.
                           MiniChatData chosen;
                           chosen.minichats = scripts;
                           engine::Ref<MinichatManager> playing(player);
                           ValidateData::Instance()->Link(
                               chosen.GetURI(),
                               engine::BindTo(this, [this, playing, scripts = std::move(scripts)]() mutable {
                                   // The player is a second object, which may be gone by the answer.
                                   if (playing) Play(*playing, std::move(scripts));
                               }));
                       }),
        std::move(reading));
}

void MiniChatActivity::Play(MinichatManager& player, std::vector<GameSetting> scripts) {
    MiniChatData chosen;
    chosen.minichats = std::move(scripts);
    engine::Debug::Log("rawData : " + engine::JsonUtility::ToJson(chosen));
    microphonePopup = &player;
    player.minichatActivity = this;
    player.Init(std::move(chosen));
    if (attached_) return;
    attached_ = true;
    player.OnGameFinish.Add(this, [this] { OnGameFinish(); });
    player.OnGameExit.Add(this, [this] { ExitFromPlay(); });
}

void MiniChatActivity::OnGameFinish() {
    if (subtitle) subtitle->SetActive(false);
    HomeButton::Instance()->Hide();
    engine::Debug::Log("Event End");
    TrainerCtrl::Instance()->Result(TrainerCtrl::ResultType::Fantastic, [] {
        UniversalPause::Instance()->Hide();
        ActivityManager::Instance()->NextActivity(false);
    });
}

std::int32_t MiniChatActivity::SearchVideoIndex(const std::string& uri) const {
    for (std::size_t i = 0; i < videoData.size(); ++i)
        if (videoData[i].video_uri == uri) return static_cast<std::int32_t>(i);
    return -1;
}

void MiniChatActivity::SetEndVideo() {
    const std::int32_t playing = VideoIndex();
    if (playing < 0 || playing >= static_cast<std::int32_t>(videoData.size())) return;
    if (TargetIndex() != -1) {
        GotoVideoIndex(TargetIndex(), false);
        return;
    }
    if (!videoData[static_cast<std::size_t>(playing)].isLoop) EndActivity();
}

void MiniChatActivity::EndActivity() {
    engine::Debug::Log("Video Ended");
    if (microphonePopup) microphonePopup->OnVideoFinish();
}
