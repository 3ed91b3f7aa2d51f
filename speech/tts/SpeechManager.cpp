/*
 * Turns a text into audible speech in steps that hand over through callbacks and coroutines.
 * Authentication runs its callback at once on a fresh token or parks it until WaitForToken settles
 * the matter; SpeakWithRESTAPI then posts the text, and WaitForSpeech passes the answer to
 * PlayAudio, which decodes it, plays it and schedules the completion. The token is shared across
 * the engine, while its age and lifetime are kept per component. Awake has to run before playback,
 * because it registers the two named calls that PlayAudio schedules.
 */
#include "speech/tts/SpeechManager.h"

#include "speech/recognition/SpeechServiceToken.h"
#include "speech/recognition/SpeechSettings.h"

#include "foundation/utility/QuorSafetyAction.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/media/AudioClip.h"
#include "engine/media/components/AudioSource.h"
#include "engine/net/DownloadHandler.h"
#include "engine/net/UploadHandlerRaw.h"
#include "engine/net/WebRequest.h"
#include "engine/core/PerEngine.h"
#include "engine/text/Clock.h"
#include "engine/text/EnumNames.h"

#include <algorithm>
#include <utility>

namespace {

struct SharedToken {
    std::string accessToken;
    // Turns true with the first token and stays so when a later renewal fails; the old token text
    // stays too.
    bool isReady = false;
};

SharedToken& Shared() { return engine::PerEngineState<SharedToken>(); }

constexpr const char* kCompleteEvent = "CallSpeechCompleteEvent";
constexpr const char* kReturnAudio = "ReturnAudio";

// Reads a little-endian 32-bit number: C0 5D 00 00 gives 24000. It checks no bounds, so the caller
// must know that four bytes are there.
std::uint32_t U32(std::span<const std::uint8_t> bytes, std::size_t at) {
    return static_cast<std::uint32_t>(bytes[at]) | static_cast<std::uint32_t>(bytes[at + 1]) << 8 |
           static_cast<std::uint32_t>(bytes[at + 2]) << 16 | static_cast<std::uint32_t>(bytes[at + 3]) << 24;
}

std::uint16_t U16(std::span<const std::uint8_t> bytes, std::size_t at) {
    return static_cast<std::uint16_t>(bytes[at] | bytes[at + 1] << 8);
}

// Compares the four characters of a chunk name; the caller has checked the bounds.
bool Tag(std::span<const std::uint8_t> bytes, std::size_t at, const char* tag) {
    return std::equal(tag, tag + 4, bytes.begin() + static_cast<std::ptrdiff_t>(at));
}

// Escapes what would break the text between two tags. Quotes stay as they are, so the result does
// not suit an attribute value. Working in one pass keeps the ampersand of an inserted entity from
// being escaped again.
std::string EscapeXmlText(const std::string& text) {
    std::string escaped;
    escaped.reserve(text.size());
    for (char c : text) {
        switch (c) {
        case '&': escaped += "&amp;"; break;
        case '<': escaped += "&lt;"; break;
        case '>': escaped += "&gt;"; break;
        default: escaped += c;
        }
    }
    return escaped;
}

} // namespace

const std::string& SpeechManager::accessToken() { return Shared().accessToken; }

bool SpeechManager::isReady() { return Shared().isReady; }

void SpeechManager::Awake() {
    SpeechServiceRegion = SpeechSettings::Region();
    RegisterInvoke(kCompleteEvent, [this] { CallSpeechCompleteEvent(); });
    RegisterInvoke(kReturnAudio, [this] { ReturnAudio(); });
}

void SpeechManager::Start() {
    // With this empty time and tokenMinutes_ still 0, no token counts as fresh, so the call below
    // requests one early, with nobody waiting for it.
    lastTime = engine::DateTime();
    Authentication(nullptr);
}

