#pragma once
#include "speech/recognition/VerificationResponse.h"

#include "foundation/core/Singleton.h"

#include "engine/core/Event.h"
#include "engine/core/Ref.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class AudioClip;
class AudioSource;
} // namespace engine

// The app-wide recording facade over the scene's speech plug-in: it holds the
// microphone while enabled, records without voice detection behind the
// loading overlay, keeps the last assessment and recording, replays the
// recording five times louder when the answer comes and tells its listeners
// once the replay is over. Every failure (an error, no answer in time, an
// answer without assessment) hides the overlay and raises OnSpeechFail.
class SttManager : public Singleton<SttManager> {
public:
    using VerificationResponse = TarnDevelopment::Plugins::AZSpeechRecognition::VerificationResponse;
    using WordResult = TarnDevelopment::Plugins::AZSpeechRecognition::WordResult;
    using Clip = std::shared_ptr<engine::AudioClip>;

    static constexpr const char* SOUND_RECORD_PATH = "Resources/Save/SoundRecord";

    // The ids of the learning-path game being played, which name its saved recordings.
    struct SoundRecordGame {
        std::string unit;
        std::string lesson;
        std::string activity;
        std::string game;
    };
    // Filled by the lesson framework: the active lesson game, or none (also when the home
    // page opened it); unset, no recording is saved.
    static std::function<std::optional<SoundRecordGame>()>& ActiveLessonGame();

    engine::Event<std::string> OnSpeechFail;
    engine::Event<std::vector<WordResult>> OnSpeechSuccess;
    engine::Event<> OnBeforeStartRecord;
    engine::Event<> OnAfterStartRecord;
    engine::Event<> OnBeforeStopRecord;
    engine::Event<> OnAfterStopRecord;
    engine::Event<> OnReturnFromServer;

    float _speakoutTime = 0.0f;
    std::optional<VerificationResponse> _responseData;
    std::string currentWord;
    std::int32_t currentScore = 0;
    Clip currentSound;

    const std::optional<VerificationResponse>& ResponseData() const { return _responseData; }
    const Clip& CurrnetSound() const { return currentSound; }
    // The player of the boosted copy; none before the first recording.
    engine::AudioSource* Player() const { return audioSource_.get(); }

    void SetReferenceTexts(std::vector<std::string> refTexts);
    void StartRecord();
    void StopRecord();
    float GetPercentVerification(const std::string& expect) const;
    // Keeps the last recording as the word's best of the active lesson game, when it scores
    // better than the one kept (scores 1 to 100; 0 saves nothing).
    void SaveSound(const std::string& word);

    // 0 without a result; the first candidate whose lower-cased text is the word, else the first.
    static float GetPercentVerification(const std::string& expect, const std::optional<VerificationResponse>& res);
    // A single-channel copy "tempClip" of the clip's samples times the factor, unclipped.
    static Clip AudioClipVolumeBooster(const engine::AudioClip& rawAudioClip, float vlolume);
    // A name or folder component of a saved recording: letters, digits, "_" and "-" kept, every
    // other character "_", so that no server text makes a folder or leaves the data folder.
    static std::string SafeComponent(const std::string& text);

protected:
    void OnEnable() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void OnFinishedRecordEvent(const Clip& clip);
    void OnVerificationSuccess(const VerificationResponse& response);
    void SpeechRecognizedFailedEventHandler(const std::string& error);
    engine::AudioSource& EnsurePlayer();

    engine::Ref<engine::AudioSource> audioSource_;
    // Whether Start listened to the recognizer: only then does leaving stop its microphone.
    bool started_ = false;
};
