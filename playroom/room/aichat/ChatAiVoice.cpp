// The voice, microphone and text layer of the AI chat: the selected character says a line in
// its own voice and the chat hears when the voice starts (polled each frame) and ends; the
// microphone button slides up and listens; the bubble and the speak-text panel show lines.
#include "playroom/room/aichat/ChatAiController.h"
#include "playroom/room/aichat/ChatAiText.h"

#include "playroom/room/BubbleChat.h"
#include "playroom/room/PlayRoomSoundManager.h"

#include "foundation/sound/SoundManager.h"
#include "foundation/utility/HelperExtension.h"
#include "foundation/utility/QuorSafetyAction.h"
#include "foundation/utility/QuorTweenEctensions.h"
#include "speech/tts/TtsManager.h"
#include "speechscreens/buttons/SttButtonV2.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <utility>

namespace AiChat {
namespace {

constexpr engine::Color kPanelShown{1.0f, 1.0f, 1.0f, 1.0f};
constexpr engine::Color kHighlightShown{46.0f / 255.0f, 199.0f / 255.0f, 1.0f, 1.0f};
constexpr engine::Color kClear{0.0f, 0.0f, 0.0f, 0.0f};

void StopAllSound() {
    if (auto* sound = SoundManager::Instance()) sound->StopAllSound();
}

} // namespace

// Splits a line into two steps that run apart: the start step waits in pendingStart_ for Update,
// the end step is handed to the voice. Each has its own ticket and goes on only when
// RandFunctinActivate accepts it. Both pass the same `action` to Activity, so the Talk switched
// off is the one that was switched on.
void ChatAiController::PlayTts(const std::string& message, std::function<void()> startCallback,
                               std::function<void()> finishCallback, const std::string& displyText,
                               std::optional<ActionData> action, bool showBubble) {
    StopAllSound();
    ShowCancel(aiMode == AiMode::Chat || aiMode == AiMode::Suggestion);
    const auto [voice, pitch] = GetCharacterTtsConfig(SelectedType());
    // The start is awaited before the voice is asked for: an empty line ends at once, and its
    // end may start the next line.
    const std::int32_t startTicket = HelperExtension::RandFunctionId();
    pendingStart_ = PendingStart{startTicket, [this, showBubble, displyText, message, action, startCallback] {
                                     if (showBubble) ShowAiText(displyText.empty() ? message : displyText);
                                     isSpeaking = true;
                                     Activity(ActivityType::Talk, true, action);
                                     QuorSafetyAction::SafeInvoke(startCallback);
                                 }};
    const std::int32_t endTicket = HelperExtension::RandFunctionId();
    // The voice may call back after this object is gone, so the end step holds a Ref and tests it
    // before touching a member.
    const engine::Ref<ChatAiController> self(this);
    auto end = [self, endTicket, showBubble, action, finishCallback] {
        if (!self || !HelperExtension::RandFunctinActivate(endTicket)) return;
        if (showBubble) self->ShowAiText("");
        self->SetText("");
        self->isSpeaking = false;
        self->Activity(ActivityType::Talk, false, action);
        QuorSafetyAction::SafeInvoke(finishCallback);
        self->ShowCancel(false);
    };
    TtsManager* tts = TtsManager::Instance();
    // With no voice manager the line goes straight to the same end step, so whoever waits for
    // `finishCallback` is not left waiting for a voice.
    if (!tts) return end();
    tts->SpeakOnce(message, voice, pitch, end);
}

void ChatAiController::Update() {
    if (!pendingStart_) return;
    const TtsManager* tts = TtsManager::Instance();
    if (!tts || !tts->IsSpeaking()) return;
    // The step is moved out and the slot emptied before it runs, since its `startCallback` may
    // call PlayTts, which stores a new pending start that a later reset would drop.
    PendingStart start = std::move(*pendingStart_);
    pendingStart_.reset();
    if (HelperExtension::RandFunctinActivate(start.ticket)) start.step();
}

// An empty message is passed on with false, which is how the end of a line takes the bubble away.
void ChatAiController::ShowAiText(const std::string& message) {
    if (bubbleChat) bubbleChat->Show(message, !message.empty());
}

// Hides the grammar alert on each call, even when no text field is wired. For an empty message the
// panel is not deactivated; its image and highlight turn fully transparent instead.
void ChatAiController::SetText(const std::string& message) {
    if (grammarAlertButton) grammarAlertButton->gameObject()->SetActive(false);
    if (!speakUiText) return;
    speakUiText->text(message);
    engine::Transform* panel = speakUiText->transform()->parent();
    if (!panel) return;
    const bool shown = !message.empty();
    if (auto* image = panel->GetComponent<engine::Image>()) image->color(shown ? kPanelShown : kClear);
    // The highlight is looked for on the panel's second child, so the count is checked first.
    if (panel->childCount() > 1)
        if (auto* highlight = panel->GetChild(1)->GetComponent<engine::Image>())
            highlight->color(shown ? kHighlightShown : kClear);
}

// The button gets its mode and reference texts before the slide starts, because MicPopup ends by
// recording with them. The null check here also covers the start of MicPopup, which uses the
// button without one.
void ChatAiController::StartMicPopup(SttButtonEvent::Mode mode,
                                     std::optional<std::vector<std::string>> referenceTexts) {
    if (!sttButtonPhone) return;
    sttButtonPhone->Init(mode, std::move(referenceTexts));
    StartCoroutine(MicPopup(kPopupTime));
}

engine::IEnumerator ChatAiController::MicPopup(float moveTime) {
    auto* rect = static_cast<engine::RectTransform*>(sttButtonPhone->transform());
    QuorTweenEctensions::TweenRectTrans(rect, Quor::Rtype::AnchoredPosition, EasingType::EaseOutQuart,
                                        {0.0f, kMicHiddenY}, {0.0f, kMicShownY}, moveTime, 0.0f, {});
    // Listening waits for the full time of the slide. AiStartListen comes before StartRecord so
    // that sounds are stopped and the music lowered before recording begins; the button is tested
    // again because it may have been destroyed during the wait.
    co_await engine::WaitForSeconds(moveTime);
    isButtonPhoneActive = true;
    AiStartListen();
    if (sttButtonPhone) sttButtonPhone->StartRecord(false);
}

// The flag drops before the button moves, while MicPopup raises it only after its slide.
// `callback` runs when the slide down ends, or at once if there is no button.
void ChatAiController::EndMicPopup(std::function<void()> callback) {
    isButtonPhoneActive = false;
    if (!sttButtonPhone) return QuorSafetyAction::SafeInvoke(callback);
    auto* rect = static_cast<engine::RectTransform*>(sttButtonPhone->transform());
    QuorTweenEctensions::TweenRectTrans(rect, Quor::Rtype::AnchoredPosition, EasingType::EaseOutQuart,
                                        {0.0f, kMicShownY}, {0.0f, kMicHiddenY}, kPopupTime, 0.0f,
                                        [callback] { QuorSafetyAction::SafeInvoke(callback); });
}

void ChatAiController::AiStartListen() {
    Activity(ActivityType::Listen, true);
    StopAllSound();
    if (auto* music = PlayRoom::PlayRoomSoundManager::Instance()) music->BGMLowerVolume();
}

// Listen, switched on by AiStartListen, is switched off before Think goes on.
void ChatAiController::PlayerSpeakFinished() {
    Activity(ActivityType::Listen, false);
    Activity(ActivityType::Think, true);
}

std::string ChatAiController::DisplaySentence(const std::string& message) {
    return ChatAiText::DisplaySentence(message);
}

std::string ChatAiController::CreateDiffText(const std::string& s1, const std::string& s2) {
    return ChatAiText::CreateDiffText(s1, s2);
}

} // namespace AiChat
