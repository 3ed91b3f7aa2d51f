/*
 * Gives the program one speaker that outlives scene changes and passes texts to a SpeechManager on
 * the same object. The Speak overloads and SpeakOnce end in one method, which stores the finish
 * callback, numbers the utterance and asks for a token before synthesis. There is one callback
 * slot, so a newer text displaces the callback of an older one, and the number keeps the older
 * one's end from using it.
 */
#include "speech/tts/TtsManager.h"

#include "speech/tts/TTSUtility.h"

#include "foundation/utility/QuorSafetyAction.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/OwnerBound.h"

#include <utility>

void TtsManager::Awake() {
    if (IsLive() && Instance() != this) {
        // Marks this copy before it is destroyed, so that its OnDestroy leaves the live instance's
        // singleton state alone.
        duplicate_ = true;
        engine::Object::Destroy(gameObject());
        return;
    }
    Instance();
    engine::Object::DontDestroyOnLoad(gameObject());
    speech = gameObject()->GetComponent<SpeechManager>();
    if (!speech) speech = gameObject()->AddComponent<SpeechManager>();
    speech->OnSpeakComplete.Add(this, [this] { OnSpeakComplete(); });
    speech->OnSpeakStart.Add(this, [this](std::shared_ptr<engine::AudioClip> clip) { OnSpeakStart(clip); });
}

void TtsManager::OnDestroy() {
    if (duplicate_) return;
    Singleton::OnDestroy();
}

void TtsManager::Speak(const std::string& message, const std::string& voiceName, EngineAction callback) {
    Speak(message, TTSUtility::ParseVoiceName(voiceName), 0, false, std::move(callback));
}

void TtsManager::Speak(const std::string& message, const std::string& voiceName, int pitch, EngineAction callback) {
    Speak(message, TTSUtility::ParseVoiceName(voiceName), pitch, false, std::move(callback));
}

void TtsManager::SpeakOnce(const std::string& message, const std::string& voiceName, int voicePitch,
                           EngineAction callback) {
    Speak(message, TTSUtility::ParseVoiceName(voiceName), voicePitch, true, std::move(callback));
}

void TtsManager::Speak(const std::string& message, TTSConfig::VoiceName voiceName, int voicePitch,
                       EngineAction callback, AudioAction callbackAudio) {
    // Handed over through the field, which the call below empties at once.
    onSpeakStart = std::move(callbackAudio);
    Speak(message, voiceName, voicePitch, false, std::move(callback));
}

void TtsManager::Speak(const std::string& message, TTSConfig::VoiceName voiceName, int voicePitch, bool speakOnce,
                       EngineAction callback) {
    engine::Debug::Log("[TTS] Speak '" + message + "'");
    // The start handler belongs to this utterance alone, so a clip is never
    // handed to the handler of another text.
    AudioAction start = std::exchange(onSpeakStart, nullptr);
    // An empty text counts as finished immediately. It takes no number, so an utterance already
    // running keeps its callback.
    if (message.empty()) {
        QuorSafetyAction::SafeInvoke(callback);
        return;
    }
    onSpeakFinish = std::move(callback);
    const std::uint64_t utterance = ++utterance_;
    speech->UseMainAudio(speakOnce);
    auto finished = engine::BindTo(this, [this, utterance] { Finished(utterance); });
    speech->Authentication(
        engine::BindTo(this, [this, message, voiceName, voicePitch, start, finished](bool authenticated) {
            // The token may arrive much later, when the speech component can be gone.
            if (!speech) return;
            if (authenticated) speech->SpeakWithRESTAPI(message, voiceName, voicePitch, start, finished);
            else speech->SpeakFailed(finished);
        }));
}

void TtsManager::Stop() {
    speech->StopAPI();
    // StopAPI raises no event, so the callback and the speaking state have to be reset here.
    onSpeakFinish = nullptr;
    isSpeaking_ = false;
}

void TtsManager::RemoveCallback() {
    // The speech itself plays on; only its finish callback is dropped.
    onSpeakFinish = nullptr;
    isSpeaking_ = false;
}

void TtsManager::OnSpeakStart(const std::shared_ptr<engine::AudioClip>&) { isSpeaking_ = true; }

void TtsManager::OnSpeakComplete() {
    // SpeechManager raises this event before the request's own handler, so the finish callback
    // already sees the speaking state cleared.
    isSpeaking_ = false;
    engine::Debug::Log("[TTS] OnSpeakComplete");
}

void TtsManager::Finished(std::uint64_t utterance) {
    // Only the utterance that holds the slot calls back, and only once.
    if (utterance != utterance_ || !onSpeakFinish) return;
    // The slot is emptied before the call, so a callback that speaks the next text can fill it
    // again without losing its new entry.
    EngineAction callback = std::exchange(onSpeakFinish, nullptr);
    // An exception from the callback stops here and does not reach the speech component, which may
    // have more handlers to run.
    try {
        callback();
    } catch (...) {
        engine::Debug::LogWarning("[TTS] Something wrong with callback holder.");
    }
}
