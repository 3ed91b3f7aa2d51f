/*
 * Plays the clips of the active activity through one shared playlist player. LoadAllVideoActivity
 * lays the playable clips of its games end to end, SetupVideo jumps to GameOffset plus the clip
 * index, and player events lead back through SetEndVideo, which picks the next clip or ends the
 * activity. IsHomeMode decides whether the data comes from the active home cell or from
 * ActivityDataManager. The statics root and _displayVideoLoading carry the loaded place and a
 * pending wait panel from a load to the component's Start.
 */
#include "learning/video/LessonActivity.h"

#include "learning/ActivityManager.h"
#include "learning/DailyLessonDataManager.h"
#include "learning/DailyQuestActivityDataManager.h"
#include "learning/HomeCellData.h"
#include "learning/HomeDataCenter.h"
#include "learning/rewards/HomeButton.h"
#include "learning/video/SubTitleManager.h"
#include "speech/recognition/SttManager.h"

#include "backend/scenes/LoadingSceneManager.h"
#include "backend/scenes/LoadingVideoPanel.h"
#include "backend/startup/VidplayContoller.h"
#include "backend/storage/PlayerDataManager.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/ui/UniversalBack.h"
#include "foundation/ui/UniversalPause.h"
#include "foundation/utility/QuorSafetyAction.h"

#include "engine/app/Screen.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/OwnerBound.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/text/Strings.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/core/PerEngine.h"

#include <algorithm>

namespace {

using Mode = ActivityDataManager::UnitInfoType;
using RootData = ActivityDataManager::RootData;

// IsLive is asked first, so Instance is not called for a home center that is not live.
bool IsHomeMode() { return HomeDataCenter::IsLive() && HomeDataCenter::Instance()->IsRedirect(); }

HomeCellData* ActiveCell() { return IsHomeMode() ? HomeDataCenter::Instance()->GetActiveCellData() : nullptr; }

engine::PlaylistMediaPlayer* SharedPlaylist() {
    auto* controller = VidplayContoller::Instance();
    return controller ? controller->PlaylistMediaPlayer() : nullptr;
}

// gameIndex is left out on purpose of the comparison: the playlist holds the clips of the whole
// activity, so moving from one of its games to the next needs no reload.
bool SamePlace(const RootData& a, const RootData& b) {
    return a.unitIndex == b.unitIndex && a.lessonIndex == b.lessonIndex && a.activityIndex == b.activityIndex;
}

void HideVideoWait() {
    if (auto* panel = LoadingVideoPanel::Instance()) panel->Hide();
}

} // namespace

std::optional<ActivityInfo> LessonActivity::GetActiveActivityInfo() {
    if (IsHomeMode()) {
        HomeCellData* cell = ActiveCell();
        // Only an LpActivity cell carries a whole activity. An LpGame cell gives none here, and
        // GetActiveGameData then reads its single game from the payload.
        if (!cell || cell->type != HCellType::LpActivity) return std::nullopt;
        auto payload = cell->MapData<HLpActivity>();
        if (!payload) return std::nullopt;
        return payload->activity_info;
    }
    return ActivityDataManager::Instance()->GetActivityInfo();
}

RootData LessonActivity::GetActiveIndex() {
    if (IsHomeMode()) {
        HomeCellData* cell = ActiveCell();
        auto payload = cell ? cell->MapData<HLpCellBase>() : std::nullopt;
        // The -1 indexes stand for no place; the range test in GetActiveGameData rejects them.
        if (!payload) return {-1, -1, -1, -1};
        return {payload->unit_index, payload->lesson_index, payload->activity_index, cell->run_index};
    }
    return ActivityDataManager::Instance()->GetActiveIndex();
}

std::optional<GameData> LessonActivity::GetActiveGameData() {
    if (auto activity = GetActiveActivityInfo()) {
        const std::int32_t game = GetActiveIndex().gameIndex;
        // Covers both the -1 of a missing place and an index past the activity's last game.
        if (game < 0 || game >= static_cast<std::int32_t>(activity->game_data.size())) return std::nullopt;
        return activity->game_data[static_cast<std::size_t>(game)];
    }
    HomeCellData* cell = ActiveCell();
    if (!cell || cell->type != HCellType::LpGame) return std::nullopt;
    auto payload = cell->MapData<HLpGame>();
    if (!payload) return std::nullopt;
    return payload->game_data;
}

