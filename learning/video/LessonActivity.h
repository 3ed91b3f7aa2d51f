#pragma once
#include "learning/ActivityBehaviour.h"
#include "learning/ActivityDataManager.h"
#include "learning/UnitInfo.h"
#include "learning/video/VideoDisplay.h"

#include "engine/core/Ref.h"
#include "engine/media/components/PlaylistMediaPlayer.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class Button;
class Image;
} // namespace engine

// The activity component of the video-lesson scene. It plays the clips of the
// active game from one playlist holding the playable clips of the whole
// activity, follows each clip's loop flag and next index, lets games jump
// between clips and hands over to the next game when the last clip ends. Its
// static queries tell every game which activity, game and clip are playing.
class LessonActivity : public ActivityBehaviour {
public:
    // A screen area a game built on the lesson fills from its own content.
    struct RectEventData {
        double startX = 0.0;
        double startY = 0.0;
        double endX = 0.0;
        double endY = 0.0;
        std::int32_t nextIndex = -1;
    };

    static constexpr const char* kWrongIndexWarning = "Wrong video index. Pls check tools";

    // Set in the scene.
    engine::Ref<engine::Button> skipBtn;
    engine::Ref<VideoDisplay> display;
    engine::Ref<engine::Image> fadeImg;  // in front of the video until its first frame

    bool skip_activity = false;
    bool isCanplayVideo = false;
    std::function<void(std::int32_t)> OnVideoStart;  // a clip starts
    std::function<void(std::int32_t)> OnVideoEnd;    // a non-looping clip ends
    std::function<void()> OnExitScene;               // once, when the child leaves through the pause menu
    engine::Ref<engine::PlaylistMediaPlayer> playlist;

    // The unit, lesson and activity whose playlist is loaded.
    static inline ActivityDataManager::RootData root{-1, -1, -1, -1};
    // The last playlist built had items: the video-wait overlay is due at the next start.
    static inline bool _displayVideoLoading = false;


    static std::optional<ActivityInfo> GetActiveActivityInfo();
    static ActivityDataManager::RootData GetActiveIndex();
    static std::optional<GameData> GetActiveGameData();
    static bool GetCanPlayVideo();
    static void LoadAllVideoActivity();
    static void RemoveAllVideoLesson();
    static bool ContainBadLink(const std::string& link);
    static engine::MediaPlaylist::MediaItem CreateMediaItem(const std::string& path, bool isLoop);

    void StartActivity(bool isStay) override;
    void EndActivity() override;
    virtual void SetEndVideo();

    void SetupVideo(std::int32_t videoIndex);
    // With isEndFrame the jump waits for the end of the current clip; -1 is the next clip.
    void GotoVideoIndex(std::int32_t index, bool isEndFrame);
    void SkipMovie();
    std::optional<VideoData> GetActiveVideoData() const;
    void ExitFromPlay();
    void OnVideoEvents(engine::MediaPlayer* player, engine::MediaPlayerEvent::EventType event,
                       engine::MediaPlayerEvent::ErrorCode error);

    std::int32_t VideoIndex() const { return _videoIndex; }
    std::int32_t TargetIndex() const { return _tragetIndex; }

protected:
    void Start() override;
    void OnDisable() override;

private:
    // The clips of a game that the playlist holds: address set and not a bad link.
    static std::vector<VideoData> PlayableClips(const GameData& game);
    // Where a clip plays from: its local file when it has one, else its address.
    static std::string ClipLocation(const std::string& videoUri);
    // Playlist position of the active game's first clip.
    static std::int32_t GameOffset();
    void HideSkipButton();
    void FadeBehind();
    void ConnectRecordingPauses();

    std::int32_t _tragetIndex = -1;
    std::int32_t _videoIndex = 0;
    std::int32_t _endVideoCount = 0;
    std::optional<int> _screenSleepMode;
};
