/*
 * Ties a button to the speech plug-in: it subscribes when created, starts and stops recordings,
 * and turns the plug-in's answers into calls to the subclass and the game. A finished recording is
 * loaded into the button's own AudioSource; the answer then replays it, unless skipFeedback is
 * set, and is told when the clip's length has passed. While recording_ is set, OnDisable gives the
 * recording up and sets abandoned_, which drops the next answer. The steps that may run while the
 * plug-in is going away reach it through LiveRecogniser and accept null.
 */
#include "speechscreens/buttons/SttButtonEvent.h"

#include "speech/recognition/AZSpeechRecognition.h"
#include "speech/recognition/SttManager.h"

#include "foundation/utility/QuorSafetyAction.h"
#include "learning/WaitExtention.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/media/components/AudioSource.h"
#include "engine/ui/Button.h"

namespace {

using TarnDevelopment::Plugins::AZSpeechRecognition::AZSpeechRecognition;

// The recogniser while it lives; none once it is gone, also while the app quits, when it is
// still alive but no longer handed out.
AZSpeechRecognition* LiveRecogniser() {
    return AZSpeechRecognition::IsLive() ? AZSpeechRecognition::Instance() : nullptr;
}

} // namespace

// The button is looked up on this object, replacing a micButton set beforehand. Without one,
// Interactable stays false and presses do nothing.
void SttButtonEvent::Awake() {
    if (micOnAwake) AZSpeechRecognition::Instance()->StartMicrophone();
    StartListen();
    micButton = GetComponent<engine::Button>();
    if (micButton) micButton->onClick().AddListener([this] { OnMouseClick(); });
}

bool SttButtonEvent::Interactable() const { return micButton && micButton->interactable(); }

void SttButtonEvent::Interactable(bool value) {
    if (micButton) micButton->interactable(value);
}

// Old subscriptions are removed first, so a repeated call does not make every answer arrive twice.
void SttButtonEvent::StartListen() {
    isListen = true;
    AZSpeechRecognition& plugin = *AZSpeechRecognition::Instance();
    Unsubscribe();
    // The order is fixed: Unsubscribe pairs each id with its event by index, so a new listener
    // must be added at the same place in both.
    listeners_ = {
        plugin.RecognitionSuccessEvent.Add(this,
                                           [this](std::string text, std::int64_t) { OnRecognitionSuccessEvent(text); }),
        plugin.VerificationSuccessEvent.Add(
            this, [this](VerificationResponse res, std::int64_t) { OnVerificationSuccessEvent(res); }),
        plugin.NetworkRequestFailedEvent.Add(
            this, [this](std::string error, std::int64_t) { OnNetworkRequestFailedEvent(error); }),
        plugin.FinishedRecordEvent.Add(this, [this](Clip clip) { OnFinishedRecordEvent(clip); }),
        plugin.BeginTalkigEvent.Add(this, [this] { BeginTalkigEvent(); }),
        plugin.EndTalkigEvent.Add(this, [this](Clip clip) { EndTalkingEvent(clip); }),
    };
}

void SttButtonEvent::StopListen() {
    isListen = false;
    Unsubscribe();
}

void SttButtonEvent::Unsubscribe() {
    // The list is either empty or complete, which the fixed indexes below rely on.
    if (listeners_.empty()) return;
    if (AZSpeechRecognition* live = LiveRecogniser()) {
        AZSpeechRecognition& plugin = *live;
        plugin.RecognitionSuccessEvent.Remove(listeners_[0]);
        plugin.VerificationSuccessEvent.Remove(listeners_[1]);
        plugin.NetworkRequestFailedEvent.Remove(listeners_[2]);
        plugin.FinishedRecordEvent.Remove(listeners_[3]);
        plugin.BeginTalkigEvent.Remove(listeners_[4]);
        plugin.EndTalkigEvent.Remove(listeners_[5]);
    }
    listeners_.clear();
}

void SttButtonEvent::Init(Mode mode, std::optional<std::vector<std::string>> referenceTexts) {
    // Takes up listening again after StopListen, as the answers would otherwise not reach this
    // button.
    if (!isListen) StartListen();
    if (mode == Mode::Recognition) {
        AZSpeechRecognition::Instance()->SetReferenceTexts({});
        return;
    }
    // Only an absent list is refused. An empty one is passed on and clears the texts, as
    // Recognition does.
    if (!referenceTexts) {
        engine::Debug::LogError("SttButtonMutiplle verification Mode need reference texts Array.");
        return;
    }
    AZSpeechRecognition::Instance()->SetReferenceTexts(std::move(*referenceTexts));
}