bool LessonActivity::GetCanPlayVideo() {
    auto game = GetActiveGameData();
    return game && !game->video_data.empty() && !game->video_data.front().video_uri.empty();
}

bool LessonActivity::ContainBadLink(const std::string& link) {
    return link.empty() || link.find("---") != std::string::npos;
}

engine::MediaPlaylist::MediaItem LessonActivity::CreateMediaItem(const std::string& path, bool isLoop) {
    engine::MediaPlaylist::MediaItem item;
    item.name = path;
    item.mediaPath = path;
    item.loop = isLoop;
    item.startMode = engine::MediaPlaylist::StartMode::Immediate;
    // The lesson chooses every next clip itself.
    item.progressMode = engine::MediaPlaylist::ProgressMode::Manual;
    return item;
}

// The playlist and GameOffset both use this filter. If one of them counted bad links and the other
// did not, the offsets would point at the wrong items.
std::vector<VideoData> LessonActivity::PlayableClips(const GameData& game) {
    std::vector<VideoData> clips;
    for (const VideoData& clip : game.video_data)
        if (!ContainBadLink(clip.video_uri)) clips.push_back(clip);
    return clips;
}

// A link that cannot be downloaded is played from its own address. Any other becomes
// folder/name.mp4, with the folder rule chosen by the mode the lesson was opened in. The path is
// only built here; nothing checks that the file exists.
std::string LessonActivity::ClipLocation(const std::string& videoUri) {
    auto* store = ActivityDataManager::Instance();
    if (!store->isVideoDownloadAbleLink(videoUri)) return videoUri;
    std::string name;
    std::string folder;
    if (IsHomeMode()) {
        const auto [file, level, unit, lesson] = HomeDataCenter::Instance()->GetSaveLocationFromUri(videoUri);
        name = file;
        folder = ActivityDataManager::GetVideoSavePath(level, unit, lesson);
    } else {
        switch (PlayerDataManager::Instance()->unitInfoType) {
        case Mode::LEARNING_PATH: {
            const auto [file, unit, lesson] = store->GetSaveLocationFromUri(videoUri);
            name = file;
            folder = store->GetVideoSavePath(unit, lesson);
            break;
        }
        case Mode::ONE_CLICK:
            // A one-click run has no unit or lesson of its own, so kOneClickIndex fills both
            // places and the file name comes from the link alone.
            name = ActivityDataManager::VideoUriToName(videoUri);
            folder = store->GetVideoSavePath(ActivityDataManager::kOneClickIndex, ActivityDataManager::kOneClickIndex);
            break;
        case Mode::PLAYGROUND: {
            const auto [file, type, lesson, activity] = store->GetSaveLocationFromUriPlayground(videoUri);
            name = file;
            folder = store->GetVideoSavePathPlayground(static_cast<ActivityDataManager::PlaygroundStoryType>(type),
                                                       lesson, activity);
            break;
        }
        default: {
            const auto [file, unit, lesson, activity] = store->GetSaveLocationFromUriDailyQuest(videoUri);
            name = file;
            folder = DailyQuestActivityDataManager::GetVideoSavePath(lesson, activity);
        }
        }
    }
    return folder + "/" + name + ".mp4";
}

void LessonActivity::LoadAllVideoActivity() {
    if (!GetCanPlayVideo()) return;
    engine::PlaylistMediaPlayer* player = SharedPlaylist();
    const RootData active = GetActiveIndex();
    // An activity that is already loaded is kept. The test for items matters because root may
    // still name this place when the playlist is empty.
    if (player && SamePlace(active, root) && !player->Playlist().Items.empty()) return;
    RemoveAllVideoLesson();
    // Recorded before the list is built, so the next call can compare its place with this one.
    root = active;
    engine::MediaPlaylist list;
    auto add = [&list](const GameData& game) {
        for (const VideoData& clip : PlayableClips(game))
            list.Items.push_back(CreateMediaItem(ClipLocation(clip.video_uri), clip.isLoop));
    };
    if (auto activity = GetActiveActivityInfo()) {
        // Games with 2 and 3 playable clips fill items 0 to 1 and 2 to 4, the layout GameOffset
        // counts on.
        for (const GameData& game : activity->game_data) add(game);
    } else if (auto game = GetActiveGameData()) {
        add(*game);
    }
    // Remembered for Start, which shows the wait panel once and clears the flag.
    _displayVideoLoading = !list.Items.empty();
    if (player) player->Playlist(std::move(list));
}