void SpeechManager::OnDestroy() {
    // Requests in flight end with the component; the callbacks still queued in OnAuthentication
    // are not run from here.
    for (auto& request : tokenRequests_) request->Dispose();
    for (auto& request : speechRequests_) request->Dispose();
    tokenRequests_.clear();
    speechRequests_.clear();
}

void SpeechManager::Authentication(AuthenticationCallback callback) {
    // The smaller limit wins: with maxWaitingTime 10 and tokenMinutes_ 9, a token aged 9.0 minutes
    // is still used and one aged 9.1 is renewed.
    if ((engine::Clock::UtcNow() - lastTime).TotalMinutes() <= std::min<double>(maxWaitingTime, tokenMinutes_)) {
        QuorSafetyAction::SafeInvoke(callback, true);
        return;
    }
    // Queued before the request is made, so that a failure right below reaches this callback as
    // well.
    if (callback) OnAuthentication.push_back(std::move(callback));
    // The product's server gives the signed-in child a token; the app holds no key of the service.
    std::shared_ptr<engine::WebRequest> request = SpeechServiceToken::Request();
    if (!request) {
        engine::Debug::LogWarning("Failed authentication. no connection to the product's server");
        // While another token request is in flight the queue is left alone, since its answer can
        // still serve everyone waiting.
        if (tokenRequests_.empty()) ReleaseWaiting(false);
        return;
    }
    // The list lets StopAPI and OnDestroy dispose the request, and tells the failure paths whether
    // another one is still open.
    tokenRequests_.push_back(request);
    request->SendWebRequest();
    StartCoroutine(WaitForToken(std::move(request)));
}

// The request is taken by value because the coroutine outlives the call that started it; a
// reference would dangle after the first yield.
engine::IEnumerator SpeechManager::WaitForToken(std::shared_ptr<engine::WebRequest> request) {
    while (!request->isDone()) co_yield nullptr;
    // Taken out before the outcome is judged, so that an empty list below means no other token
    // request is left.
    std::erase(tokenRequests_, request);
    // Everything needed from the request is copied out before Dispose.
    const std::string body = request->downloadHandler() ? request->downloadHandler()->text() : std::string();
    const std::int64_t status = request->responseCode();
    const std::string error = request->error();
    const bool answered = request->result() == engine::WebRequest::Result::Success;
    request->Dispose();
    // Only a successful answer with a token is one: an error text taken as
    // one would spoil every synthesis until the next renewal.
    const std::optional<SpeechServiceToken::Issued> issued =
        answered && status >= 200 && status < 300 ? SpeechServiceToken::Read(body) : std::nullopt;
    if (!issued) {
        engine::Debug::LogWarning("Failed authentication. " + (error.empty() ? "an empty answer" : error) +
                                  " (status " + std::to_string(status) + ")");
        // The waiting requests end as failed unless another token request may still serve them.
        if (tokenRequests_.empty()) ReleaseWaiting(false);
        co_return;
    }
    // The age counts from the arrival of the answer. A lifetime shorter than the renewal margin
    // makes tokenMinutes_ negative, so the next Authentication asks again.
    lastTime = engine::Clock::UtcNow();
    // Renewed before the server's lifetime ends, however long the renewal period is.
    tokenMinutes_ = (static_cast<double>(issued->expires_in) - SpeechServiceToken::kRenewSeconds) / 60.0;
    // Stored before the queue is released, because the released callbacks read the token when they
    // build their requests.
    Shared().accessToken = issued->token;
    Shared().isReady = true;
    ReleaseWaiting(true);
}

void SpeechManager::ReleaseWaiting(bool authenticated) {
    // The queue is moved out first, so a callback that calls Authentication again joins a new
    // queue and does not disturb this loop.
    std::vector<AuthenticationCallback> waiting = std::move(OnAuthentication);
    OnAuthentication.clear();
    for (auto& callback : waiting) QuorSafetyAction::SafeInvoke(callback, authenticated);
}

