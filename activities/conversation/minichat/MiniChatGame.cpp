/*
 * Takes the mini-chat from the lesson's data to a running node player and back to the end report.
 * Prepare fills the lesson's playlist, ReadSets parses the reply into scripts, and Play has their
 * links checked before Start hands them to the player. The player's finish and exit events then
 * come back here, to Finish or to the lesson part.
 */
#include "activities/conversation/minichat/MiniChatGame.h"

#include "activities/conversation/minichat/MiniChatActivity.h"
#include "activities/conversation/minichat/MinichatManager.h"

#include "seams/school/WexaAnalytics.h"

#include "backend/net/ValidateData.h"
#include "foundation/ui/UniversalPause.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/OwnerBound.h"
#include "engine/json/JsonUtility.h"

using MinichatContentData::GameSetting;
using MinichatContentData::MiniChatData;

void MiniChatGame::Prepare() {
    // The tracking hook is a callable that may be unset, so it is tested before the call.
    if (WEXA::WexaAnalytics::TrackStartActivity && _activityInfo)
        WEXA::WexaAnalytics::TrackStartActivity("minichat", _activityInfo->title);
    subtitle = engine::GameObject::Find("SubTitleCanvas");
    const std::optional<GameData> game = ActivityFrame::GameToPlay();
    if (!game) return;
    if (lesson) lesson->videoData = game->video_data;
    engine::Debug::Log("ActivityInfo : " + game->game_type);
}

std::optional<std::vector<GameSetting>> MiniChatGame::ReadSets(const std::string& reply) const {
    auto data = engine::JsonUtility::FromJson<MiniChatData>(reply);
    // No value means the reply could not be parsed, which differs from a reply that holds no
    // scripts.
    if (!data) return std::nullopt;
    return std::move(data->minichats);
}

void MiniChatGame::Play(std::vector<GameSetting> scripts) {
    engine::Debug::Log("listId : " + engine::JsonUtility::ToJson(Game().sub_id_list));
    if (lesson && !lesson->videoData.empty())
        engine::Debug::Log("listVideoData : " + engine::JsonUtility::ToJson(lesson->videoData));
    if (!player) return ActivityFrame::ShowFaultyContent("No mini-chat player in the game");
    // A review build tries every link of the chosen scripts before they play.
    MiniChatData chosen;
    // A copy, because the callback below takes the scripts themselves by move while the links are
    // read from here.
    chosen.minichats = scripts;
    ValidateData::Instance()->Link(chosen.GetURI(),
                                   engine::BindTo(this, [this, scripts = std::move(scripts)]() mutable {
                                       // The player is a second object, which may be gone by the answer.
                                       if (player) Start(*player, std::move(scripts));
                                   }));
}

void MiniChatGame::Start(MinichatManager& playing, std::vector<GameSetting> scripts) {
    MiniChatData chosen;
    chosen.minichats = std::move(scripts);
    engine::Debug::Log("rawData : " + engine::JsonUtility::ToJson(chosen));
    // The lesson and the player are linked both ways before Init, so the player has its playlist
    // owner from its first step.
    if (lesson) lesson->microphonePopup = &playing;
    playing.minichatActivity = lesson;
    playing.Init(std::move(chosen));
    // Start can run again for another set of scripts. The handlers are added only the first time,
    // otherwise one finish would call OnGameFinish twice.
    if (attached_) return;
    attached_ = true;
    playing.OnGameFinish.Add(this, [this] { OnGameFinish(); });
    playing.OnGameExit.Add(this, [this] {
        // The lesson part is a second object of the template.
        if (lesson) lesson->ExitFromPlay();
    });
}

void MiniChatGame::OnGameFinish() {
    if (subtitle) subtitle->SetActive(false);
    engine::Debug::Log("Event End");
    Finish();
}

void MiniChatGame::OnEnd() {
    if (UniversalPause* pause = UniversalPause::Instance()) pause->Hide();
}
