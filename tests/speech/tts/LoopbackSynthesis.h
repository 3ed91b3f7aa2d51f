#pragma once
#include "tests/support/LoopbackServer.h"

#include "foundation/files/WavFile.h"

#include "engine/app/BuildSettings.h"
#include "engine/json/JsonValue.h"

#include <atomic>
#include <regex>
#include <string>
#include <vector>

namespace speech_testing {

// One utterance as the speech service received it.
struct Utterance {
    std::string text;  // unescaped
    std::string voice; // the voice's member name ("enUSGuyNeural")
    int pitch = 0;
    bool operator==(const Utterance&) const = default;
};

// A loopback speech service for the text-to-speech facades: any key gets a token, and every
// synthesis answers a silent 24 kHz mono WAV of `seconds` (or, with `fail`, an error text).
// Points the build settings of the speech service at itself.
class LoopbackSynthesis {
public:
    explicit LoopbackSynthesis(float clipSeconds = 0.5f) : seconds(clipSeconds) {
        engine::JsonValue settings = engine::BuildSettings::All();
        settings["speech_key"] = "0123456789abcdef0123456789abcdef";
        settings["speech_region"] = "testregion";
        settings["speech_token_base"] = server.BaseUrl() + "/{region}/sts/v1.0/issueToken";
        settings["speech_tts_base"] = server.BaseUrl() + "/{region}/cognitiveservices/v1";
        engine::BuildSettings::Set(std::move(settings));
        server.On("POST", "/testregion/sts/v1.0/issueToken", testing_support::Reply(200, "loopback-token"));
        server.On("POST", "/testregion/cognitiveservices/v1", [this](const testing_support::RecordedRequest&) {
            if (fail) return testing_support::Reply(500, "synthesis failed");
            const auto count = static_cast<std::size_t>(seconds.load() * 24000.0f);
            const auto wav = Quor::Services::WavFromPcm16(1, 24000, std::vector<std::uint8_t>(count * 2, 0));
            testing_support::Reply reply(200, std::string(wav.begin(), wav.end()));
            reply.contentType = "audio/x-wav";
            return reply;
        });
    }

    // The synthesis requests received, in order.
    std::vector<Utterance> Spoken() const {
        static const std::regex ssml(R"x(\((\w\w)-(\w\w), (\w+)\)"><prosody pitch="(-?\d+)Hz">([^<]*)</prosody>)x");
        std::vector<Utterance> spoken;
        for (const auto& request : server.Requests()) {
            std::smatch match;
            if (!request.path.ends_with("/cognitiveservices/v1") || !std::regex_search(request.body, match, ssml))
                continue;
            std::string text = match[5].str();
            for (std::size_t at = text.find("&amp;"); at != std::string::npos; at = text.find("&amp;", at + 1))
                text.replace(at, 5, "&");
            spoken.push_back({text, match[1].str() + match[2].str() + match[3].str(), std::stoi(match[4].str())});
        }
        return spoken;
    }

    std::atomic<float> seconds;
    std::atomic<bool> fail = false;
    testing_support::LoopbackServer server;
};

} // namespace speech_testing