// Reads the shared token once, while building the header, and does not check its age. Call it from
// an Authentication callback that received true.
void SpeechManager::SpeakWithRESTAPI(const std::string& message, TTSConfig::VoiceName voiceName, int voicePitch,
                                     StartHandler onStart, CompleteHandler onComplete) {
    auto request = engine::WebRequest::Create(SpeechSettings::TextToSpeechAddress(SpeechServiceRegion), "POST");
    request->SetRequestHeader("Content-Type", "application/ssml+xml");
    // The format must stay one that DecodeAudio accepts, 16-bit PCM in a RIFF file; any other
    // answer ends as a failed request.
    request->SetRequestHeader("X-Microsoft-OutputFormat", "riff-24khz-16bit-mono-pcm");
    request->SetRequestHeader("Authorization", "Bearer " + accessToken());
    request->SetRequestHeader("X-Search-AppId", SpeechSettings::TextToSpeechAppId());
    request->SetRequestHeader("X-Search-ClientID", SpeechSettings::TextToSpeechClientId());
    request->SetRequestHeader("User-Agent", "EngineTTSClient");
    const std::string body = Ssml(message, voiceName, voicePitch);
    request->uploadHandler(
        std::make_shared<engine::UploadHandlerRaw>(std::vector<std::uint8_t>(body.begin(), body.end())));
    request->downloadHandler(std::make_shared<engine::DownloadHandlerBuffer>());
    // Speaking holds just the newest request; earlier ones still in flight are found in
    // speechRequests_.
    Speaking = request;
    speechRequests_.push_back(request);
    request->SendWebRequest();
    StartCoroutine(WaitForSpeech(std::move(request), std::move(onStart), std::move(onComplete)));
}

void SpeechManager::SpeakFailed(const CompleteHandler& onComplete) {
    // The shared event comes before the request's own handler, the same order as in
    // CallSpeechCompleteEvent.
    OnSpeakComplete.Invoke();
    QuorSafetyAction::SafeInvoke(onComplete);
}

engine::IEnumerator SpeechManager::WaitForSpeech(std::shared_ptr<engine::WebRequest> request, StartHandler onStart,
                                                 CompleteHandler onComplete) {
    while (!request->isDone()) co_yield nullptr;
    std::erase(speechRequests_, request);
    if (request->result() == engine::WebRequest::Result::ConnectionError) {
        engine::Debug::LogError("An error occurred when attempting to synthesize speech audio.\n" + request->error());
        request->Dispose();
        SpeakFailed(onComplete);
        co_return;
    }
    // The answer is read whatever its status: an error text fails to decode below.
    const std::vector<std::uint8_t> bytes =
        request->downloadHandler() ? request->downloadHandler()->data() : std::vector<std::uint8_t>{};
    // The bytes are a local copy, so the request can go before decoding. PlayAudio does not yield,
    // so its view of them stays valid throughout.
    request->Dispose();
    PlayAudio(bytes, onStart, std::move(onComplete));
}

void SpeechManager::PlayAudio(std::span<const std::uint8_t> bytes, const StartHandler& onStart,
                              CompleteHandler onComplete) {
    if (bytes.empty()) {
        SpeakFailed(onComplete);
        return;
    }
    auto decoded = DecodeAudio(bytes);
    std::shared_ptr<engine::AudioClip> clip;
    // One channel is right for any file, as DecodeAudio keeps only the first. A file with a header
    // but no samples leaves the clip null and fails below.
    if (decoded && !decoded->samples.empty())
        clip = engine::AudioClip::Create("Speech", static_cast<std::int32_t>(decoded->samples.size()), 1,
                                         decoded->frequency, false);
    if (!clip) {
        engine::Debug::LogError(
            "An error occurred during audio stream conversion and playback.\nthe answer is no 16-bit PCM WAV file");
        SpeakFailed(onComplete);
        return;
    }
    clip->SetData(decoded->samples, 0);
    // Playback begins before anyone is told, then the request's own handler runs ahead of the
    // shared event.
    PlayClip(clip, UseMainAudio());
    QuorSafetyAction::SafeInvoke(onStart, clip);
    OnSpeakStart.Invoke(clip);
    // Only the newest playback's end is told.
    CancelInvoke(kCompleteEvent);
    // Handlers of playbacks whose timer was just cancelled stay in the list. Two 3-second clips
    // started at 0 s and 1 s give one completion at 4 s, which calls both handlers in starting
    // order.
    pendingComplete_.push_back(std::move(onComplete));
    Invoke(kCompleteEvent, clip->length());
    // This timer is not cancelled by a newer clip, so finished players are still collected when
    // clips overlap.
    Invoke(kReturnAudio, clip->length());
}

