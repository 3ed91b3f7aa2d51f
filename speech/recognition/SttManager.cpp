/*
 * Takes a recording from the microphone to a score and, on request, to a saved file. StartRecord
 * clears the last result, StopRecord raises the overlay, and the plug-in's events bring the clip
 * and the assessment. A success starts the replay and a countdown of its length, which Update runs
 * down before it raises OnSpeechSuccess; a failure goes straight to OnSpeechFail. SaveSound works
 * on the stored result and clip, so it has to come before the next StartRecord.
 */
#include "speech/recognition/SttManager.h"

#include "speech/recognition/AZSpeechRecognition.h"

#include "backend/scenes/LoadingPanel.h"
#include "backend/storage/LocalDataPlayer.h"
#include "backend/storage/PlayerDataManager.h"
#include "foundation/files/Services.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/PerEngine.h"
#include "engine/core/Time.h"
#include "engine/media/AudioClip.h"
#include "engine/media/components/AudioSource.h"
#include "engine/text/EnumNames.h"
#include "engine/text/Strings.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

namespace {

using TarnDevelopment::Plugins::AZSpeechRecognition::AZSpeechRecognition;

void HideOverlay() {
    if (LoadingPanel* panel = LoadingPanel::Instance()) panel->Hide();
}

} // namespace

void SttManager::OnEnable() {
    AZSpeechRecognition::Instance()->StartMicrophone();
    engine::Debug::Log("start mic");
}

void SttManager::Start() {
    AZSpeechRecognition& plugin = *AZSpeechRecognition::Instance();
    started_ = true;
    plugin.NetworkRequestFailedEvent.Add(
        this, [this](std::string error, std::int64_t) { SpeechRecognizedFailedEventHandler(error); });
    plugin.VerificationSuccessEvent.Add(
        this, [this](VerificationResponse response, std::int64_t) { OnVerificationSuccess(response); });
    plugin.FinishedRecordEvent.Add(this, [this](Clip clip) { OnFinishedRecordEvent(clip); });
    // An answer without assessment is no score: the caller waiting behind the overlay is told it failed.
    plugin.RecognitionSuccessEvent.Add(this, [this](std::string, std::int64_t) {
        SpeechRecognizedFailedEventHandler("the answer holds no assessment");
    });
}

void SttManager::OnDestroy() {
    Singleton::OnDestroy();
    if (!AZSpeechRecognition::IsLive() || !started_) return;
    // At the app's quit the plug-in's object still lives but its instance is no longer handed out.
    if (auto* plugin = AZSpeechRecognition::Instance()) plugin->StopMicrophone();
}

void SttManager::SetReferenceTexts(std::vector<std::string> refTexts) {
    AZSpeechRecognition::Instance()->SetReferenceTexts(std::move(refTexts));
}

void SttManager::StartRecord() {
    OnBeforeStartRecord.Invoke();
    // From here until the new answer is in, GetPercentVerification gives 0 and not the score of
    // the previous recording.
    _responseData.reset();
    AZSpeechRecognition::Instance()->StartRecord(false);
    OnAfterStartRecord.Invoke();
}

void SttManager::StopRecord() {
    OnBeforeStopRecord.Invoke();
    AZSpeechRecognition::Instance()->StopRecord();
    if (LoadingPanel* panel = LoadingPanel::Instance()) panel->Show(false, LoadingPanel::Mode::Stt);
    OnAfterStopRecord.Invoke();
}

// Makes the player on first use, with playOnAwake off so that adding it starts no sound.
engine::AudioSource& SttManager::EnsurePlayer() {
    if (!audioSource_) {
        audioSource_ = gameObject()->AddComponent<engine::AudioSource>();
        audioSource_->playOnAwake(false);
    }
    return *audioSource_;
}

void SttManager::OnFinishedRecordEvent(const Clip& clip) {
    engine::AudioSource& player = EnsurePlayer();
    // The clip is kept unboosted for SaveSound, and the player gets the louder copy. A null clip
    // is stored too, which leaves SaveSound nothing to save.
    currentSound = clip;
    if (!clip) return;
    player.clip(AudioClipVolumeBooster(*clip, 5.0f));
    player.volume(1.0f);
    // The replay waits for OnVerificationSuccess.
    player.Stop();
}

void SttManager::OnVerificationSuccess(const VerificationResponse& response) {
    HideOverlay();
    _responseData = response;
    // Raised after the result is stored, so listeners can already read it, and before the replay
    // starts.
    OnReturnFromServer.Invoke();
    engine::AudioSource& player = EnsurePlayer();
    player.Play();
    // Starts the countdown in Update: a clip of 2.5 seconds holds OnSpeechSuccess back for about
    // 2.5 seconds.
    _speakoutTime = player.clip() ? player.clip()->length() : 0.0f;
    // A result without a recording to replay is told on the next frame.
    if (_speakoutTime <= 0.0f) _speakoutTime = 1e-6f;
}

void SttManager::SpeechRecognizedFailedEventHandler(const std::string& error) {
    HideOverlay();
    OnSpeechFail.Invoke(error);
}

void SttManager::Update() {
    if (_speakoutTime <= 0.0f) return;
    _speakoutTime -= engine::Time::deltaTime();
    if (_speakoutTime > 0.0f || OnSpeechSuccess.Count() == 0) return;
    // Reset before the event, so that a countdown started by a listener is not wiped.
    _speakoutTime = 0.0f;
    // A StartRecord during the replay has cleared the result; listeners then get an empty list.
    OnSpeechSuccess.Invoke(_responseData ? _responseData->results : std::vector<WordResult>{});
}

