#pragma once
#include "liveclass/chat/LiveChat.h"
#include "liveclass/control/PanelBehaviour.h"
#include "liveclass/control/SubmitPanel.h"
#include "liveclass/widgets/InterracEmotion.h"
#include "liveclass/widgets/LiveUserItem.h"

#include "seams/liveclass/LiveChatRecords.h"
#include "seams/liveclass/LiveClassRecords.h"
#include "seams/liveclass/LiveFeedbackRecords.h"

#include "activities/frame/live/LiveGameEntry.h"
#include "learning/video/VideoDisplay.h"

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/Ref.h"
#include "engine/json/OrderedMap.h"
#include "engine/media/components/MediaPlayer.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace LiveClass {

class ActionAnimationImageHandle;
class ActionArCameraHandle;
class ActionBackgroundHandle;
class ActionImageHandle;
class ActionMicHandle;
class ActionSoundHandle;
class ActionVideoHandle;

// The panel in which the child attends a class: the stream, the teacher's actions fired at the
// stream's times or at once from the chat channel, the resources of the coming minute, the
// members online, the reactions and the other students' answers, and the end of the class.
// In chat mode (`isNewLiveClass`) there is no stream and no timeline.
class LiveClassRoom : public PanelBehaviour {
public:
    static constexpr std::int32_t kLateLimitMs = 10000;
    static constexpr std::int32_t kCheckEveryFrames = 10;
    static constexpr std::int32_t kConvertFrom = 11;

    // Set in the scene.
    engine::Ref<InterracEmotion> interracEmotion;
    engine::Ref<engine::MediaPlayer> streaming;
    engine::Ref<VideoDisplay> display;
    engine::Ref<engine::GameObject> defaultDisplay;
    engine::Ref<engine::RectTransform> videoContent;
    engine::Ref<engine::GameObject> _viewPort;
    engine::Ref<engine::GameObject> _webCamFaceControl;
    engine::Ref<engine::Text> streamingTimeText, classNameText, onlineUserText, likeText, loveText, confuseText,
        teachNameText;
    engine::Ref<LiveGameEntry> liveGameEntry;
    engine::Ref<SubmitPanel> rateClass, convertStar;
    engine::Ref<PanelBehaviour> liveDisplayStar;
    engine::Ref<LiveChatExpand> liveChatExpand;
    engine::Ref<LiveChat> liveChat; // the chat beside the stream
    // The member entry's template (a LiveUserItem) and where its copies go.
    engine::ObjectTemplate liveUserItem;
    engine::Ref<engine::Transform> liveUserItemParent;
    engine::Ref<engine::Button> backButton;
    engine::Ref<engine::Button> btn;
    bool isNewLiveClass = false;

    engine::Ref<ActionAnimationImageHandle> actionAnimationImageHandle;
    engine::Ref<ActionBackgroundHandle> actionBackgroundHandle;
    engine::Ref<ActionImageHandle> actionImageHandle;
    engine::Ref<ActionMicHandle> actionMicHandle;
    engine::Ref<ActionSoundHandle> actionSoundHandle;
    engine::Ref<ActionVideoHandle> actionVideoHandle;
    engine::Ref<ActionArCameraHandle> actionArCameraHandle;

    std::optional<ClassRoom> classRoomData;
    bool isStart = false;
    std::int32_t resTimeIndex = 0;
    std::vector<std::string> member;
    // Every id the class's member list has reported: their chat lines are not the teacher's.
    std::vector<std::string> knownMembers;
    std::vector<engine::Ref<LiveUserItem>> liveUserItemList;
    std::vector<LiveMessageEvent> messageHistory;
    std::size_t maxHistory = 20;
    bool isDebugMode = false;

    // The part of the timeline not yet handled.
    std::vector<std::optional<LiveActionConfig>>& actions();

    void Setup();
    std::string GetVideoTime() const;
    static std::int32_t ParseTimeToMs(const std::string& text);
    static std::string ParseMsToTime(std::int64_t timeMs);
    void ActiveAction(const LiveActionConfig& arg);
    void LostAction(const LiveActionConfig& arg);
    void CheckActions();
    void ManagementResourceTimeIndex(std::int32_t timeIndex);
    void OnMemberEventAdded(const MemberEvent& memberEvent, const std::string& key);
    void OnFeedbackActionAdded(const FeedbackActionEvent& feedback, const std::string& key);
    // Keeps the last maxHistory lines and shows them; markup is drawn for own and teacher lines only.
    void OnMessageEventAdded(const LiveMessageEvent& message, const std::string& key);
    void OnActionEventAdded(const LiveActionConfig& action, const std::string& key);
    void OnInteractiveChanged(const engine::OrderedMap<std::string, std::int32_t>& counts, const std::string& key);
    void OnVideoEvent(engine::MediaPlayer* player, engine::MediaPlayerEvent::EventType eventType,
                      engine::MediaPlayerEvent::ErrorCode errorCode);
    void LiveFinished();
    void SetStreamingDisplayDefault(bool enable);
    void CreateUserOnline(const MemberEvent& memberEvent);
    void RemoveUserOnline(const MemberEvent& memberEvent);
    void ClearUserItem();
    void Dispose();
    // The stream position in milliseconds.
    std::int64_t PositionMs() const;

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void CarryOut(const std::string& type, const LiveActionConfig& arg);
    void StartGame(const std::string& gameType, const LiveActionConfig& arg);
    void ShowMemberCount();

    std::vector<std::optional<LiveActionConfig>> noActions_;
    std::vector<engine::ListenerId> liveListeners_;
    engine::ListenerId streamListener_ = 0;
};

} // namespace LiveClass