void SpeechManager::PlayClip(const std::shared_ptr<engine::AudioClip>& clip, bool useMainAudio) {
    if (!clip) {
        engine::Debug::LogError("[SpeechManager]: Audio clip is null, cannot play");
        return;
    }
    engine::AudioSource* player = nullptr;
    if (useMainAudio) {
        // The main player is taken from the pool once and then kept out of both lists, so it is
        // never handed out as a free one. A new clip replaces the one it held.
        if (!mainAudio) mainAudio = GetAudioSound();
        player = mainAudio.get();
    } else {
        player = GetAudioSound();
        // Being in activeList is what lets ReturnAudio recover the player and StopAPI silence it.
        KeepAudio(player, activeList);
    }
    player->clip(clip);
    player->volume(1.0f);
    player->Play();
}

// Collects finished players, forgets destroyed ones and creates a player only when none is free.
// The returned player is in neither list, so the caller must keep track of it.
engine::AudioSource* SpeechManager::GetAudioSound() {
    ReturnAudio();
    std::erase_if(audioList, [](const engine::Ref<engine::AudioSource>& player) { return !player; });
    if (audioList.empty()) {
        engine::GameObject* obj = engine::GameObject::Create("sound");
        // As a child of this object, the player is destroyed along with it.
        obj->transform()->SetParent(transform(), false);
        auto* player = obj->AddComponent<engine::AudioSource>();
        player->playOnAwake(false);
        KeepAudio(player, audioList);
    }
    engine::AudioSource* player = audioList.front().get();
    audioList.erase(audioList.begin());
    return player;
}

void SpeechManager::KeepAudio(engine::AudioSource* player, std::vector<engine::Ref<engine::AudioSource>>& list) {
    list.emplace_back(player);
}

void SpeechManager::ReturnAudio() {
    // A player still playing keeps its clip: only finished ones go back to the pool.
    for (auto it = activeList.begin(); it != activeList.end();) {
        if (*it && (*it)->isPlaying()) {
            ++it;
            continue;
        }
        // A destroyed player leaves the active list without entering the pool.
        if (*it) audioList.push_back(*it);
        it = activeList.erase(it);
    }
}

void SpeechManager::CallSpeechCompleteEvent() {
    // Taken out before anything is raised, so speech started by a listener puts its handler in a
    // fresh list and waits for its own end.
    std::vector<CompleteHandler> ended = std::exchange(pendingComplete_, {});
    OnSpeakComplete.Invoke();
    for (const CompleteHandler& onComplete : ended) QuorSafetyAction::SafeInvoke(onComplete);
}

void SpeechManager::StopAPI() {
    if (Speaking) Speaking->Dispose();
    Speaking.reset();
    for (auto& request : tokenRequests_) request->Dispose();
    for (auto& request : speechRequests_) request->Dispose();
    tokenRequests_.clear();
    speechRequests_.clear();
    // Stopped speech never comes back: the requests waiting for a token go too.
    OnAuthentication.clear();
    CancelInvoke(kCompleteEvent);
    pendingComplete_.clear();
    // The waiting coroutines must end too, or they would go on to read the requests disposed
    // above.
    StopAllCoroutines();
    if (mainAudio) mainAudio->Stop();
    // Stopped players stay in activeList until the next ReturnAudio moves them to the pool.
    for (auto& player : activeList)
        if (player) player->Stop();
}

