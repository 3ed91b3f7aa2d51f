#include "tests/speech/SpeechFixture.h"

#include "tests/support/NetworkWait.h"

namespace speech_testing {

SpeechFixture::SpeechFixture() : voice(std::make_shared<engine::PushedCapture>()) {
    Setting("speech_key", kKey);
    Setting("speech_region", "testregion");
    Setting("speech_stt_base", server.BaseUrl() + "/{region}/stt");
    engine::Microphone::captureSource(voice);
}

void SpeechFixture::Push(int frames, float value) {
    voice->PushSamples(std::vector<float>(static_cast<std::size_t>(frames * kSamplesPerFrame), value));
}

void SpeechFixture::StepFrames(int frames) { Step(frames, kFrame); }

bool SpeechFixture::AwaitFrames(const std::function<bool()>& condition, int frameLimit) {
    return RunUntil(
        [&] {
            testing_support::AwaitLoopback();
            return condition();
        },
        frameLimit, kFrame);
}

} // namespace speech_testing