// The flags are set before the plug-in is called, so an event raised during that call already
// belongs to the new recording.
void SttButtonEvent::StartRecord(bool enableVoiceDetect) {
    isVoiceDetectMode = enableVoiceDetect;
    recording_ = true;
    abandoned_ = false;
    AZSpeechRecognition::Instance()->StartRecord(enableVoiceDetect);
    QuorSafetyAction::SafeInvoke(OnStartRecord);
}

// With recording_ cleared, a later OnDisable in this class no longer drops the answer; SttButtonV2
// extends the dropping to the wait.
void SttButtonEvent::StopRecord() {
    recording_ = false;
    AZSpeechRecognition::Instance()->StopRecord();
    QuorSafetyAction::SafeInvoke(OnStopRecord);
}

// Asks the plug-in rather than recording_, so a recording started elsewhere on the same plug-in
// counts too.
bool SttButtonEvent::IsRecording() const {
    const AZSpeechRecognition* plugin = LiveRecogniser();
    return plugin && plugin->IsRecording();
}

void SttButtonEvent::OnPointerDown(engine::PointerEventData&) {
    if (Interactable()) OnMouseDown();
}

// The source is added on first use and found again by later calls. It must not play on its own,
// since the replay waits for the answer.
engine::AudioSource& SttButtonEvent::Player() {
    auto* player = GetComponent<engine::AudioSource>();
    if (!player) {
        player = gameObject()->AddComponent<engine::AudioSource>();
        player->playOnAwake(false);
    }
    return *player;
}

void SttButtonEvent::PlayFeedbackClip(std::function<void()> callback) {
    engine::AudioSource& player = Player();
    // Without a recording to replay (the answer came to another button's recording) the
    // result is told at once.
    if (!player.clip()) {
        QuorSafetyAction::SafeInvoke(callback);
        return;
    }
    player.Play();
    OnPlayFeedbackClip();
    // The end of the replay is timed by the clip's length, not taken from the player.
    WaitExtention::Wait(this, player.clip()->length(), std::move(callback));
}

// Prepares the replay but does not start it. The flag is only read here, because the answer still
// to come must find it set in TakeAnswer.
void SttButtonEvent::OnFinishedRecordEvent(const Clip& clip) {
    // A recording given up as the button goes is not prepared for playback.
    if (abandoned_) return;
    engine::AudioSource& player = Player();
    if (!clip) return;
    player.clip(SttManager::AudioClipVolumeBooster(*clip, 5.0f));
    player.volume(1.0f);
    player.Stop();
}

// Uses the flag up, so one answer is dropped for a recording given up. Each answer handler asks
// here before doing anything else.
bool SttButtonEvent::TakeAnswer() {
    if (!abandoned_) return true;
    abandoned_ = false;
    return false;
}

void SttButtonEvent::OnRecognitionSuccessEvent(const std::string& text) {
    if (!TakeAnswer()) return;
    // The text is captured by value, because after a replay the report runs long after this call
    // has returned.
    auto report = [this, text] {
        RecognitionSuccess(text);
        QuorSafetyAction::SafeInvoke(OnRecognitionSuccess, text);
    };
    if (skipFeedback) report();
    else PlayFeedbackClip(report);
}

void SttButtonEvent::OnVerificationSuccessEvent(const VerificationResponse& res) {
    if (!TakeAnswer()) return;
    auto report = [this, res] {
        VerificationSuccess(res);
        QuorSafetyAction::SafeInvoke(OnVerificationSuccess, res);
    };
    if (skipFeedback) report();
    else PlayFeedbackClip(report);
}

// A failure is told at once, without replaying the recording.
void SttButtonEvent::OnNetworkRequestFailedEvent(const std::string& error) {
    if (!TakeAnswer()) return;
    NetworkError(error);
    QuorSafetyAction::SafeInvoke(OnNetworkError, error);
}

void SttButtonEvent::OnDisable() {
    if (!recording_) return;
    recording_ = false;
    abandoned_ = true;
    if (AZSpeechRecognition* plugin = LiveRecogniser()) plugin->StopRecord();
}

void SttButtonEvent::OnDestroy() {
    isListen = false;
    // Stops the microphone only if this button was set to start it, so one opened by others keeps
    // running.
    if (AZSpeechRecognition* plugin = LiveRecogniser(); micOnAwake && plugin) plugin->StopMicrophone();
}