void LessonActivity::RemoveAllVideoLesson() {
    auto* controller = VidplayContoller::Instance();
    engine::PlaylistMediaPlayer* player = controller ? controller->PlaylistMediaPlayer() : nullptr;
    // A player is only found through a controller, so controller is not null here.
    if (player && !player->Playlist().Items.empty()) controller->CloseVideo();
}

// Counts the playable clips before the active game: with games of 2, 3 and 1 clips and game 2
// active the result is 2 + 3 = 5. A lone LpGame cell has no activity and gives 0, as its clips
// start the playlist.
std::int32_t LessonActivity::GameOffset() {
    auto activity = GetActiveActivityInfo();
    if (!activity) return 0;
    const std::int32_t active = GetActiveIndex().gameIndex;
    std::int32_t offset = 0;
    for (std::int32_t i = 0; i < active && i < static_cast<std::int32_t>(activity->game_data.size()); ++i)
        offset += static_cast<std::int32_t>(PlayableClips(activity->game_data[static_cast<std::size_t>(i)]).size());
    return offset;
}

void LessonActivity::Start() {
    // As last sibling the fade image is drawn over the others until FadeBehind moves it to the
    // back, once the video has something to show.
    if (fadeImg) fadeImg->transform()->SetAsLastSibling();
    if (skipBtn) skipBtn->onClick().AddListener(this, [this] { SkipMovie(); });
    if (auto activity = GetActiveActivityInfo()) skip_activity = activity->skip_activity;
    if (_displayVideoLoading) {
        // Cleared even if the panel is not shown, so a later Start does not act on an old load.
        _displayVideoLoading = false;
        auto game = GetActiveGameData();
        if (game && engine::ToLowerInvariant(game->game_type).find("media") != std::string::npos)
            if (auto* panel = LoadingVideoPanel::Instance()) panel->Show();
    }
    if (skipBtn) skipBtn->gameObject()->SetActive(skip_activity);
    if (auto* sound = SoundManager::Instance()) sound->StopAllMusic();

    playlist = SharedPlaylist();
    if (playlist) {
        if (display) display->CurrentMediaPlayer(playlist.get());
        playlist->Events().Add(
            this, [this](engine::MediaPlayer* player, auto event, auto error) { OnVideoEvents(player, event, error); });
    }
    // Must be settled before ConnectRecordingPauses, which does nothing unless a clip is really
    // loaded.
    isCanplayVideo = GetCanPlayVideo() && playlist && playlist->CurrentPlayer() &&
                     !playlist->CurrentPlayer()->MediaPath().empty();
    ConnectRecordingPauses();

    // The time scale follows the pause menu whether or not the lesson is still there.
    auto pause = engine::BindTo(this, [this] {
        if (playlist) playlist->Pause();
    });
    auto play = engine::BindTo(this, [this] {
        if (playlist) playlist->Play();
    });
    // The three actions are exit, pause and resume. Each part that touches this lesson goes
    // through BindTo, because the pause menu may hold the actions longer than the lesson lives.
    UniversalPause::Instance()->SetEvent(
        engine::BindTo(this, [this] { ExitFromPlay(); }),
        [pause] {
            engine::Time::timeScale(0.0f);
            pause();
        },
        [play] {
            engine::Time::timeScale(1.0f);
            play();
        });

    // The old setting is kept so that OnDisable can put it back.
    _screenSleepMode = engine::Screen::sleepTimeout();
    engine::Screen::sleepTimeout(engine::SleepTimeout::NeverSleep);
}

