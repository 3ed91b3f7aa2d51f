#pragma once
#include "tests/speech/SpeechFixture.h"

#include "foundation/files/WavFile.h"

#include "engine/text/Clock.h"

#include <atomic>
#include <chrono>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace speech_testing {

// A 16-bit PCM WAV file of the samples.
inline std::vector<std::uint8_t> Wav(std::uint32_t channels, std::uint32_t rate,
                                     const std::vector<std::int16_t>& samples) {
    std::vector<std::uint8_t> pcm;
    for (std::int16_t sample : samples) {
        pcm.push_back(static_cast<std::uint8_t>(sample & 0xFF));
        pcm.push_back(static_cast<std::uint8_t>((sample >> 8) & 0xFF));
    }
    return Quor::Services::WavFromPcm16(channels, rate, pcm);
}

// A loopback speech service for the text-to-speech client: the fixture's tokens, and one mono
// 24 kHz WAV of `synthesisSamples` silent samples per synthesis (or the reply the test sets).
class SynthesisFixture : public SpeechFixture {
protected:
    SynthesisFixture() {
        Setting("speech_tts_base", server.BaseUrl() + "/{region}/cognitiveservices/v1");
        Setting("speech_tts_app_id", "0123456789ABCDEF0123456789ABCDEF");
        Setting("speech_tts_client_id", "FEDCBA9876543210FEDCBA9876543210");
        server.On("POST", "/testregion/cognitiveservices/v1", [this](const testing_support::RecordedRequest&) {
            std::lock_guard lock(mutex_);
            if (synthesisReply) return *synthesisReply;
            const auto wav = Wav(1, 24000, std::vector<std::int16_t>(static_cast<std::size_t>(synthesisSamples), 0));
            testing_support::Reply reply(200, std::string(wav.begin(), wav.end()));
            reply.contentType = "audio/x-wav";
            return reply;
        });
    }

    std::vector<testing_support::RecordedRequest> SynthesisRequests() const {
        std::vector<testing_support::RecordedRequest> found;
        for (const auto& request : server.Requests())
            if (request.path.ends_with("/cognitiveservices/v1")) found.push_back(request);
        return found;
    }

    std::optional<testing_support::Reply> synthesisReply;
    int synthesisSamples = 2400;
};

} // namespace speech_testing
