#pragma once
#include "tests/backend/BackendFixture.h"
#include "tests/support/LoopbackServer.h"

#include "engine/media/CaptureSource.h"
#include "engine/media/Microphone.h"

#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

namespace speech_testing {

// Frames of 1/64 s, so that the clock, the microphone's 250 samples per frame
// and the recorder's durations add up exactly.
inline constexpr float kFrame = 1.0f / 64.0f;
inline constexpr int kSamplesPerFrame = 250;

// A backend fixture whose speech settings point at a loopback server, and a
// microphone that hears what the test pushes. The loopback server is the product's
// server too: its speech token route gives the signed-in child ("child-tok") the tokens
// "token-1", "token-2", ... that hold `tokenSeconds` (or the reply the test sets). The wall
// clock stands at a fixed instant that AtMinutes moves.
class SpeechFixture : public backend_testing::BackendFixture {
protected:
    SpeechFixture();

    static void AtMinutes(double minutes);
    // The requests to the product's speech token route.
    std::size_t TokenRequests() const;
    // The speech service's requests (those outside the product's "/api/"), in order.
    std::vector<testing_support::RecordedRequest> SpeechRequests() const;

    // `frames` frames' worth of one sample value.
    void Push(int frames, float value);

    void StepFrames(int frames);

    // Steps frames (with a moment for the loopback server between them) until the condition holds.
    bool AwaitFrames(const std::function<bool()>& condition, int frameLimit = 2000);

    testing_support::LoopbackServer server;
    std::shared_ptr<engine::PushedCapture> voice;
    std::mutex mutex_;
    std::optional<testing_support::Reply> tokenReply;
    std::chrono::milliseconds tokenDelay{0};
    int tokenSeconds = 600;

private:
    int tokens_ = 0;
};

} // namespace speech_testing
