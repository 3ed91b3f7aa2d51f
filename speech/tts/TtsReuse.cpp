/*
 * Speaks a text from its stored WAV file when its key is in the index, and otherwise hands it to
 * TtsManager and stores the clip that comes back. The Speak overloads converge on the one that
 * takes a VoiceName, a pitch and a callback, which loads the index on first use. The two paths
 * finish differently: a cached clip completes through a timed invoke that runs onSpeakComplete,
 * while for a new text the facade holds the callback. Store and Trim keep the index in step with
 * the files.
 */
#include "speech/tts/TtsReuse.h"

#include "speech/tts/TTSUtility.h"
#include "speech/tts/TtsManager.h"

#include "backend/startup/GameConfig.h"
#include "foundation/files/Services.h"
#include "foundation/sound/Audio.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/utility/Converters.h"
#include "foundation/utility/QuorSafetyAction.h"

#include "engine/core/OwnerBound.h"
#include "engine/media/AudioClip.h"
#include "engine/text/EnumNames.h"

#include <algorithm>
#include <filesystem>
#include <system_error>
#include <utility>

namespace {

constexpr const char* kReuseCompleteEvent = "CallSpeechCompleteEvent";

} // namespace

void TtsReuse::Awake() {
    // Registered by name so that Speak can cancel a completion still pending before it schedules
    // the next.
    RegisterInvoke(kReuseCompleteEvent, [this] { CallSpeechCompleteEvent(); });
}

void TtsReuse::Init() {
    if (isInit) return;
    isInit = true;
    reuseWords = Quor::Services::ReadJson<std::vector<std::string>>(kIndexName, externalPath)
                     .value_or(std::vector<std::string>{});
}

bool TtsReuse::IsSpeaking() const { return TtsManager::IsLive() && TtsManager::Instance()->IsSpeaking(); }

std::string TtsReuse::Key(const std::string& message, TTSConfig::VoiceName voiceName) {
    // "hi" in enUSGuyNeural gives "enUSGuyNeural_aGk=".
    return std::string(engine::EnumName(voiceName)) + "_" + Converters::EncodeBase64(message).value_or("");
}

void TtsReuse::Speak(const std::string& message, const std::string& voiceName, EngineAction callback) {
    Speak(message, TTSUtility::ParseVoiceName(voiceName), 0, std::move(callback));
}

void TtsReuse::Speak(const std::string& message, const std::string& voiceName, int pitch, EngineAction callback) {
    Speak(message, TTSUtility::ParseVoiceName(voiceName), pitch, std::move(callback));
}

void TtsReuse::Speak(const std::string& message, CharacterType aiSpeaker, EngineAction callback) {
    CharacterVoiceConfig voice;
    if (GameConfig::IsLive()) {
        const GameConfigData& config = GameConfig::Instance()->Config();
        // The default CharacterVoiceConfig stays in force when the configuration is not live or
        // gives this character no voice.
        voice = (aiSpeaker == CharacterType::Pira ? config.pira_voice : config.dovo_voice).value_or(voice);
    }
    Speak(message, voice.voice_name, voice.pitch, std::move(callback));
}

void TtsReuse::Speak(const std::string& message, TTSConfig::VoiceName voiceName, int voicePitch,
                     EngineAction callback) {
    Init();
    const std::string key = Key(message, voiceName);
    if (message.empty()) {
        // There is nothing to play, but the callback still runs, within this call, so a caller
        // waiting for the end of the speech moves on.
        QuorSafetyAction::SafeInvoke(callback);
        return;
    }
    const bool cached = std::find(reuseWords.begin(), reuseWords.end(), key) != reuseWords.end();
    // A key whose file went missing is spoken by the service again and stored anew.
    std::shared_ptr<engine::AudioClip> clip =
        cached ? Quor::Services::LoadAudioClipFromFile(externalPathSound, key) : nullptr;
    if (clip) {
        ReleaseCurrentAudio();
        if (SoundManager* sound = SoundManager::Instance()) currentAudio = sound->PlaySound(clip, 1.0f, false, true);
        onSpeakComplete = std::move(callback);
        // A completion left over from an earlier clip would take the new callback too soon: a 5 s
        // clip started 1 s into a 3 s one would be reported finished after 2 s.
        CancelInvoke(kReuseCompleteEvent);
        Invoke(kReuseCompleteEvent, clip->length());
        return;
    }
    TtsManager::Instance()->Speak(
        message, voiceName, voicePitch, std::move(callback),
        engine::BindTo(this, [this, key](std::shared_ptr<engine::AudioClip> spoken) { Store(key, spoken); }));
}

void TtsReuse::Store(const std::string& key, const std::shared_ptr<engine::AudioClip>& clip) {
    // Without a clip or a written file the index stays as it was, so the next request goes to the
    // service again.
    if (!clip || !Quor::Services::SaveAudioClipToFile(*clip, externalPathSound, key)) return;
    // The key goes into the index only once its file is written.
    if (std::find(reuseWords.begin(), reuseWords.end(), key) != reuseWords.end()) return;
    // Appending keeps the list in order of age, which Trim relies on.
    reuseWords.push_back(key);
    Trim();
    Quor::Services::WriteJson(engine::JsonUtility::ToJson(reuseWords), kIndexName, externalPath);
}

void TtsReuse::Trim() {
    std::vector<std::uintmax_t> sizes;
    std::uintmax_t bytes = 0;
    for (const std::string& key : reuseWords) {
        std::error_code error;
        const auto path = Quor::Services::ResolvePath(externalPathSound, key + ".wav");
        const std::uintmax_t size = path ? std::filesystem::file_size(*path, error) : 0;
        // A file that cannot be measured counts as 0, since file_size reports failure as the
        // largest uintmax_t and would swamp the sum.
        sizes.push_back(error ? 0 : size);
        bytes += sizes.back();
    }
    std::size_t oldest = 0;
    // With 70 MiB stored and the first two files at 4 and 3 MiB, the total falls to 66, then 63,
    // and the loop stops with oldest at 2.
    while (oldest < reuseWords.size() && (reuseWords.size() - oldest > maxWords || bytes > maxBytes)) {
        Quor::Services::DeleteAudioClipFile(externalPathSound, reuseWords[oldest]);
        bytes -= sizes[oldest++];
    }
    reuseWords.erase(reuseWords.begin(), reuseWords.begin() + static_cast<std::ptrdiff_t>(oldest));
}

void TtsReuse::CallSpeechCompleteEvent() {
    // Emptied before it is called, so a callback that speaks again can set a new onSpeakComplete
    // without losing it here.
    EngineAction callback = std::exchange(onSpeakComplete, nullptr);
    ReleaseCurrentAudio();
    QuorSafetyAction::SafeInvoke(callback);
}

void TtsReuse::ReleaseCurrentAudio() {
    if (currentAudio) currentAudio->Dispose();
    currentAudio.reset();
}

void TtsReuse::Stop() {
    if (TtsManager::IsLive()) TtsManager::Instance()->Stop();
    ReleaseCurrentAudio();
}

void TtsReuse::RemoveCallback() {
    if (TtsManager::IsLive()) TtsManager::Instance()->RemoveCallback();
}
