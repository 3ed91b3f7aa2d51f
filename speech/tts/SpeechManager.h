#pragma once
#include "speech/tts/TTSConfig.h"

#include "engine/core/Event.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/text/DateTime.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace engine {
class AudioClip;
class AudioSource;
class WebRequest;
} // namespace engine

// The cloud text-to-speech client: holds an access token of the speech
// service, which the product's server issues to the signed-in child (renewed
// before a speak request once it is older than ten minutes, or sooner when the
// server's lifetime of it ends before),
// sends one synthesis request per text, decodes the WAV answer and plays it on
// the main player or a pooled one, and tells when playback starts and ends.
// Every request ends in OnSpeakComplete, also one that fails.
class SpeechManager : public engine::MonoBehaviour {
public:
    // Called once the token is there (true), or when none could be had (false).
    using AuthenticationCallback = std::function<void(bool authenticated)>;
    // Called with the clip of one request when its playback starts.
    using StartHandler = std::function<void(std::shared_ptr<engine::AudioClip>)>;
    // Called once when this request is done: at once when it failed, else when the last of
    // the playbacks that overlapped its own has ended (only that one raises OnSpeakComplete).
    using CompleteHandler = std::function<void()>;

    // A decoded answer: the first channel's samples at the file's rate.
    struct DecodedAudio {
        std::int32_t channels = 0;
        std::int32_t frequency = 0;
        std::vector<float> samples;
    };

    std::string SpeechServiceRegion;

    // Shared by every client of the engine.
    static const std::string& accessToken();
    static bool isReady();

    engine::Event<> OnSpeakComplete;
    engine::Event<std::shared_ptr<engine::AudioClip>> OnSpeakStart;
    // Speak requests waiting for a token, in the order they came.
    std::vector<AuthenticationCallback> OnAuthentication;
    float maxWaitingTime = 10.0f; // minutes
    engine::DateTime lastTime;    // when the last token arrived (wall clock)
    std::shared_ptr<engine::WebRequest> Speaking;

    bool UseMainAudio() const { return useMainAudio_; }
    void UseMainAudio(bool value) { useMainAudio_ = value; }

    engine::Ref<engine::AudioSource> mainAudio;
    std::vector<engine::Ref<engine::AudioSource>> audioList;  // free players
    std::vector<engine::Ref<engine::AudioSource>> activeList; // players in use, oldest first

    // Runs the callback at once while the token is fresh; otherwise queues it
    // and asks for a new token.
    void Authentication(AuthenticationCallback callback);
    // Synthesises the text; `onStart` and `onComplete` (either may be empty) are told of
    // this request only.
    void SpeakWithRESTAPI(const std::string& message, TTSConfig::VoiceName voiceName, int voicePitch,
                          StartHandler onStart = nullptr, CompleteHandler onComplete = nullptr);
    // Ends a request that could not be sent, as a failure in transit would.
    void SpeakFailed(const CompleteHandler& onComplete);
    void PlayClip(const std::shared_ptr<engine::AudioClip>& clip, bool useMainAudio);
    engine::AudioSource* GetAudioSound();
    static void KeepAudio(engine::AudioSource* player, std::vector<engine::Ref<engine::AudioSource>>& list);
    // Frees the pooled players that have finished playing.
    void ReturnAudio();
    void CallSpeechCompleteEvent();
    // Drops every request, waiting or in flight, and silences the players; raises nothing.
    void StopAPI();

    // "Microsoft Server Speech Text to Speech Voice (en-US, GuyNeural)" for enUSGuyNeural;
    // enUSJessaNeural's for 0 and any value outside 1..34.
    static std::string ServiceVoiceName(TTSConfig::VoiceName voice);
    // "en-US" or "zh-CN": the five characters after the voice name's parenthesis.
    static std::string Locale(TTSConfig::VoiceName voice);
    // The synthesis request's body.
    static std::string Ssml(const std::string& message, TTSConfig::VoiceName voice, int voicePitch);
    // A 16-bit PCM RIFF WAV file; nothing for anything else (too short, a chunk past the
    // end, no "data" chunk, another format).
    static std::optional<DecodedAudio> DecodeAudio(std::span<const std::uint8_t> bytes);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    engine::IEnumerator WaitForToken(std::shared_ptr<engine::WebRequest> request);
    engine::IEnumerator WaitForSpeech(std::shared_ptr<engine::WebRequest> request, StartHandler onStart,
                                      CompleteHandler onComplete);
    void PlayAudio(std::span<const std::uint8_t> bytes, const StartHandler& onStart, CompleteHandler onComplete);
    void ReleaseWaiting(bool authenticated);

    bool useMainAudio_ = false;
    double tokenMinutes_ = 0.0;                    // how long the last token holds, less the renewal margin
    std::vector<CompleteHandler> pendingComplete_; // of the playbacks until the scheduled end
    std::vector<std::shared_ptr<engine::WebRequest>> tokenRequests_;
    std::vector<std::shared_ptr<engine::WebRequest>> speechRequests_;
};
