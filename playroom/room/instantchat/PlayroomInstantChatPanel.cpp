// The history's panel: its rows and date lines, the older pages pulled in from the top, the
// replay of a line, the small and full heights and the orientation's size.
#include "playroom/room/instantchat/MessageBubble.h"
#include "playroom/room/instantchat/PlayroomInstantChat.h"

#include "playroom/characters/CharacterNames.h"
#include "playroom/room/aichat/ChatAiController.h"

#include "foundation/sound/SoundManager.h"
#include "foundation/ui/DeviceChange.h"
#include "foundation/ui/UISwitchText.h"
#include "foundation/utility/EasingType.h"
#include "foundation/utility/QuorTweenEctensions.h"
#include "speech/tts/TTSConfig.h"
#include "speech/tts/TtsManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/media/AudioClip.h"
#include "engine/text/Clock.h"
#include "engine/text/EnumNames.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

#include <stdexcept>

namespace PlayRoom {
namespace {

constexpr int kDaysOfWeek = 7;

// The character type a sender names; none for the child and unknown names.
std::optional<CharacterType> SenderType(const std::optional<std::string>& sender) {
    if (!sender) return std::nullopt;
    // Quibb is the upper bound, so a type placed after it in the enum would not be recognised as a
    // sender.
    for (int i = 0; i <= static_cast<int>(CharacterType::Quibb); ++i)
        if (*sender == Zerezore3V::CharacterName(static_cast<CharacterType>(i))) return static_cast<CharacterType>(i);
    return std::nullopt;
}

} // namespace

void PlayroomInstantChat::Awake() {
    // Comes first so that the history is loaded before Start builds rows from it.
    Init();
    if (closeButton)
        closeButton->onClick().AddListener(this, [this] {
            SoundClick("Click");
            OnClickCancel.Invoke();
        });
    if (nextBtn)
        nextBtn->onClick().AddListener(this, [this] {
            SoundClick("Click");
            OnClickNext.Invoke();
        });
    if (miniSizeBtn) miniSizeBtn->onClick().AddListener(this, [this] { PanelResize(); });
    if (scroll) scroll->onValueChanged().AddListener(this, [this](engine::Vector2 position) { OnScroll(position); });
}

void PlayroomInstantChat::Start() {
    round = 0;
    const auto count = static_cast<int>(messageHistory.size());
    // Goes from newest to oldest and puts each row on top, which leaves the oldest uppermost. With
    // 45 stored entries it makes rows for 44 down to 25; LoadPage continues from 24.
    for (int i = count - 1; i >= std::max(count - rang, 0); --i)
        CreateRow(messageHistory[static_cast<std::size_t>(i)], true);
    // This run's lines are newer than the stored ones, so they are added at the bottom in order.
    for (const MessageData& entry : messageList) CreateRow(entry, false);
    UpdateScroll();
    isSetup = true;
}

void PlayroomInstantChat::OnEnable() {
    if (auto* device = DeviceChange::Instance())
        orientationListener_ = device->OnOrientationChange.AddListener(
            this, [this](engine::DeviceOrientation orientation) { OnOrientation(orientation); });
}

void PlayroomInstantChat::OnDisable() {
    // The device object may already be gone when the scene is torn down, so the listener is
    // removed only while it is live.
    if (DeviceChange::IsLive()) DeviceChange::Instance()->OnOrientationChange.RemoveListener(orientationListener_);
}

void PlayroomInstantChat::OnDestroy() {
    // Without Init both lists are empty and folder_ is not set, so saving would write an empty
    // history.
    if (isInit) SaveMessageList();
}

// Once Start has run it will not build rows again, so lines recorded while the panel is hidden
// need their rows at once or they would be missing when it reopens.
bool PlayroomInstantChat::ShowsRows() const { return isActiveAndEnabled() || isSetup; }

// Builds a date line or a bubble from its template, and nothing if that template is not set. The
// atTop flag is for older entries, loaded from newest to oldest; new lines go to the bottom.
void PlayroomInstantChat::CreateRow(const MessageData& entry, bool atTop) {
    engine::Transform* content = scroll && scroll->content() ? scroll->content() : transform();
    engine::GameObject* row = nullptr;
    if (entry.IsDateLine()) {
        if (!timePf) return;
        row = engine::Object::Instantiate(timePf, content);
        const auto date = ParseDate(entry.createDate);
        if (auto* label = row->GetComponentInChildren<engine::Text>(true))
            label->text(date ? DateFormat(*date) : std::string());
        if (auto* switchText = row->GetComponentInChildren<UISwitchText>(true)) switchText->Refresh();
    } else {
        if (!messagePf) return;
        row = engine::Object::Instantiate(messagePf, content);
        // Must precede Setup, as the bubble's Layout returns early on an inactive row.
        row->SetActive(true);
        if (auto* bubble = row->GetComponent<MessageBubble>())
            bubble->Setup(entry,
                          [self = engine::Ref<PlayroomInstantChat>(this)](ActionType type, const MessageData& data) {
                              if (self) self->OnActionClick(type, data);
                          });
    }
    if (atTop) row->transform()->SetAsFirstSibling();
    // RemoveRow finds rows through this map, and DeleteMessage removes a date line only if it is
    // listed here.
    if (entry.id) activeItemMsgById[*entry.id] = row;
}

void PlayroomInstantChat::RemoveRow(const std::string& id) {
    const auto found = activeItemMsgById.find(id);
    // Usual for an entry on an older page that was not loaded yet: it has no row to remove.
    if (found == activeItemMsgById.end()) return;
    if (found->second) engine::Object::Destroy(found->second.get());
    activeItemMsgById.erase(id);
}

// Loads one page per pull. A position of 1.05 loads a page, 1.08 in the same pull does nothing,
// and falling back to 1.02 or below allows the next one.
void PlayroomInstantChat::OnScroll(engine::Vector2 position) {
    if (position.y <= kPullTop) {
        triggerRequest = false;
        return;
    }
    if (triggerRequest) return;
    triggerRequest = true;
    LoadPage();
}

void PlayroomInstantChat::LoadPage() {
    const int count = static_cast<int>(messageHistory.size());
    ++round;
    // With 45 entries the first call makes rows for 24 down to 5, the second for 4 down to 0, and
    // the third gets a negative index and stops.
    const int last = count - round * rang - 1;
    if (last < 0) return;
    for (int i = last; i >= std::max(count - (round + 1) * rang, 0); --i)
        CreateRow(messageHistory[static_cast<std::size_t>(i)], true);
}

void PlayroomInstantChat::UpdateScroll() {
    if (!scroll) return;
    // An inactive object cannot run a coroutine, so the list jumps to the bottom, position 0,
    // directly.
    if (!gameObject()->activeInHierarchy()) {
        scroll->verticalNormalizedPosition(0.0f);
        return;
    }
    const engine::Ref<engine::ScrollRect> list = scroll;
    // Serves as a timer: no duration, half a second of delay, then the jump, by which time the new
    // rows have been laid out. The Ref is checked because the list may be destroyed meanwhile.
    QuorTweenEctensions::CoroutineTween(this, EasingType::Linear, 0.0f, 1.0f, 0.0f, kScrollDelay, false, {}, [list] {
        if (list) list->verticalNormalizedPosition(0.0f);
    });
}

std::string PlayroomInstantChat::DateFormat(engine::DateTime date) {
    const engine::DateTime now = engine::Clock::Now();
    // Measures elapsed time, not calendar days: 6 days and 23 hours still gives the weekday, 7
    // full days the date. A line from 23:00 read at 01:00 is two hours old but shows its weekday,
    // not "Today".
    if ((now - date).TotalDays() < kDaysOfWeek) {
        if (date.Date() == now.Date()) return "Today";
        return date.ToString("dddd");
    }
    return date.ToString("MMM dd, yyyy");
}

void PlayroomInstantChat::OnActionClick(ActionType type, const MessageData& data) {
    switch (type) {
    case ActionType::Select: return OnClickMessage(data);
    case ActionType::Speak: return OnActiveVoice(data);
    case ActionType::Delete: return DeleteMessage(data);
    }
    // Reached only by a value outside the enum, since each case above returns.
    throw std::invalid_argument("type");
}

void PlayroomInstantChat::OnClickMessage(const MessageData& data) { OnSelectMessage.Invoke(data); }

// Replays a line and reports the speaker on at the start and off at the end. The child's recording
// is preferred; otherwise TTS speaks the text, in the character's voice if the sender names one.
void PlayroomInstantChat::OnActiveVoice(const MessageData& data) {
    OnSpeakerActive.Invoke(true);
    const engine::Ref<PlayroomInstantChat> self(this);
    const auto ended = [self] {
        if (self) self->OnSpeakerActive.Invoke(false);
    };
    if (auto voice = GetVoice(data.voiceID)) {
        // Read before the clip is moved into PlaySound, after which voice is empty.
        const float length = voice->length();
        if (auto* sound = SoundManager::Instance()) sound->PlaySound(std::move(voice));
        // A tween without duration, delayed by the clip's length, reports the end of the
        // recording.
        QuorTweenEctensions::CoroutineTween(this, EasingType::Linear, 0.0f, 1.0f, 0.0f, length, false, {}, ended);
        return;
    }
    auto* tts = TtsManager::Instance();
    // With nothing to speak the line, the speaker is reported off at once so that listeners are
    // not left waiting.
    if (!tts) return ended();
    const std::string text = data.text.value_or("");
    if (const auto type = SenderType(data.sender)) {
        const auto [voice, pitch] = AiChat::ChatAiController::GetCharacterTtsConfig(*type);
        tts->SpeakOnce(text, voice, pitch, ended);
        return;
    }
    tts->SpeakOnce(text, TTSConfig::VoiceName::enUSGuyNeural, 0, ended);
}

void PlayroomInstantChat::PanelResize() { SetHeight(!isMiniSize, true); }

void PlayroomInstantChat::SetHeight(bool mini, bool animate) {
    isMiniSize = mini;
    if (!panel) return;
    auto* parent = static_cast<engine::RectTransform*>(panel->parent());
    // The parent's height is read on each call, so the full size follows the screen after a
    // rotation.
    const float full = parent ? parent->rect().height : panel->rect().height;
    const float target = mini ? kMiniHeight : full;
    // The animation starts from the opposite size, not from the height the panel has at that
    // moment.
    const float from = mini ? full : kMiniHeight;
    const engine::Ref<engine::RectTransform> rect = panel;
    const engine::Ref<engine::Button> arrowButton = miniSizeBtn;
    // Sets the exact target and turns the arrow; both paths end here, so the arrow flips only once
    // the panel has its new size.
    const auto finish = [rect, arrowButton, target, mini] {
        if (rect) rect->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical, target);
        if (!arrowButton || arrowButton->transform()->childCount() == 0) return;
        arrowButton->transform()->GetChild(0)->localScale(mini ? engine::Vector3{1.0f, -1.0f, 1.0f}
                                                               : engine::Vector3::one());
    };
    if (!animate) return finish();
    QuorTweenEctensions::CoroutineTween(
        this, EasingType::Linear, from, target, kResizeTime, 0.0f, true,
        [rect](float height) {
            if (rect) rect->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical, height);
        },
        finish);
}

void PlayroomInstantChat::OnOrientation(engine::DeviceOrientation orientation) {
    // On an active panel the scroll waits half a second, so it lands after the resize below.
    UpdateScroll();
    using engine::DeviceOrientation;
    // A device lying flat counts as upright and gets the small panel; every other orientation gets
    // the full height, without animation.
    const bool upright = orientation == DeviceOrientation::Portrait ||
                         orientation == DeviceOrientation::PortraitUpsideDown ||
                         orientation == DeviceOrientation::FaceUp || orientation == DeviceOrientation::FaceDown;
    SetHeight(upright, false);
    // Puts the top edge back on its anchor, leaving the right edge as it was.
    if (!upright && panel) panel->offsetMax({panel->offsetMax().x, 0.0f});
}

} // namespace PlayRoom
