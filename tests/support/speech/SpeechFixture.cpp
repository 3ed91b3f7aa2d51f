/*
 * Feeds speech code with pushed microphone samples, a clock set by hand and tokens from a loopback
 * server. Tests push sound, step frames of fixed length and then look at the recorded requests,
 * which are split into token requests and speech requests by path.
 */
#include "tests/speech/SpeechFixture.h"

#include "tests/backend/RequestFixture.h"
#include "tests/support/NetworkWait.h"

#include "backend/net/VorlexNetworkManager.h"
#include "backend/storage/LocalDataPlayer.h"

#include "engine/core/GameObject.h"
#include "engine/text/Clock.h"

namespace speech_testing {

SpeechFixture::SpeechFixture() : voice(std::make_shared<engine::PushedCapture>()) {
    Setting("speech_region", "testregion");
    Setting("speech_stt_base", server.BaseUrl() + "/{region}/stt");
    engine::Microphone::captureSource(voice);
    AtMinutes(0);
    Setting("local_api", server.BaseUrl() + "/api/");
    LocalDataPlayer::Server(static_cast<int>(VorlexNetworkManager::ServerAddress::Local));
    LocalDataPlayer::ChildToken("child-tok");
    if (!VorlexNetworkManager::Instance()) engine::GameObject::Create("Network")->AddComponent<VorlexNetworkManager>();
    // The child's token is checked first, then a fixed reply set by the test is used, and only
    // then is a new token issued. Just the last case takes a number, so the names run token-1,
    // token-2 without gaps, whatever was refused in between.
    server.On("POST", "/api/speech/token", [this](const testing_support::RecordedRequest& request) {
        std::lock_guard lock(mutex_);
        if (request.Header("Authorization") != "child-tok") return testing_support::Reply(401, "token invalid");
        if (tokenReply) return *tokenReply;
        return backend_testing::SpeechToken("token-" + std::to_string(++tokens_), tokenSeconds).WithDelay(tokenDelay);
    });
}

// Counts from a fixed morning, not from the last call: AtMinutes(9.5) gives 09:09:30 however often
// the clock was set before. Token expiry can thus be tested without waiting.
void SpeechFixture::AtMinutes(double minutes) {
    engine::Clock::Set(engine::DateTime(2026, 1, 5, 9, 0, 0, engine::DateTimeKind::Utc) +
                           engine::TimeSpan::FromMinutes(minutes),
                       engine::TimeSpan());
}

// The product's own requests all lie under /api/, so whatever is left went to the speech service.
std::vector<testing_support::RecordedRequest> SpeechFixture::SpeechRequests() const {
    std::vector<testing_support::RecordedRequest> found;
    for (const auto& request : server.Requests())
        if (!request.path.starts_with("/api/")) found.push_back(request);
    return found;
}

std::size_t SpeechFixture::TokenRequests() const {
    std::size_t count = 0;
    for (const auto& request : server.Requests()) count += request.path == "/api/speech/token" ? 1 : 0;
    return count;
}

// Every sample has the same value, so 0 pushes pure silence.
void SpeechFixture::Push(int frames, float value) {
    voice->PushSamples(std::vector<float>(static_cast<std::size_t>(frames * kSamplesPerFrame), value));
}

void SpeechFixture::StepFrames(int frames) { Step(frames, kFrame); }

// Loopback traffic is awaited before each check of the condition. The limit counts frames of
// kFrame, not real time.
bool SpeechFixture::AwaitFrames(const std::function<bool()>& condition, int frameLimit) {
    return RunUntil(
        [&] {
            testing_support::AwaitLoopback();
            return condition();
        },
        frameLimit, kFrame);
}

} // namespace speech_testing