void LessonActivity::ConnectRecordingPauses() {
    if (!isCanplayVideo) return;
    // Playback stops only around the moments when recording starts and stops. Each "before" event
    // pauses and its "after" event plays again, so the video also runs while the recording is
    // under way.
    auto pause = [this] {
        if (playlist) playlist->Pause();
    };
    auto play = [this] {
        if (playlist) playlist->Play();
    };
    SttManager* stt = SttManager::Instance();
    stt->OnBeforeStartRecord.Add(this, pause);
    stt->OnAfterStartRecord.Add(this, play);
    stt->OnBeforeStopRecord.Add(this, pause);
    stt->OnAfterStopRecord.Add(this, play);
}

void LessonActivity::OnDisable() {
    if (_screenSleepMode) engine::Screen::sleepTimeout(*_screenSleepMode);
    // Emptied after use, so a second disable does not write an outdated setting over a newer one.
    _screenSleepMode.reset();
}

void LessonActivity::StartActivity(bool) {
    _videoIndex = 0;
    if (IsHomeMode()) HomeButton::Instance()->Show();
    SetupVideo(0);
}

void LessonActivity::SetupVideo(std::int32_t videoIndex) {
    auto game = GetActiveGameData();
    if (!game || game->video_data.empty() || ContainBadLink(game->video_data.front().video_uri)) return;
    _videoIndex = videoIndex;
    // A position in the whole playlist, not in the game: clip 1 of a game with offset 5 is item 6.
    const std::int32_t item = GameOffset() + videoIndex;
    engine::PlaylistMediaPlayer* player = SharedPlaylist();
    // Loads when there is no player or the item lies beyond the current list, as when another
    // activity's shorter list is still there.
    if (!player || item >= static_cast<std::int32_t>(player->Playlist().Items.size())) LoadAllVideoActivity();

    // Kept as an action because the subtitles may have to come first. item is fixed now, while the
    // player is looked up again at the time of the jump.
    auto start = engine::BindTo(this, [this, item] {
        if (auto* loading = LoadingSceneManager::Instance()) loading->Hide();
        // Each clip starts with a fresh count, so its first finish event is accepted by
        // OnVideoEvents.
        _endVideoCount = 0;
        if (engine::PlaylistMediaPlayer* shared = SharedPlaylist()) shared->JumpToItem(item);
        QuorSafetyAction::SafeInvoke(OnVideoStart, _videoIndex);
    });
    // An index outside the game gives an empty address instead of reading past the list.
    const std::string uri = videoIndex >= 0 && videoIndex < static_cast<std::int32_t>(game->video_data.size())
                                ? game->video_data[static_cast<std::size_t>(videoIndex)].video_uri
                                : std::string();
    if (SubTitleManager* subtitles = SubTitleManager::Instance())
        subtitles->AssignSubtitleVideo(uri, start);
    else
        start();
}

void LessonActivity::OnVideoEvents(engine::MediaPlayer* player, engine::MediaPlayerEvent::EventType event,
                                   engine::MediaPlayerEvent::ErrorCode) {
    using Event = engine::MediaPlayerEvent::EventType;
    const std::string name = player ? player->gameObject()->name() : std::string();
    engine::Debug::Log(name + " : Event: " + std::string(engine::EnumName(event)));
    switch (event) {
    // Started and FirstFrameReady both uncover the video and hide the wait panel, so their order
    // does not matter.
    case Event::Started:
        FadeBehind();
        HideVideoWait();
        break;
    // Without this the wait panel would stay up over a clip that failed.
    case Event::Error: HideVideoWait(); break;
    case Event::FirstFrameReady:
        if (playlist) playlist->Play();
        FadeBehind();
        HideVideoWait();
        if (skipBtn) skipBtn->gameObject()->SetActive(skip_activity);
        break;
    case Event::FinishedPlaying:
        HideSkipButton();
        // Only the first finish of a clip advances the lesson; a repeated event would otherwise
        // skip a clip.
        if (++_endVideoCount == 1) SetEndVideo();
        break;
    default: break;
    }
}

