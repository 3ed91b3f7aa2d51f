/*
 * Runs the advice pop-up, which sets what the user said beside a suggested wording and an
 * explanation, each wording with a button that plays it. Init fills in the texts, rebinds the two
 * speak buttons and shows the pop-up. Hide closes it and then runs the callback given to Init.
 * During playback the chat is told to pause the microphone.
 */
#include "playroom/room/instantchat/AdviseManager.h"

#include "playroom/room/aichat/ChatAiController.h"
#include "playroom/room/instantchat/PlayroomInstantChat.h"

#include "foundation/sound/SoundManager.h"
#include "foundation/utility/QuorSafetyAction.h"
#include "speech/tts/TtsReuse.h"

#include "engine/core/Coroutine.h"
#include "engine/media/AudioClip.h"
#include "engine/media/components/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

#include <utility>

namespace {

// Tells the chat that a replay pauses (true) or frees (false) the microphone.
void ReplaySound(bool playing) {
    if (auto* chat = AiChat::ChatAiController::Instance()) chat->OnReplaySound(playing);
}

engine::IEnumerator ReplayEndsAfter(float seconds) {
    co_await engine::WaitForSeconds(seconds);
    ReplaySound(false);
}

} // namespace

void AdviseManager::Awake() {
    if (closeButton) closeButton->onClick().AddListener(this, [this] { Hide(); });
}

void AdviseManager::Init(Callback callback, const std::string& originalWord, const std::string& adviseWord,
                         const std::string& explian, const std::string& voiceId) {
    if (originalText) originalText->text(originalWord);
    if (adviseText) adviseText->text(adviseWord);
    if (explianText) explianText->text(explian);
    if (originalSpeakButton) {
        // Init can run many times on the same pop-up. Without clearing the button first, one tap
        // would also replay the voices of earlier calls.
        originalSpeakButton->onClick().RemoveAllListeners();
        // The id is captured by copy because the parameter is a reference that may not outlive
        // Init, while the tap comes later.
        originalSpeakButton->onClick().AddListener(this, [this, voiceId] {
            if (voiceId.empty()) return;
            auto voice = PlayRoom::PlayroomInstantChat::GetVoice(voiceId);
            if (!voice) return;
            // The length is read before the clip is moved into the sound manager, since the
            // pointer is empty after that.
            const float length = voice->length();
            if (auto* sound = SoundManager::Instance()) sound->PlaySound(std::move(voice));
            ReplaySound(true);
            StartCoroutine(ReplayEndsAfter(length));
        });
    }
    if (adviseSpeakButton) {
        adviseSpeakButton->onClick().RemoveAllListeners();
        adviseSpeakButton->onClick().AddListener(this, [adviseWord] {
            ReplaySound(true);
            if (auto* tts = TtsReuse::Instance()) tts->Speak(adviseWord, [] { ReplaySound(false); });
        });
    }
    Show();
    // A new Init replaces the stored callback, so Hide runs only the latest one.
    _callback = std::move(callback);
}

// The pop-up is on screen while it shows; its animator only moves it in and out.
void AdviseManager::Show() {
    isShowing = true;
    gameObject()->SetActive(true);
    if (advisePanelAnimation) advisePanelAnimation->Play("Show");
}

void AdviseManager::Hide() {
    // Further calls while the pop-up is hidden stop here, so the callback runs once per showing.
    if (!isShowing) return;
    isShowing = false;
    if (advisePanelAnimation) advisePanelAnimation->Play("Hide");
    gameObject()->SetActive(false);
    QuorSafetyAction::SafeInvoke(_callback);
}