float SttManager::GetPercentVerification(const std::string& expect) const {
    return GetPercentVerification(expect, _responseData);
}

float SttManager::GetPercentVerification(const std::string& expect, const std::optional<VerificationResponse>& res) {
    if (!res || res->results.empty()) return 0.0f;
    const std::string wanted = engine::ToLowerInvariant(expect);
    // Both sides are lower-cased, so "Cat" finds "cat". A hypothesis_score of 85 comes back as
    // 0.85.
    for (const WordResult& result : res->results)
        if (engine::ToLowerInvariant(result.category) == wanted)
            return static_cast<float>(result.hypothesis_score / 100.0);
    return static_cast<float>(res->results.front().hypothesis_score / 100.0);
}

SttManager::Clip SttManager::AudioClipVolumeBooster(const engine::AudioClip& rawAudioClip, float vlolume) {
    std::vector<float> samples(static_cast<std::size_t>(rawAudioClip.samples()));
    if (samples.empty()) return nullptr;
    rawAudioClip.GetData(samples, 0);
    // With the factor 5, a sample of 0.1 becomes 0.5 and one of 0.3 becomes 1.5. The source clip
    // keeps its values, as the factor works on the copy read out above.
    for (float& sample : samples) sample *= vlolume;
    Clip boosted = engine::AudioClip::Create("tempClip", rawAudioClip.samples(), 1, rawAudioClip.frequency(), false);
    boosted->SetData(samples, 0);
    return boosted;
}

std::function<std::optional<SttManager::SoundRecordGame>()>& SttManager::ActiveLessonGame() {
    // Created on the first call, so the hook exists even during static initialisation, when
    // sttManagerStatics below asks for it.
    static std::function<std::optional<SoundRecordGame>()> hook;
    return hook;
}

namespace {

// The lesson hook is filled by the learning subsystem of each run.
[[maybe_unused]] const engine::PerEngineStatics sttManagerStatics(SttManager::ActiveLessonGame());

} // namespace

std::string SttManager::SafeComponent(const std::string& text) {
    std::string safe = text;
    // Works byte by byte: "unit 1/a" becomes "unit_1_a". The cast is needed because isalnum is
    // undefined for negative char values.
    for (char& c : safe)
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_' && c != '-') c = '_';
    return safe.empty() ? "_" : safe;
}

void SttManager::SaveSound(const std::string& word) {
    // Word and score are set before the exits below, so they are up to date even when nothing is
    // saved.
    currentWord = engine::ToLowerInvariant(word);
    // The cast drops the fraction: a hypothesis_score of 85.5 is kept as 85, and one below 1
    // counts as 0.
    currentScore = static_cast<std::int32_t>(GetPercentVerification(word, _responseData) * 100.0f);
    if (currentScore == 0 || !currentSound) return;
    const ActivityUnitInfoType type = PlayerDataManager::Instance()->unitInfoType;
    if (type == ActivityUnitInfoType::PLAYGROUND) return;
    if (type != ActivityUnitInfoType::LEARNING_PATH) {
        engine::Debug::Log(std::string(engine::EnumName(type)) + " : no recorder method");
        return;
    }
    // The second pair of parentheses calls the hook itself; an unset hook counts as no game.
    const auto game = ActiveLessonGame() ? ActiveLessonGame()() : std::nullopt;
    const auto child = LocalDataPlayer::ChildrenProfile();
    if (!game || !child) return;
    const std::string folder =
        std::string(SOUND_RECORD_PATH) + "/" + SafeComponent(child->_id) + "/" + SafeComponent(game->unit);
    // The exact prefix of this word, so that "cat" never meets the recording of "cats".
    const std::string prefix = SafeComponent(game->lesson) + "-" + SafeComponent(game->activity) + "-" +
                               SafeComponent(game->game) + "-" + SafeComponent(currentWord) + "-";
    std::optional<std::filesystem::path> kept;
    if (auto path = Quor::Services::ResolvePath(folder, "")) {
        std::vector<std::filesystem::path> files;
        std::error_code ignored;
        // A folder that cannot be opened gives no entries, so the word counts as not yet recorded.
        for (const auto& entry : std::filesystem::directory_iterator(*path, ignored))
            if (entry.is_regular_file()) files.push_back(entry.path());
        // Directory order is unspecified; sorting makes the choice repeatable, and the last match
        // stands.
        std::sort(files.begin(), files.end());
        for (const auto& file : files) {
            const std::string name = file.filename().string();
            // With the prefix "l1-a2-g3-cat-", the name "l1-a2-g3-cat-85.wav" yields "85". The 4
            // is the length of ".wav", and the size test leaves room for at least one character of
            // score and keeps the subtraction from wrapping.
            const std::string score =
                name.size() > prefix.size() + 4 && name.starts_with(prefix) && name.ends_with(".wav")
                    ? name.substr(prefix.size(), name.size() - prefix.size() - 4)
                    : std::string();
            // SafeComponent keeps hyphens, so the prefix of "cat" also starts the file of
            // "cat-fish"; its remainder "fish-70" is not all digits and is passed over.
            if (!score.empty() && std::all_of(score.begin(), score.end(), ::isdigit)) kept = file;
        }
    }
    if (kept) {
        const std::string name = kept->filename().string();
        const int oldScore = std::stoi(name.substr(prefix.size(), name.size() - prefix.size() - 4));
        // An equal score keeps the older recording.
        if (oldScore >= currentScore) return;
        // The score is part of the file name, so saving 92 would not overwrite the file that ends
        // in 85; the old one has to go first.
        Quor::Services::DeleteFile(*kept);
    }
    Quor::Services::SaveAudioClipToFile(*currentSound, folder, prefix + std::to_string(currentScore));
}