void LessonActivity::SetEndVideo() {
    auto game = GetActiveGameData();
    if (!game || _videoIndex >= static_cast<std::int32_t>(game->video_data.size())) return;
    // A jump stored by GotoVideoIndex comes before the loop test, which lets it lead out of a
    // looping clip. OnVideoEnd is not invoked on this path.
    if (_tragetIndex != -1) {
        GotoVideoIndex(_tragetIndex, false);
        return;
    }
    const VideoData& clip = game->video_data[static_cast<std::size_t>(_videoIndex)];
    if (clip.isLoop) return;
    QuorSafetyAction::SafeInvoke(OnVideoEnd, _videoIndex);
    // -1 means the following clip. In a game of 4, clip 1 with -1 leads to 2 and with 3 leads to
    // 3; clip 3 with -1 gives 4, which is past the end and closes the activity.
    const std::int32_t next = clip.nextIndex == -1 ? _videoIndex + 1 : clip.nextIndex;
    if (next < static_cast<std::int32_t>(game->video_data.size()))
        SetupVideo(next);
    else
        EndActivity();
}

void LessonActivity::GotoVideoIndex(std::int32_t index, bool isEndFrame) {
    // The jump waits for the current clip to finish. A later call replaces the stored index, and
    // -1 stores no jump at all.
    if (isEndFrame) {
        _tragetIndex = index;
        return;
    }
    // Cleared before the jump, or the next clip's end would jump to the same index again.
    _tragetIndex = -1;
    std::int32_t clip = index == -1 ? _videoIndex + 1 : index;
    auto game = GetActiveGameData();
    if (!game) return;
    const auto count = static_cast<std::int32_t>(game->video_data.size());
    // Unlike SetEndVideo, running past the end does not close the activity: with 3 clips, -1 from
    // clip 2 gives 3, which becomes 2 and plays the last clip again.
    if (clip >= count) {
        engine::Debug::LogWarning(kWrongIndexWarning);
        clip = count - 1;
    }
    SetupVideo(clip);
}

void LessonActivity::EndActivity() {
    HideSkipButton();
    ActivityManager::Instance()->NextActivity(false);
}

// Passes true where EndActivity passes false, so ActivityManager can tell a skip from a finished
// activity.
void LessonActivity::SkipMovie() { ActivityManager::Instance()->NextActivity(true); }

std::optional<VideoData> LessonActivity::GetActiveVideoData() const {
    auto game = GetActiveGameData();
    if (!game || _videoIndex < 0 || _videoIndex >= static_cast<std::int32_t>(game->video_data.size()))
        return std::nullopt;
    return game->video_data[static_cast<std::size_t>(_videoIndex)];
}

void LessonActivity::ExitFromPlay() {
    DailyLessonDataManager::Instance()->ResetReward();
    if (playlist) playlist->Stop();
    // Taken out and cleared before the call, so the action runs once and may set a new OnExitScene
    // without it being wiped afterwards.
    auto onExit = std::move(OnExitScene);
    OnExitScene = nullptr;
    QuorSafetyAction::SafeInvoke(onExit);
    if (SubTitleManager* subtitles = SubTitleManager::Instance()) subtitles->EndSub();
    UniversalBack::Instance()->HideButton();
    // Only a playground story of type GAME returns to MiniChatMenu; every other run goes to
    // newLearningPath.
    const bool storyGame = PlayerDataManager::Instance()->unitInfoType == Mode::PLAYGROUND &&
                           ActivityDataManager::Instance()->StoryType() ==
                               ActivityDataManager::PlaygroundStoryType::GAME;
    if (auto* loading = LoadingSceneManager::Instance())
        loading->LoadScene(storyGame ? SceneName::MiniChatMenu : SceneName::newLearningPath);
    HideVideoWait();
    if (HomeButton::IsLive()) HomeButton::Instance()->Hide();
    RemoveAllVideoLesson();
}

void LessonActivity::HideSkipButton() {
    if (skipBtn) skipBtn->gameObject()->SetActive(false);
}

void LessonActivity::FadeBehind() {
    if (fadeImg) fadeImg->transform()->SetAsFirstSibling();
}

namespace {

// A new engine starts with these statics as the program started.
[[maybe_unused]] const engine::PerEngineStatics lessonActivityStatics(LessonActivity::root,
                                                                      LessonActivity::_displayVideoLoading);

} // namespace