std::string SpeechManager::ServiceVoiceName(TTSConfig::VoiceName voice) {
    const auto value = static_cast<std::int32_t>(voice);
    // The upper bound is the highest value of VoiceName and has to grow with it, or a new voice
    // would be spoken as the default one.
    if (value < 1 || value > 34) voice = TTSConfig::VoiceName::enUSJessaNeural;
    // The name is cut by position: zhCNYunxiNeural becomes zh, CN and YunxiNeural, giving "(zh-CN,
    // YunxiNeural)".
    const std::string member(engine::EnumName(voice));
    return "Microsoft Server Speech Text to Speech Voice (" + member.substr(0, 2) + "-" + member.substr(2, 2) + ", " +
           member.substr(4) + ")";
}

// The fixed text up to and including the parenthesis is 46 characters long, so changing it in
// ServiceVoiceName means changing this offset.
std::string SpeechManager::Locale(TTSConfig::VoiceName voice) { return ServiceVoiceName(voice).substr(46, 5); }

std::string SpeechManager::Ssml(const std::string& message, TTSConfig::VoiceName voice, int voicePitch) {
    const std::string locale = Locale(voice);
    // Only the message needs escaping; the other inserted parts come from enum names and an
    // integer.
    return "<speak version=\"1.0\" xmlns=\"http://www.w3.org/2001/10/synthesis\" xml:lang=\"" + locale +
           "\"><voice xml:lang=\"" + locale + "\" xml:gender=\"Female\" name=\"" + ServiceVoiceName(voice) +
           "\"><prosody pitch=\"" + std::to_string(voicePitch) + "Hz\">" + EscapeXmlText(message) +
           "</prosody></voice></speak>";
}

std::optional<SpeechManager::DecodedAudio> SpeechManager::DecodeAudio(std::span<const std::uint8_t> bytes) {
    // 44 bytes cover the RIFF header (12), a 16-byte format chunk with its header (24) and the
    // data header (8), so the fixed offsets read below are in range.
    if (bytes.size() < 44 || !Tag(bytes, 0, "RIFF") || !Tag(bytes, 8, "WAVE")) return std::nullopt;
    // Format code 1 is plain PCM; offset 34 holds the bits per sample.
    if (U16(bytes, 20) != 1 || U16(bytes, 34) != 16) return std::nullopt;
    DecodedAudio audio;
    audio.channels = U16(bytes, 22);
    audio.frequency = static_cast<std::int32_t>(U32(bytes, 24));
    // Zero channels would make the frame size below zero and divide by it. A rate too large for a
    // signed 32-bit value turns negative and is refused here.
    if (audio.channels <= 0 || audio.frequency <= 0) return std::nullopt;
    std::size_t position = 12;
    while (true) {
        if (position + 8 > bytes.size()) return std::nullopt;
        if (Tag(bytes, position, "data")) break;
        // Steps over the chunk's 8-byte header and its content: a 16-byte chunk at 12 leads to 36.
        // The 64-bit sum cannot wrap, even for the largest size field.
        const std::uint64_t next = position + 8 + static_cast<std::uint64_t>(U32(bytes, position + 4));
        if (next > bytes.size()) return std::nullopt;
        position = static_cast<std::size_t>(next);
    }
    const std::size_t frameSize = 2u * static_cast<std::size_t>(audio.channels);
    // Counts the bytes really present after the header, not the chunk's size field. With two
    // channels a frame is 4 bytes, so 10 bytes give 2 samples and the rest is dropped.
    const std::size_t count = (bytes.size() - position - 8) / frameSize;
    audio.samples.resize(count);
    // Stepping by whole frames picks the first channel; -32768 becomes -1.0 and 16384 becomes 0.5.
    for (std::size_t i = 0; i < count; ++i)
        audio.samples[i] = static_cast<std::int16_t>(U16(bytes, position + 8 + i * frameSize)) / 32768.0f;
    return audio;
}
