#pragma once
#include "tests/backend/BackendFixture.h"
#include "tests/support/LoopbackServer.h"

#include "engine/media/CaptureSource.h"
#include "engine/media/Microphone.h"

#include <functional>
#include <memory>

namespace speech_testing {

// Frames of 1/64 s, so that the clock, the microphone's 250 samples per frame
// and the recorder's durations add up exactly.
inline constexpr float kFrame = 1.0f / 64.0f;
inline constexpr int kSamplesPerFrame = 250;
inline constexpr const char* kKey = "0123456789abcdef0123456789abcdef";

// A backend fixture whose speech settings point at a loopback server, and a
// microphone that hears what the test pushes.
class SpeechFixture : public backend_testing::BackendFixture {
protected:
    SpeechFixture();

    // `frames` frames' worth of one sample value.
    void Push(int frames, float value);

    void StepFrames(int frames);

    // Steps frames (with a moment for the loopback server between them) until the condition holds.
    bool AwaitFrames(const std::function<bool()>& condition, int frameLimit = 2000);

    testing_support::LoopbackServer server;
    std::shared_ptr<engine::PushedCapture> voice;
};

} // namespace speech_testing
