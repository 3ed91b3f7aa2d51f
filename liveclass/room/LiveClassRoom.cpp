/*
 * Runs one live class on screen, from its timed actions to its chat and members. OnEnable hooks
 * the LiveNetworking events, Setup copies the joined class, and Update waits for the start time,
 * opens the stream and then lets CheckActions fire what has come due. Timed actions and actions
 * from the chat meet in ActiveAction, which hands them to CarryOut and catches what it throws.
 * When the stream finishes, LiveFinished leads through star conversion and rating to leaving.
 * OnDisable tears this down and has to run Dispose before it resets classRoomData.
 */
#include "liveclass/room/LiveClassRoom.h"

#include "liveclass/control/LiveControl.h"
#include "liveclass/control/LiveDataControl.h"
#include "liveclass/handlers/ActionAnimationImageHandle.h"
#include "liveclass/handlers/ActionArCameraHandle.h"
#include "liveclass/handlers/ActionBackgroundHandle.h"
#include "liveclass/handlers/ActionImageHandle.h"
#include "liveclass/handlers/ActionMicHandle.h"
#include "liveclass/handlers/ActionNumbers.h"
#include "liveclass/handlers/ActionSoundHandle.h"
#include "liveclass/handlers/ActionVideoHandle.h"
#include "liveclass/handlers/LiveLikeEffect.h"
#include "liveclass/net/LiveNetworking.h"
#include "liveclass/resources/LiveResourceManagement.h"

#include "backend/analytics/AnalyticsManager.h"
#include "backend/localization/StringExtension.h"
#include "backend/startup/VorlexVersions.h"
#include "backend/storage/DownloadFuntion.h"
#include "backend/storage/LocalDataPlayer.h"
#include "foundation/ui/UniversalBack.h"
#include "foundation/ui/VorlexDialog.h"
#include "seams/liveclass/LiveJson.h"

#include "engine/app/Screen.h"
#include "engine/bundles/ResourceAssets.h"
#include "engine/core/Debug.h"
#include "engine/core/Object.h"
#include "engine/core/OwnerBound.h"
#include "engine/core/Time.h"
#include "engine/json/JsonUtility.h"
#include "engine/math/ColorUtility.h"
#include "engine/math/Random.h"
#include "engine/text/Clock.h"
#include "engine/text/Format.h"
#include "engine/text/NumberParse.h"

#include <cmath>
#include <stdexcept>

namespace LiveClass {
namespace {

// A payload that its action cannot go without.
template <typename T>
T Payload(const LiveActionConfig& arg) {
    std::optional<T> payload = arg.MapData<T>();
    // ActiveAction catches this, so an unreadable payload costs its own action and not the class.
    if (!payload) throw std::invalid_argument("the payload of '" + arg.action_type.value_or("") + "' does not read");
    return std::move(*payload);
}

engine::Color Placeholder() {
    engine::Color color = engine::Color::white();
    engine::ColorUtility::TryParseHtmlString("#a7a9ac", color);
    return color;
}

// Looked up afresh at each use and possibly null, so callers test the result.
LiveControl* Control() { return engine::Object::FindObjectOfType<LiveControl>(true); }

} // namespace

// The timeline still to be played, or the spare list noActions_ without a class, so callers need
// no test of their own. The reference points into classRoomData and must not be held past a reset
// of it.
std::vector<std::optional<LiveActionConfig>>& LiveClassRoom::actions() {
    return classRoomData ? classRoomData->action_templates : noActions_;
}

void LiveClassRoom::Start() {
    if (backButton)
        backButton->onClick().AddListener(engine::BindTo(this, [this] {
            // LeaveRoom goes first, while this object is still active.
            if (LiveControl* control = Control()) control->LeaveRoom();
            gameObject()->SetActive(false);
        }));
    if (btn)
        btn->onClick().AddListener([] {
            // Posts a chat line that carries a fixed popup_mic action as its parasite, the same
            // way an action reaches the room through the chat.
            LiveActionConfig mic;
            mic.action_type = "popup_mic";
            mic.data = ToJsonValue(ActionMicrophone{"hello", "3"});
            LiveMessageEvent line;
            line.message_config.message_type = "msg";
            line.message_config.data = "popup_mic";
            line.isParasite = true;
            line.dataParasite = mic;
            LiveNetworking::Instance()->SentUserMessage(line);
        });
    // The handlers are added at run time to the object of the video area. Without that area they
    // stay null, which is why CarryOut and Dispose test each one before use.
    if (videoContent) {
        engine::GameObject* area = videoContent->gameObject();
        actionAnimationImageHandle = area->AddComponent<ActionAnimationImageHandle>();
        actionBackgroundHandle = area->AddComponent<ActionBackgroundHandle>();
        actionImageHandle = area->AddComponent<ActionImageHandle>();
        actionMicHandle = area->AddComponent<ActionMicHandle>();
        actionSoundHandle = area->AddComponent<ActionSoundHandle>();
        actionVideoHandle = area->AddComponent<ActionVideoHandle>();
    }
    if (_webCamFaceControl) {
        actionArCameraHandle = _webCamFaceControl->AddComponent<ActionArCameraHandle>();
        actionArCameraHandle->CreateArCamera();
    }
    // The answer comes through a callback and is kept in isDebugMode, which CheckActions reads
    // before it writes the stream position.
    VorlexVersions::Instance()->DebugMode(engine::BindTo(this, [this](bool debug) {
        isDebugMode = debug;
        if (streamingTimeText) streamingTimeText->gameObject()->SetActive(debug);
    }));
    if (liveDisplayStar) liveDisplayStar->Hide();
}

void LiveClassRoom::OnEnable() {
    if (UniversalBack* back = UniversalBack::Instance()) back->Hide();
    LiveNetworking* live = LiveNetworking::Instance();
    // The order of this list is a contract with OnDisable, which removes by position: 0 members, 1
    // feedback, 2 messages, 3 actions, 4 reactions. A listener added here needs its removal there
    // at the same place.
    liveListeners_ = {
        live->OnMemberEventAdded.Add(this, [this](MemberEvent e, std::string key) { OnMemberEventAdded(e, key); }),
        live->OnFeedbackActionAdded.Add(
            this, [this](FeedbackActionEvent e, std::string key) { OnFeedbackActionAdded(e, key); }),
        live->OnMessageEventAdded.Add(this,
                                      [this](LiveMessageEvent e, std::string key) { OnMessageEventAdded(e, key); }),
        live->OnActionEventAdded.Add(this, [this](LiveActionConfig e, std::string key) { OnActionEventAdded(e, key); }),
        live->OnInteractiveChanged.Add(this, [this](engine::OrderedMap<std::string, std::int32_t> counts,
                                                    std::string key) { OnInteractiveChanged(counts, key); }),
    };
    if (streaming)
        streamListener_ = streaming->Events().Add(
            this, [this](engine::MediaPlayer* player, engine::MediaPlayerEvent::EventType type,
                         engine::MediaPlayerEvent::ErrorCode code) { OnVideoEvent(player, type, code); });
    // A pupil may watch for long without touching the screen, so it is kept awake until OnDisable
    // restores the system setting.
    engine::Screen::sleepTimeout(engine::SleepTimeout::NeverSleep);
    if (isNewLiveClass && liveChatExpand) liveChatExpand->Show();
}

void LiveClassRoom::OnDisable() {
    // Comes before classRoomData is reset, so that actions() still reaches the class's own list,
    // and before the stream listener is removed, so that events raised while the stream closes are
    // still handled.
    Dispose();
    engine::Screen::sleepTimeout(engine::SleepTimeout::SystemSetting);
    // The singleton may already be gone when the application shuts down; asking for it then is
    // avoided.
    if (LiveNetworking::IsLive()) {
        LiveNetworking* live = LiveNetworking::Instance();
        live->OnMemberEventAdded.Remove(liveListeners_[0]);
        live->OnFeedbackActionAdded.Remove(liveListeners_[1]);
        live->OnMessageEventAdded.Remove(liveListeners_[2]);
        live->OnActionEventAdded.Remove(liveListeners_[3]);
        live->OnInteractiveChanged.Remove(liveListeners_[4]);
    }
    liveListeners_.clear();
    if (streaming) streaming->Events().Remove(streamListener_);
    classRoomData.reset();
    // Back to false, so that the next class waits for its own start time and opens its own stream.
    isStart = false;
    member.clear();
    knownMembers.clear();
    messageHistory.clear();
    // Follows the clearing of member, so the text shows 0 instead of the last class's count.
    ShowMemberCount();
    ClearUserItem();
}

// Fills the room from the class LiveNetworking has joined. Without a joined class it changes
// nothing, so the join has to come first.
void LiveClassRoom::Setup() {
    LiveNetworking* live = LiveNetworking::Instance();
    if (!live->currentClassRoom) return;
    // From 0, the first minute change ManagementResourceTimeIndex acts on is the one to minute 1
    // or later.
    resTimeIndex = 0;
    if (liveDisplayStar) liveDisplayStar->Show();
    if (_viewPort) _viewPort->SetActive(true);
    LiveDataControl::Instance()->ConnectResourcesClass();
    // A copy: CheckActions erases actions from it as they fire, while the list held by
    // LiveNetworking stays whole.
    classRoomData = live->currentClassRoom;
    SetStreamingDisplayDefault(true);
    if (teachNameText) teachNameText->text(classRoomData->teacher_name.value_or(""));
    if (classNameText) classNameText->text(classRoomData->title.value_or(""));
}

// The stream position in whole milliseconds, the clock for all timed actions: 12.3456 seconds give
// 12345. The check for a finite number comes before the cast, since casting NaN or infinity to an
// integer is undefined.
std::int64_t LiveClassRoom::PositionMs() const {
    if (!streaming) return 0;
    const double seconds = streaming->GetCurrentTime();
    // A stream without a known position counts as its start.
    return std::isfinite(seconds) ? static_cast<std::int64_t>(seconds * 1000.0) : 0;
}

std::string LiveClassRoom::GetVideoTime() const { return ParseMsToTime(PositionMs()); }

// Reads "hh:mm:ss,mmm": "00:01:05,250" gives 60000 + 5000 + 250 = 65250. Empty text or a part that
// is no whole number throws, so callers need a try; a text without exactly four parts gives 0, the
// start of the stream.
std::int32_t LiveClassRoom::ParseTimeToMs(const std::string& text) {
    if (text.empty()) throw std::invalid_argument("the time is empty");
    std::vector<std::string> parts;
    std::string part;
    for (char c : text) {
        // Colon and comma separate alike; the position of a part decides its unit, not the sign
        // before it.
        if (c == ':' || c == ',') {
            parts.push_back(part);
            part.clear();
        } else {
            part += c;
        }
    }
    // The last part has no separator behind it and is added here.
    parts.push_back(part);
    if (parts.size() != 4) return 0;
    std::int64_t values[4] = {};
    for (std::size_t i = 0; i < 4; ++i) {
        const auto value = engine::TryParseInt32(parts[i]);
        if (!value) throw std::invalid_argument("'" + parts[i] + "' of '" + text + "' is not a whole number");
        values[i] = *value;
    }
    // The last part counts as milliseconds and not as a decimal fraction, so ",5" adds 5 and not
    // 500.
    return static_cast<std::int32_t>(values[0] * 3600000 + values[1] * 60000 + values[2] * 1000 + values[3]);
}

// The reverse of ParseTimeToMs: 3723004 gives "01:02:03,004".
std::string LiveClassRoom::ParseMsToTime(std::int64_t timeMs) {
    return engine::Format("{0:00}:{1:00}:{2:00},{3:000}", timeMs / 3600000, (timeMs % 3600000) / 60000,
                          (timeMs % 60000) / 1000, timeMs % 1000);
}

// Works on one frame in kCheckEveryFrames and only with a class set up. Before the start it waits
// and opens the stream; from then on it goes straight to CheckActions.
void LiveClassRoom::Update() {
    if (engine::Time::frameCount() % kCheckEveryFrames != 0 || !classRoomData) return;
    if (isStart) return CheckActions();
    if (!LiveDataControl::IsDevMode()) {
        const auto start = engine::DateTime::TryParse(classRoomData->start_time.value_or(""));
        // A start time that does not parse does not hold the class back: it counts as reached.
        if (start && !(engine::Clock::Now() > *start)) return;
    }
    // With isNewLiveClass set, no stream is opened here and isStart is left alone, so each check
    // ends at hiding the progress bar.
    if (!isNewLiveClass && streaming) {
        streaming->OpenMedia(classRoomData->live_uri.value_or(""), true);
        isStart = true;
    }
    if (LiveControl* control = Control()) control->ActiveLoadProgressbar(false, "");
}

// Fires every action whose time has passed and removes it from the list. Entries that lack data or
// a time are dropped on the way, so one bad entry cannot block those behind it. The list need not
// be sorted, as the whole of it is walked.
void LiveClassRoom::CheckActions() {
    const std::int64_t position = PositionMs();
    if (isDebugMode && streamingTimeText) streamingTimeText->text("Streaming Time " + ParseMsToTime(position));
    if (actions().empty()) return;
    // The minute of the stream, 125000 ms being minute 2, which matches the steps of
    // LiveResourceManagement at its default length of 60000 ms.
    ManagementResourceTimeIndex(static_cast<std::int32_t>(position / 60000));
    // An action can end the class, which resets classRoomData, so both it and the list are looked
    // up again on every pass. The index moves on only past entries that stay, because an erase
    // brings the next one to the same place.
    for (std::size_t i = 0; classRoomData && i < actions().size();) {
        auto& list = actions();
        const std::optional<LiveActionConfig>& entry = list[i];
        if (!entry || entry->data.is_null() || entry->video_time.value_or("").empty()) {
            engine::Debug::Log("action or video time Null");
            list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        std::int64_t dueMs = 0;
        try {
            // Cut to the whole second: an action at 65250 ms is due at 65000.
            dueMs = static_cast<std::int64_t>(ParseTimeToMs(*entry->video_time) / 1000) * 1000;
        } catch (const std::exception& error) {
            // One unreadable time drops its action only; the timeline goes on.
            engine::Debug::LogError("[LiveClassRoom] action time dropped: " + std::string(error.what()));
            list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        // Due means strictly past: at 65000 the action still waits, at 65001 it fires.
        if (position <= dueMs) {
            ++i;
            continue;
        }
        // A copy, since the erase invalidates entry. Erasing before acting also means an action
        // cannot fire twice if carrying it out leads back here.
        const LiveActionConfig action = *entry;
        list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
        if (position - dueMs <= kLateLimitMs) ActiveAction(action);
        else LostAction(action);
    }
}

// Moves the picture window along with the stream. On reaching minute 3 it loads the pictures of
// step 4 and releases those of step 2 that are finished with.
void LiveClassRoom::ManagementResourceTimeIndex(std::int32_t timeIndex) {
    // Acts on forward changes of the minute; a stream that stands still or goes back changes
    // nothing. It also makes timeIndex at least 1 below, so the step before it is never negative.
    if (resTimeIndex >= timeIndex) return;
    resTimeIndex = timeIndex;
    LiveResourceManagement* resources = LiveResourceManagement::Instance();
    LiveDataControl::Instance()->LoadResourceList(resources->GetResourcesByTimeIndex(timeIndex + 1), nullptr);
    const auto removable = resources->GetRemoveableResourceAtTimeIndex(timeIndex - 1);
    if (!removable) return;
    for (const LiveResourceData& resource : *removable) {
        if (resource.type.value_or("") != "image") continue;
        const std::string id = resource._id.value_or("");
        // The handlers let go of the picture before its downloaded file is removed.
        if (actionImageHandle) actionImageHandle->Remove(id);
        if (actionAnimationImageHandle) actionAnimationImageHandle->Remove(id);
        if (const auto file = resource.MapData<LiveResource>(); file && file->uri)
            DownloadFuntion::Instance()->RemoveAsset(*file->uri);
    }
    // Comes last, when the references dropped above no longer keep the assets in use.
    engine::Resources::UnloadUnusedAssets();
}

// The one entry to CarryOut, for timed, late and chat actions alike. It does not throw on a bad
// payload or an unknown type; both end as a logged error.
void LiveClassRoom::ActiveAction(const LiveActionConfig& arg) {
    const std::string type = arg.action_type.value_or("");
    engine::Debug::Log("[LiveClassRoom] ActiveAction Type:" + type + ",Data :" + engine::JsonUtility::Dump(arg.data));
    try {
        CarryOut(type, arg);
    } catch (const std::exception& error) {
        // An action that cannot be carried out counts as handled; the class goes on.
        engine::Debug::LogError("[LiveClassRoom] " + type + ": " + error.what());
    }
}

// Picks the handler by action_type. Where a handler is missing, its payload is not read either, so
// the action passes silently instead of throwing.
void LiveClassRoom::CarryOut(const std::string& type, const LiveActionConfig& arg) {
    if (type == "update_image") {
        if (actionImageHandle) actionImageHandle->CreateImage(Payload<ActionImage>(arg));
    } else if (type == "update_animate") {
        if (actionAnimationImageHandle) actionAnimationImageHandle->CreateImage(Payload<ActionAnimate>(arg));
    } else if (type == "update_background") {
        if (actionBackgroundHandle) actionBackgroundHandle->UpdateImage(Payload<LiveActionData>(arg));
    } else if (type == "update_ar_camera") {
        if (actionArCameraHandle) actionArCameraHandle->UpdateArCamera(Payload<ActionCamera>(arg));
    } else if (type == "update_video") {
        if (actionVideoHandle) actionVideoHandle->UpdateVideo(Payload<ActionVideo>(arg));
    } else if (type == "play_sound") {
        if (actionSoundHandle) actionSoundHandle->CreateAudio(Payload<ActionSound>(arg));
    } else if (type == "popup_mic") {
        if (actionMicHandle) actionMicHandle->PopupMic(Payload<ActionMicrophone>(arg));
    } else if (type == "teacher_voice") {
        // The volume is read before the stream is tested, so a bad value is reported even without
        // a stream.
        const float volume = RequiredDecimal(Payload<ActionTeacherVoice>(arg).volume, "volume");
        if (streaming) streaming->AudioVolume(volume);
    } else if (type == "give_star") {
        LiveDataControl::Instance()->IncreaseStar(Payload<ActionGiveStar>(arg).amount);
    } else if (type == "make_choices") {
        Payload<ActionMakeChoice>(arg);
    } else if (type == "play_tts") {
        StartGame("TTS", arg);
    } else if (type == "play_lb") {
        StartGame("LB", arg);
    } else if (type == "play_dad") {
        StartGame("DD", arg);
    } else if (type == "live_end") {
        // The class is left when the pupil confirms, not when the action arrives.
        VorlexDialog::Show(
            VorlexDialog::Type::System, StringExtension::Translate("Live_Streaming_End"),
            VorlexDialog::ButtonType::SubmitOnly,
            [] {
                if (LiveControl* control = Control()) control->LeaveRoom();
            },
            nullptr);
        VorlexDialog::SetButtonLabel(VorlexDialog::Txt::OK);
    } else {
        // Ends up in the log through ActiveAction, so an unknown type does not stop the timeline.
        throw std::out_of_range("action_type '" + type + "' is not handled");
    }
}

// Hands a game its payload as JSON text, not parsed here, together with the action's duration. A
// missing host throws and is logged by ActiveAction.
void LiveClassRoom::StartGame(const std::string& gameType, const LiveActionConfig& arg) {
    if (!liveGameEntry) throw std::invalid_argument("no game host");
    const std::string json = engine::JsonUtility::Dump(arg.data);
    liveGameEntry->data = LiveGameData(gameType, json, arg.duration);
    liveGameEntry->Init();
    engine::Debug::Log(json);
}

// Handles an action found more than kLateLimitMs after its time, as happens on joining midway.
// What belongs to its moment, such as a sound, a star or a game, is logged and dropped.
void LiveClassRoom::LostAction(const LiveActionConfig& arg) {
    const std::string type = arg.action_type.value_or("");
    engine::Debug::Log("[LiveClassRoom] LostAction Type:" + type + ",Data :" + engine::JsonUtility::Dump(arg.data));
    // A late picture, background or voice still leaves the screen as the teacher set it.
    if (type == "update_image" || type == "update_background" || type == "teacher_voice") ActiveAction(arg);
}

// Actions from the chat skip the timeline: they fire on arrival, whatever the stream position.
void LiveClassRoom::OnActionEventAdded(const LiveActionConfig& action, const std::string& key) {
    (void)key;
    ActiveAction(action);
}

// Keeps the last maxHistory messages and shows the new one in both chat views, each cut to the
// same length.
void LiveClassRoom::OnMessageEventAdded(const LiveMessageEvent& message, const std::string& key) {
    (void)key;
    messageHistory.push_back(message);
    if (messageHistory.size() > maxHistory) messageHistory.erase(messageHistory.begin());
    const std::string sender = message.live_sender.user_id.value_or("");
    const bool own = sender == LocalDataPlayer::ParentID();
    // Checked against knownMembers, not member, so a classmate who has gone offline is still
    // recognised.
    const bool classmate = std::find(knownMembers.begin(), knownMembers.end(), sender) != knownMembers.end();
    for (LiveChat* chat : {static_cast<LiveChat*>(liveChat.get()), static_cast<LiveChat*>(liveChatExpand.get())})
        if (chat) {
            chat->CreateBubbleMessage(message, own || !classmate);
            chat->KeepLast(maxHistory);
        }
}

// Keeps two lists: member holds who is online now, knownMembers everyone seen since the room was
// enabled. A repeated "online" or an "offline" for someone not listed changes neither the count
// nor the user items, and other statuses leave member as it is.
void LiveClassRoom::OnMemberEventAdded(const MemberEvent& memberEvent, const std::string& key) {
    (void)key;
    const std::string id = memberEvent._id.value_or("");
    if (!id.empty()) {
        if (std::find(knownMembers.begin(), knownMembers.end(), id) == knownMembers.end()) knownMembers.push_back(id);
        const auto found = std::find(member.begin(), member.end(), id);
        const std::string status = memberEvent.status.value_or("");
        if (status == "online" && found == member.end()) {
            member.push_back(id);
            if (isNewLiveClass) CreateUserOnline(memberEvent);
        } else if (status == "offline" && found != member.end()) {
            member.erase(found);
            if (isNewLiveClass) RemoveUserOnline(memberEvent);
        }
    }
    ShowMemberCount();
}

void LiveClassRoom::ShowMemberCount() {
    if (!onlineUserText) return;
    // The plural starts above one, so both 0 and 1 take the word "student".
    onlineUserText->text(engine::Format("{0} {1}", member.size(),
                                        StringExtension::Translate(member.size() > 1 ? "students" : "student")));
}

void LiveClassRoom::CreateUserOnline(const MemberEvent& memberEvent) {
    if (!memberEvent._id || !liveUserItem) return;
    engine::GameObject* copy = engine::Object::Instantiate(liveUserItem, liveUserItemParent.get());
    auto* item = copy->GetComponent<LiveUserItem>();
    if (!item) return;
    // The copy gets its id and name before it is activated, so it does not appear unfilled. The id
    // is what RemoveUserOnline later finds it by.
    item->UserId(*memberEvent._id);
    item->UserNameText(memberEvent.username.value_or(""));
    copy->SetActive(true);
    liveUserItemList.push_back(item);
}

void LiveClassRoom::RemoveUserOnline(const MemberEvent& memberEvent) {
    if (!memberEvent._id) return;
    // Only the entry of that very member goes: a longer id that merely holds it stays.
    for (std::size_t i = 0; i < liveUserItemList.size();) {
        const engine::Ref<LiveUserItem>& item = liveUserItemList[i];
        if (item && !item->UserId().empty() && item->UserId() == *memberEvent._id) {
            engine::Object::Destroy(item->gameObject());
            // Erasing moves the next item to this index, so i stays put here.
            liveUserItemList.erase(liveUserItemList.begin() + static_cast<std::ptrdiff_t>(i));
        } else {
            ++i;
        }
    }
}

void LiveClassRoom::ClearUserItem() {
    // An item may have been destroyed elsewhere, hence the test before its object is used.
    for (const auto& item : liveUserItemList)
        if (item) engine::Object::Destroy(item->gameObject());
    liveUserItemList.clear();
}

// Celebrates other students' answers with a like effect over the video. It needs a playable
// stream, because an answer is judged by its stream time, and it passes over the parent's own
// answers.
void LiveClassRoom::OnFeedbackActionAdded(const FeedbackActionEvent& feedback, const std::string& key) {
    (void)key;
    if (!streaming || !streaming->CanPlay()) return;
    if (feedback.user_id.value_or("") == LocalDataPlayer::ParentID()) return;
    const std::string type = feedback.action_type.value_or("");
    if (type == "update_image") {
        const auto answer = feedback.MapData<FeedbackActionImage>();
        const std::string time = answer ? answer->video_time.value_or("") : std::string();
        if (time.empty()) return;
        std::int64_t answeredMs = 0;
        try {
            answeredMs = ParseTimeToMs(time);
        } catch (const std::exception& error) {
            return engine::Debug::LogError(std::string("[LiveClassRoom] feedback time: ") + error.what());
        }
        // An answer more than kLateLimitMs behind this viewer's position is stale and shows
        // nothing. One from a viewer further ahead gives a negative difference and passes.
        if (PositionMs() - answeredMs > kLateLimitMs || !videoContent) return;
        std::vector<engine::Vector3> corners;
        videoContent->GetWorldCorners(corners);
        // Corners 0 and 2 are opposite ones, bottom left and top right, so the effect lands at a
        // random point within the video area.
        SpawnLikeEffect({engine::Random::Range(corners[0].x, corners[2].x),
                         engine::Random::Range(corners[0].y, corners[2].y), corners[0].z});
    } else if (type != "popup_mic") {
        // A popup_mic answer is accepted without any effect; any other type is logged.
        engine::Debug::LogError("[LiveClassRoom] ArgumentOutOfRangeException: action_type '" + type + "'");
    }
}

void LiveClassRoom::OnInteractiveChanged(const engine::OrderedMap<std::string, std::int32_t>& counts,
                                         const std::string& key) {
    (void)key;
    // Just the reactions present in counts are written; a text whose reaction is absent keeps its
    // number, and an unknown reaction is skipped.
    for (const auto& [reaction, count] : counts) {
        engine::Ref<engine::Text>* text = reaction == "react_1"   ? &likeText
                                          : reaction == "react_2" ? &loveText
                                          : reaction == "react_3" ? &confuseText
                                                                  : nullptr;
        // Two tests: the first for an unknown reaction, the second for a text not set in the
        // scene.
        if (text && *text) (*text)->text(std::to_string(count));
    }
}

void LiveClassRoom::OnVideoEvent(engine::MediaPlayer* player, engine::MediaPlayerEvent::EventType eventType,
                                 engine::MediaPlayerEvent::ErrorCode errorCode) {
    (void)player;
    (void)errorCode;
    using EventType = engine::MediaPlayerEvent::EventType;
    switch (eventType) {
    case EventType::Closing:
    case EventType::Error: SetStreamingDisplayDefault(true); break;
    // The placeholder stays until a picture is really there, so the pupil does not face an empty
    // surface while the stream opens.
    case EventType::FirstFrameReady: SetStreamingDisplayDefault(false); break;
    case EventType::FinishedPlaying: {
        const auto& room = LiveNetworking::Instance()->currentClassRoom;
        // Sent before LiveFinished, so the finish is reported even if the pupil never gets through
        // the panels that follow.
        LiveNetworking::Instance()->SentClassFinish(room ? room->class_id.value_or("") : std::string(), nullptr);
        AnalyticsManager::Instance()->TrackEndLiveClass();
        LiveFinished();
        break;
    }
    default: break;
    }
}

// Can run twice. With at least kConvertFrom stars it shows the conversion panel and returns, with
// itself as the callback. The conversion takes off whole tens, 37 stars leaving 7, and the second
// run goes on to the rating once the amount is below kConvertFrom.
void LiveClassRoom::LiveFinished() {
    LiveDataControl* data = LiveDataControl::Instance();
    if (data->StarAmount() >= kConvertFrom) {
        if (convertStar) convertStar->Show(engine::BindTo(this, [this] { LiveFinished(); }));
        return;
    }
    if (rateClass)
        rateClass->Show([] {
            if (LiveControl* control = Control()) control->LeaveRoom();
        });
    // Saved when the rating appears, without waiting for it to be submitted, and not on the run
    // that shows the conversion.
    data->SaveLiveClassParentData();
}

void LiveClassRoom::SetStreamingDisplayDefault(bool enable) {
    if (defaultDisplay) defaultDisplay->SetActive(enable);
    // The surface is tinted grey for the placeholder and white for the video, as white leaves its
    // colours unchanged.
    if (display)
        if (auto* surface = display->GetComponent<engine::Graphic>())
            surface->color(enable ? Placeholder() : engine::Color::white());
}

// Empties the room of what the class put there; each part may be missing. The game and the stream
// stop first, then the pending actions are cleared so that none is left to fire, then the handlers
// and panels are reset. It leaves classRoomData itself in place for OnDisable to reset.
void LiveClassRoom::Dispose() {
    if (liveGameEntry) liveGameEntry->ClearEntry();
    if (streaming) streaming->CloseMedia();
    actions().clear();
    if (actionImageHandle) actionImageHandle->Dispose();
    if (actionAnimationImageHandle) actionAnimationImageHandle->Dispose();
    if (actionBackgroundHandle) actionBackgroundHandle->Dispose();
    if (actionMicHandle) actionMicHandle->Dispose();
    if (actionVideoHandle) actionVideoHandle->Dispose();
    if (actionArCameraHandle) actionArCameraHandle->DisposeActionCamera();
    if (liveChat) liveChat->Dispose();
    if (liveChatExpand) {
        liveChatExpand->Dispose();
        liveChatExpand->Hide();
    }
    if (liveDisplayStar) liveDisplayStar->Hide();
    if (rateClass) rateClass->Hide();
    if (convertStar) convertStar->Hide();
}

} // namespace LiveClass
